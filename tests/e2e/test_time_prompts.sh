#!/usr/bin/env bash
# The Set Time and Set Date prompts of "Use Features" show their lines at the margin, as a
# screen reader reads them too: no line begins with the blank a carriage return would draw.
# Both are cancelled; the clock is never set (and there is no system bus to set it through).
source "$(dirname "$0")/lib.sh"
e2e_start
e2e_accessibility
e2e_run pelmo
w=$(e2e_await_ready pelmo)

prompt() { # x y title screenshot expected-lines...
    local x=$1 y=$2 title=$3 shot=$4
    shift 4
    e2e_click "$w" "${E2E_TOWER[M]}"
    local features box texts line
    features=$(e2e_await_named '^Use Features$')
    e2e_await_drawn "$features"
    xdotool mousemove --window "$features" "$x" "$y" click 1
    box=$(e2e_await_named "^$title\$")
    e2e_await_drawn "$box"
    e2e_window_shot "$box" "$shot"
    texts=$(e2e_await_texts pelmo "$title" "$1") ||
        e2e_fail "\"$title\" has no line \"$1\": $(e2e_texts pelmo "$title")"
    grep -q $'\r' <<<"$texts" && e2e_fail "\"$title\" holds a carriage return"
    for line in "$@"; do
        grep -qxF "$line" <<<"$texts" || e2e_fail "\"$title\" has no line \"$line\": $texts"
    done
    xdotool windowactivate --sync "$box" key Escape
    e2e_wait_for "[ -z \"\$(xdotool search --onlyvisible --name '^$title\$')\" ]" ||
        e2e_fail "\"$title\" did not close"
}
# "Set Time" and "Set Date" are the third row's buttons.
prompt 70 82 "Set Time" time-prompt "Enter new time in format:" "12 hour clock:" \
    "hh:mm am/pm" "         OR" "24 hour clock:" "hh:mm:ss"
prompt 230 82 "Set Date" date-prompt "Enter new date in format:"
e2e_pass
