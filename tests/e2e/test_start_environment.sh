#!/usr/bin/env bash
# Odd start environments get a clear answer: no display is one line and exit code 1; a lock
# file that is empty, garbage or a folder, or no runtime folder at all, still lets one copy
# start and keeps a second one out.
source "$(dirname "$0")/lib.sh"
e2e_start

code=0
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$PELMO_BIN/pelmo" 2>&1 >/dev/null) ||
    code=$?
echo "without a display: exit $code, said: $out"
[ "$code" = 1 ] || e2e_fail "exit code $code without a display"
[ "$(printf '%s\n' "$out" | wc -l)" = 1 ] || e2e_fail "not one line without a display: $out"
echo "$out" | grep -q DISPLAY || e2e_fail "the line does not name DISPLAY"
env -u DISPLAY "$PELMO_BIN/pelmo" --version | grep -q '^pelmo ' || e2e_fail "--version needs a display"

# Starts a copy, checks that a second one ends at once, and ends the first.
one_copy() {
    e2e_run pelmo
    local first=$E2E_LAST_PID
    e2e_await_window pelmo >/dev/null || e2e_fail "$1: no window"
    timeout 10 "$PELMO_BIN/pelmo" || e2e_fail "$1: the second copy did not end cleanly"
    [ "$(e2e_windows_of pelmo | grep -c ' window$')" = 1 ] || e2e_fail "$1: two windows"
    kill "$first"
    wait "$first" 2>/dev/null || true
    e2e_wait_for "[ -z \"\$(e2e_window pelmo)\" ]" || e2e_fail "$1: the window stayed"
}

lock=$XDG_RUNTIME_DIR/pelmo.lock
: >"$lock"
one_copy "an empty lock file"
printf '\x01\xffgarbage\n\n' >"$lock"
one_copy "a garbage lock file"
printf '99999999\npelmo\nelsewhere\n' >"$lock"
one_copy "a lock naming a gone process"
rm -f "$lock" && mkdir "$lock"
one_copy "a folder at the lock"
rmdir "$lock"
(
    unset XDG_RUNTIME_DIR
    one_copy "no runtime folder"
)
(
    export XDG_RUNTIME_DIR=$E2E_HOME/gone
    one_copy "a runtime folder that is gone"
)
e2e_pass
