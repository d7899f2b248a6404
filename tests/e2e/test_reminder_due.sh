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
e2e_wait_for "[ -n \"\$(xdotool search --onlyvisible --name '^Quillet\$' || true)\" ]" ||
    e2e_fail "no reminders window"
w=$(xdotool search --onlyvisible --name '^Quillet$' | head -1)
sleep 0.5
e2e_window_shot "$w" reminder-due
# Details opens the due page; Cancel there leaves the reminder in the store.
xdotool mousemove --window "$w" 104 172 click 1
sleep 0.5
e2e_window_shot "$w" reminder-due-page
xdotool mousemove --window "$w" 388 168 click 1
# The store is left as it was: a due reminder is only shown until the user acts on it.
grep -q "^$due=Rwater the plants" "$XDG_CONFIG_HOME/pelmo/quillet.conf" || e2e_fail "store changed"
e2e_pass
