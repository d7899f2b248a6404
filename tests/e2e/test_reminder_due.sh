#!/usr/bin/env bash
# A reminder that is due when the tower starts pops up the reminders window on the first
# refresh, listing it; one due tomorrow is not listed. Put to sleep, it is still there when the
# tower is ended (as at log-out) before it is entered again.
source "$(dirname "$0")/lib.sh"
e2e_start
e2e_store Pelmo <<'CONF'
[Remind]
Interval=5
CONF
due=$(date -d '-1 minute' +%Y%m%d%H%M)
later=$(date -d '+1 day' +%Y%m%d%H%M)
e2e_store Quillet <<CONF
[Reminders]
$due=Rwater the plants
$later=Nnot yet
CONF

e2e_run pelmo
pid=$E2E_LAST_PID
e2e_await_window pelmo >/dev/null
w=$(e2e_await_named '^Quillet$')
e2e_await_drawn "$w"
e2e_window_shot "$w" reminder-due
# Details opens the due page; Cancel there leaves the reminder in the store.
e2e_area "$w" 100%x100%+0+0 list-page
e2e_click "$w" "${E2E_REMIND[details]}"
e2e_wait_for 'e2e_area "$w" 100%x100%+0+0 due-page; e2e_differ list-page due-page' ||
    e2e_fail "Details did not open the due page"
e2e_window_shot "$w" reminder-due-page
e2e_click "$w" "${E2E_REMIND[dueCancel]}"
# The store is left as it was: a due reminder is only shown until the user acts on it.
grep -q "^$due=Rwater the plants" "$XDG_CONFIG_HOME/pelmo/quillet.conf" || e2e_fail "store changed"

# "Check Now For Past Due Reminders" lists it again; "Sleep To Later Time" opens the editor.
e2e_wait_for 'e2e_area "$w" 100%x100%+0+0 main-page; e2e_differ due-page main-page' ||
    e2e_fail "Cancel did not leave the due page"
e2e_click "$w" "220 104"
e2e_wait_for 'e2e_area "$w" 100%x100%+0+0 list-again; e2e_differ main-page list-again' ||
    e2e_fail "Check Now listed nothing"
e2e_click "$w" "${E2E_REMIND[details]}"
e2e_wait_for 'e2e_area "$w" 100%x100%+0+0 due-again; e2e_differ list-again due-again' ||
    e2e_fail "Details did not open the due page again"
e2e_click "$w" "272 168"
# A repeating reminder is copied to next year at once; the editor opens after OK.
e2e_wait_for '[ -n "$(xdotool search --onlyvisible --name "^Recurring Reminder$")" ]' ||
    e2e_fail "no message about the copy to next year"
xdotool windowactivate --sync "$(xdotool search --onlyvisible --name "^Recurring Reminder$")" \
    key Return
e2e_wait_for 'e2e_area "$w" 100%x100%+0+0 editor; e2e_differ main-page editor' ||
    e2e_fail "Sleep To Later Time did not open the editor"
e2e_window_shot "$w" reminder-slept
kill -TERM "$pid"
e2e_wait_for "! kill -0 $pid" || e2e_fail "the tower did not end on SIGTERM"
grep -q "^$due=Rwater the plants" "$XDG_CONFIG_HOME/pelmo/quillet.conf" ||
    e2e_fail "the reminder put to sleep was lost: $(cat "$XDG_CONFIG_HOME/pelmo/quillet.conf")"
next=$(( ${due:0:4} + 1 ))${due:4}
grep -q "^$next=Rwater the plants" "$XDG_CONFIG_HOME/pelmo/quillet.conf" ||
    e2e_fail "the repeating reminder was not copied to next year"
e2e_pass
