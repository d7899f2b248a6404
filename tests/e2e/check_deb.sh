#!/usr/bin/env bash
# Checks the .deb that `cmake --build BUILD --target package` made: its control data and
# files, what lintian says of it, and both programs started from the unpacked tree under Xvfb.
# Usage: tests/e2e/check_deb.sh BUILD
set -euo pipefail
build=$(cd "$1" && pwd)
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb=$(ls "$build"/pelmo_"$version"-*_*.deb)
root=$(mktemp -d)
export PELMO_BIN=$root/usr/bin E2E_OUT=$build/e2e-out
source "$source_dir/tests/e2e/lib.sh"
trap 'rm -rf "$root"; e2e_cleanup' EXIT

dpkg-deb -I "$deb"
dpkg-deb -c "$deb"
[ "$(dpkg-deb -f "$deb" Package)" = pelmo ] || e2e_fail "the package is not named pelmo"
package_version=$(dpkg-deb -f "$deb" Version)
[[ $package_version == "$version"-* ]] || e2e_fail "the package is not version $version"
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || e2e_fail "Qt Widgets is not a dependency"
for recommended in xdg-utils qt6-wayland qt6-translations-l10n; do
    dpkg-deb -f "$deb" Recommends | grep -qw "$recommended" || e2e_fail "$recommended is not recommended"
done
dpkg-deb -f "$deb" Maintainer | grep -q '<[^@>]*@[^>]*>$' || e2e_fail "the maintainer has no address"

# No error and no warning, but those packaging/lintian-accepted lists with the reason.
lintian --fail-on error,warning --display-info \
    --suppress-tags-from-file "$source_dir/packaging/lintian-accepted" "$deb" ||
    e2e_fail "lintian found faults"

dpkg-deb -x "$deb" "$root"
for f in usr/bin/pelmo usr/bin/pelmobar usr/libexec/pelmo/pelmo-statfs \
    usr/share/pelmo/pelmo.ico usr/share/pelmo/translations/pelmo_de.qm \
    usr/share/pelmo/translations/pelmo_fr.qm \
    usr/share/applications/pelmo.desktop usr/share/applications/pelmobar.desktop \
    usr/share/metainfo/org.pelmo.pelmo.metainfo.xml usr/share/icons/hicolor/256x256/apps/pelmo.png \
    usr/share/doc/pelmo/copyright usr/share/doc/pelmo/changelog.Debian.gz \
    usr/share/man/man1/pelmo.1.gz usr/share/man/man1/pelmobar.1.gz; do
    [ -f "$root/$f" ] || e2e_fail "the package has no $f"
done
# The changelog's latest entry and the metainfo's latest release are this version.
[ "$(zcat "$root/usr/share/doc/pelmo/changelog.Debian.gz" | sed -n '1s/^pelmo (\(.*\)).*/\1/p')" = \
    "$package_version" ] || e2e_fail "the changelog's latest entry is not $package_version"
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/org.pelmo.pelmo.metainfo.xml" ||
    e2e_fail "the metainfo has no release $version"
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
