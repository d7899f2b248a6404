#!/usr/bin/env bash
# One language pass, sourced by test_language_*.sh after they set E2E_LANG and the expected
# texts (the array WANT): the windows open in the user's language, are pictured, and each shows
# a translated text; a confirmation reads in the language with Qt's own button names; the tray
# menu the StatusNotifier host is handed names its items in the language.
E2E_TRAY=sni
source "$(dirname "$0")/lib.sh"
e2e_start
e2e_accessibility
here=$(cd "$(dirname "$0")" && pwd)
lang=${E2E_LANG%%_*}
# xdotool cannot match a title's letters beyond ASCII: each run of them matches anything.
named() {
    local pattern
    pattern=$(LC_ALL=C.UTF-8 sed 's/[^ -~]\+/.*/g' <<<"$1")
    xdotool search --onlyvisible --name "^$pattern\$" 2>/dev/null | head -n 1
}
await_named() {
    e2e_wait_for "[ -n \"\$(named '$1')\" ]" || e2e_fail "no window \"$1\""
    e2e_await_drawn "$(named "$1")"
    named "$1"
}
# Opens a window by a press on the tower, pictures it, finds a translated text in it and closes
# it with Escape: title, place, button, a text it must show, picture name.
opens_in_language() {
    e2e_click "$w" "${E2E_TOWER[$3]}" "$4"
    local o
    o=$(await_named "$1")
    e2e_window_shot "$o" "language-$lang-$2"
    e2e_await_texts pelmo "$1" "$5" >/dev/null ||
        e2e_fail "\"$1\" shows no \"$5\": $(e2e_texts pelmo "$1")"
    xdotool windowactivate --sync "$o" key Escape
    e2e_wait_for "[ -z \"\$(named '$1')\" ]" || e2e_fail "Escape left \"$1\" up"
}

e2e_run pelmo
w=$(e2e_await_ready pelmo)
opens_in_language "${WANT[options]}" options O 1 "${WANT[change]}"
opens_in_language "${WANT[save]}" save-settings S 1 "${WANT[sure]}"
opens_in_language "${WANT[features]}" features M 1 "${WANT[setTime]}"
opens_in_language "${WANT[info]}" info M 3 "${WANT[computer]}"
opens_in_language Quillet reminders R 3 "${WANT[addReminder]}"

# The shut-down question, answered No: its text is the program's, its buttons Qt's.
e2e_click "$w" "${E2E_TOWER[X]}"
q=$(await_named "${WANT[warning]}")
e2e_window_shot "$q" "language-$lang-question"
texts=$(e2e_await_texts pelmo "${WANT[warning]}" "${WANT[no]}") ||
    e2e_fail "the question has no button \"${WANT[no]}\": $(e2e_texts pelmo "${WANT[warning]}")"
grep -qF "${WANT[shutDown]}" <<<"$texts" || e2e_fail "the question reads: $texts"
xdotool windowactivate --sync "$q" key Escape
e2e_wait_for "[ -z \"\$(named '${WANT[warning]}')\" ]" || e2e_fail "the question stayed up"

labels=$(/usr/bin/python3 "$here/sni_host.py" right-click) || e2e_fail "the icon handed the host no menu"
grep -qxF "${WANT[showNow]}" <<<"$labels" || e2e_fail "the tray menu reads: $labels"
e2e_pass
