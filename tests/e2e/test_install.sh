#!/usr/bin/env bash
# Installed into a prefix, the programs start from its bin/ and show the pictures of its
# share/pelmo/; the launchers and the metainfo pass the desktop's validators, the manual pages
# read without a warning, and the install manifest removes every file again. The start-up
# choice of Options writes an autostart entry that starts the installed program at log-in.
source "$(dirname "$0")/lib.sh"
here=$(cd "$(dirname "$0")" && pwd)
build=$PELMO_BIN
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"; e2e_cleanup' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

for f in bin/pelmo bin/pelmobar libexec/pelmo/pelmo-statfs \
    share/pelmo/pelmo.ico share/pelmo/pelmosr.ico \
    share/applications/pelmo.desktop share/applications/pelmobar.desktop \
    share/icons/hicolor/scalable/apps/pelmo.svg share/doc/pelmo/README.md \
    share/doc/pelmo/copyright share/doc/pelmo/changelog.Debian.gz; do
    [ -f "$prefix/$f" ] || e2e_fail "$f was not installed"
done
for program in pelmo pelmobar; do
    page=$prefix/share/man/man1/$program.1.gz
    [ -f "$page" ] || e2e_fail "no manual page for $program"
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >"$E2E_OUT/$program.1.txt")
    [ -z "$warnings" ] || e2e_fail "the manual page of $program: $warnings"
    for heading in OPTIONS "EXIT STATUS" ENVIRONMENT FILES "SEE ALSO"; do
        grep -q "^$heading" "$E2E_OUT/$program.1.txt" || e2e_fail "$program.1 has no $heading"
    done
    grep -q -- "--help-all" "$E2E_OUT/$program.1.txt" || e2e_fail "$program.1 names no --help-all"
done
grep -q "<project_license>MIT</project_license>" "$prefix"/share/metainfo/*.metainfo.xml ||
    e2e_fail "the metainfo names no licence"
for size in 16 24 32 48 64 128 256; do
    [ "$(identify -format '%wx%h' "$prefix/share/icons/hicolor/${size}x$size/apps/pelmo.png")" = \
        "${size}x$size" ] || e2e_fail "no $size pixel launcher icon"
done
if [ -f "$source_dir/help/pelmo-help.html" ]; then
    [ -f "$prefix/share/pelmo/pelmo-help.html" ] || e2e_fail "the help page was not installed"
fi
desktop-file-validate "$prefix"/share/applications/*.desktop || e2e_fail "a launcher is invalid"
appstreamcli validate --pedantic "$prefix"/share/metainfo/*.metainfo.xml ||
    e2e_fail "the metainfo is invalid"

e2e_start
e2e_accessibility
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
# Its drives are asked by the installed stat worker program, not by copies of the tower.
workers=$(cat /proc/"$pid"/task/*/children)
[ -n "$workers" ] || e2e_fail "the tower started no stat worker"
for worker in $workers; do
    [ "$(readlink "/proc/$worker/exe")" = "$prefix/libexec/pelmo/pelmo-statfs" ] ||
        e2e_fail "a stat worker runs $(readlink "/proc/$worker/exe")"
done

# The pictures come from share/pelmo: a changed picture there is the one shown.
kill "$pid" && wait "$pid" 2>/dev/null || true
convert "$prefix/share/pelmo/pelmo.ico" -negate "$prefix/share/pelmo/pelmo.ico"
e2e_run pelmo
pid=$E2E_LAST_PID
tower=$(e2e_await_window pelmo)
e2e_icon_shows "$tower" "$prefix/share/pelmo/pelmo.ico" ||
    e2e_fail "the window does not show the picture from share/pelmo"

e2e_run pelmobar
bar_pid=$E2E_LAST_PID
bar=$(e2e_await_window pelmobar)
class=$(sed -n 's/^StartupWMClass=//p' "$prefix/share/applications/pelmobar.desktop")
xprop -id "$bar" WM_CLASS | grep -q "\"$class\"" || e2e_fail "the bar's WM_CLASS is not $class"

# Clicks a place of the Options window found by its names, as a screen reader finds it.
where() { /usr/bin/python3 "$here/atspi_where.py" pelmo Options "$@"; }
press() {
    e2e_wait_for "where $(printf '%q ' "$@")" || e2e_fail "Options shows no $*"
    # shellcheck disable=SC2046 # the place is two words
    xdotool mousemove $(where "$@") click 1
}
# Chooses a program on page 2 of the tower's Options and waits for its autostart entry.
choose_start_up() {
    e2e_click "$(e2e_await_ready pelmo)" "${E2E_TOWER[O]}"
    e2e_await_named '^Options$' >/dev/null
    press "push button:2"
    press "radio button:$1"
    press "radio button:$1" Change
    entry=$XDG_CONFIG_HOME/autostart/$(echo "$1" | tr 'A-Z' 'a-z').desktop
    e2e_wait_for "[ -f '$entry' ]" || e2e_fail "no autostart entry for $1"
}
# Ends a program and starts its autostart entry as the desktop does at log-in.
start_at_log_in() {
    kill "$1"
    e2e_wait_for "! kill -0 $1" || e2e_fail "the program did not end"
    local started
    started=$(/usr/bin/python3 "$here/autostart_run.py" "$2.desktop") ||
        e2e_fail "the entry $2.desktop started nothing: $(cat "$XDG_CONFIG_HOME/autostart/$2.desktop")"
    E2E_PIDS+=("$started")
    e2e_await_window "$2" >/dev/null
    [ "$(readlink "/proc/$started/exe")" = "$prefix/bin/$2" ] ||
        e2e_fail "the entry started $(readlink "/proc/$started/exe"), not $prefix/bin/$2"
    E2E_LAST_PID=$started
}

# Not on PATH, the entry names the installed program by its path.
choose_start_up Pelmo
grep -qx "Exec=\"$prefix/bin/pelmo\"" "$entry" || e2e_fail "the entry runs $(grep Exec "$entry")"
start_at_log_in "$pid" pelmo

# On PATH, by its name, as the launchers do.
kill "$E2E_LAST_PID" "$bar_pid"
e2e_wait_for "! kill -0 $E2E_LAST_PID && ! kill -0 $bar_pid" || e2e_fail "the programs did not end"
export PATH=$prefix/bin:$PATH
e2e_run pelmo
choose_start_up PelmoBar
grep -qx 'Exec="pelmobar"' "$entry" || e2e_fail "the bar's entry runs $(grep Exec "$entry")"
[ ! -e "$XDG_CONFIG_HOME/autostart/pelmo.desktop" ] || e2e_fail "the tower's entry stayed"
start_at_log_in "$E2E_LAST_PID" pelmobar

# The README's removal: the files the manifest lists, then the folders left empty. Nothing
# stays, not even an empty folder (the prefix itself goes with the last of them).
xargs -d '\n' rm -f <"$build/install_manifest.txt"
xargs -d '\n' dirname <"$build/install_manifest.txt" | sort -u |
    xargs -d '\n' rmdir -p --ignore-fail-on-non-empty
left=$(find "$prefix" -mindepth 1 2>/dev/null || true)
[ -z "$left" ] || e2e_fail "the removal left behind: $left"
e2e_pass
