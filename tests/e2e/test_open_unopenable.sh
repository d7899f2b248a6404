#!/usr/bin/env bash
# A file no application opens gives the error message: the desktop's real opener, xdg-open,
# is started and its failure (exit status 3, no application for the type) is waited for
# while the monitor keeps running. Its answer comes after the file dialog has closed.
source "$(dirname "$0")/lib.sh"
command -v xdg-open >/dev/null || { echo "SKIP: no xdg-open"; exit 77; }
e2e_start
e2e_accessibility
# No browser stands in for the missing application, whatever this machine has.
export BROWSER=false
mkdir -p "$E2E_HOME/data"
printf '\001\002\003\000\377 no known kind' >"$E2E_HOME/data/sample.pelmo-unknown"
[ "$(xdg-mime query default "$(xdg-mime query filetype "$E2E_HOME/data/sample.pelmo-unknown")")" = "" ] ||
    { echo "SKIP: this machine has an application for any file"; exit 77; }

e2e_run pelmo
w=$(e2e_await_ready pelmo)
window_titled() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }

e2e_click "$w" "${E2E_TOWER[M]}"
features=$(e2e_await_named '^Use Features$')
e2e_await_drawn "$features"
# "Run A Program" is the left button of the fourth row.
xdotool mousemove --window "$features" 70 115 click 1
dialog=$(e2e_await_named '^Open$')
e2e_await_drawn "$dialog"
e2e_window_shot "$dialog" open-unopenable-dialog
e2e_open_path "$dialog" "${E2E_HOME#/}/data/sample.pelmo-unknown"
e2e_wait_for '[ -z "$(window_titled Open)" ]' || e2e_fail "the file dialog did not take the file"

e2e_wait_for '[ -n "$(window_titled Error)" ]' || e2e_fail "no error message for a file nothing opens"
error=$(window_titled Error)
e2e_await_drawn "$error"
e2e_window_shot "$error" open-unopenable-error
texts=$(e2e_await_texts pelmo Error "An Error Occurred While Trying to Run The Program") ||
    e2e_fail "the message does not say what failed: $(e2e_texts pelmo Error)"
grep -qF "Check The File Name" <<<"$texts" || e2e_fail "the message has no second line: $texts"
xdotool windowactivate --sync "$error" key Return
e2e_wait_for '[ -z "$(window_titled Error)" ]' || e2e_fail "the message did not close"
kill -0 "$E2E_LAST_PID" || e2e_fail "the monitor ended"
e2e_pass
