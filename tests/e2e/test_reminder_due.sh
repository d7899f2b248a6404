#!/usr/bin/env bash
# A reminder that is due when the tower starts pops up the reminders window on the first
# refresh, listing it; one due tomorrow is not listed.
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
e2e_pass
