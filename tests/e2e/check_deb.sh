#!/usr/bin/env bash
# Checks the .deb that `cmake --build BUILD --target package` made: its control data and
# files, and both programs started from the unpacked tree under Xvfb.
# Usage: tests/e2e/check_deb.sh BUILD
set -euo pipefail
build=$(cd "$1" && pwd)
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb=$(ls "$build"/pelmo_"$version"_*.deb)
root=$(mktemp -d)
export PELMO_BIN=$root/usr/bin E2E_OUT=$build/e2e-out
source "$source_dir/tests/e2e/lib.sh"
trap 'rm -rf "$root"; e2e_cleanup' EXIT

dpkg-deb -I "$deb"
dpkg-deb -c "$deb"
[ "$(dpkg-deb -f "$deb" Package)" = pelmo ] || e2e_fail "the package is not named pelmo"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || e2e_fail "the package is not version $version"
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || e2e_fail "Qt Widgets is not a dependency"

dpkg-deb -x "$deb" "$root"
for f in usr/bin/pelmo usr/bin/pelmobar usr/share/pelmo/pelmo.ico \
    usr/share/applications/pelmo.desktop usr/share/applications/pelmobar.desktop \
    usr/share/metainfo/org.pelmo.Pelmo.metainfo.xml usr/share/icons/hicolor/256x256/apps/pelmo.png; do
    [ -f "$root/$f" ] || e2e_fail "the package has no $f"
done
if [ -f "$source_dir/help/pelmo-help.html" ]; then
    [ -f "$root/usr/share/pelmo/pelmo-help.html" ] || e2e_fail "the package has no help page"
fi

e2e_start
for program in pelmo pelmobar; do
    e2e_run "$program"
    w=$(e2e_await_window "$program")
    e2e_icon_shows "$w" "$root/usr/share/pelmo/pelmo.ico" || e2e_fail "$program shows another icon"
done
e2e_pass
