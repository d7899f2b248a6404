#!/usr/bin/env bash
# Installed into a prefix, the programs start from its bin/ and show the pictures of its
# share/pelmo/; the launchers and the metainfo pass the desktop's validators.
source "$(dirname "$0")/lib.sh"
build=$PELMO_BIN
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"; e2e_cleanup' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

for f in bin/pelmo bin/pelmobar share/pelmo/pelmo.ico share/pelmo/pelmosr.ico \
    share/applications/pelmo.desktop share/applications/pelmobar.desktop \
    share/icons/hicolor/scalable/apps/pelmo.svg share/doc/pelmo/README.md; do
    [ -f "$prefix/$f" ] || e2e_fail "$f was not installed"
done
for size in 16 24 32 48 64 128 256; do
    [ "$(identify -format '%wx%h' "$prefix/share/icons/hicolor/${size}x$size/apps/pelmo.png")" = \
        "${size}x$size" ] || e2e_fail "no $size pixel launcher icon"
done
if [ -f "$source_dir/help/pelmo-help.html" ]; then
    [ -f "$prefix/share/pelmo/pelmo-help.html" ] || e2e_fail "the help page was not installed"
fi
desktop-file-validate "$prefix"/share/applications/*.desktop || e2e_fail "a launcher is invalid"
appstreamcli validate --no-net "$prefix"/share/metainfo/*.metainfo.xml ||
    e2e_fail "the metainfo is invalid"

e2e_start
PELMO_BIN=$prefix/bin
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ "$("$PELMO_BIN/pelmo" --version)" = "pelmo $version" ] || e2e_fail "wrong --version"
[ "$("$PELMO_BIN/pelmobar" --version)" = "pelmobar $version" ] || e2e_fail "wrong bar --version"
"$PELMO_BIN/pelmo" --help | grep -q -- --version || e2e_fail "--help names no --version"
rc=0
"$PELMO_BIN/pelmo" --frobnicate 2>"$E2E_OUT/unknown.err" || rc=$?
[ "$rc" = 2 ] || e2e_fail "an unknown option ended with $rc"
grep -q frobnicate "$E2E_OUT/unknown.err" || e2e_fail "the error does not name the option"

e2e_run pelmo
pid=$E2E_LAST_PID
tower=$(e2e_await_window pelmo)
class=$(sed -n 's/^StartupWMClass=//p' "$prefix/share/applications/pelmo.desktop")
xprop -id "$tower" WM_CLASS | grep -q "\"$class\"" || e2e_fail "WM_CLASS is not $class"
e2e_icon_shows "$tower" "$source_dir/icons/pelmo.ico" || e2e_fail "the window shows another icon"

# The pictures come from share/pelmo: a changed picture there is the one shown.
kill "$pid" && wait "$pid" 2>/dev/null || true
convert "$prefix/share/pelmo/pelmo.ico" -negate "$prefix/share/pelmo/pelmo.ico"
e2e_run pelmo
tower=$(e2e_await_window pelmo)
e2e_icon_shows "$tower" "$prefix/share/pelmo/pelmo.ico" ||
    e2e_fail "the window does not show the picture from share/pelmo"

e2e_run pelmobar
bar=$(e2e_await_window pelmobar)
class=$(sed -n 's/^StartupWMClass=//p' "$prefix/share/applications/pelmobar.desktop")
xprop -id "$bar" WM_CLASS | grep -q "\"$class\"" || e2e_fail "the bar's WM_CLASS is not $class"
e2e_pass
