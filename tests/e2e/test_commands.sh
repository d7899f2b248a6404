#!/usr/bin/env bash
# The tower's buttons on the real desktop: T toggles stay-on-top as the window manager sees
# it, "5" cycles the update interval, a click on the date hides the window and the tray icon
# brings it back, Q ends the program.
source "$(dirname "$0")/lib.sh"
e2e_start
e2e_run pelmo
pid=$E2E_LAST_PID
w=$(e2e_await_window pelmo)
sleep 0.5
# One drive: T X R Q on the second row, 5 O M S on the third, the date at the right.
click() { xdotool mousemove --window "$w" "$1" "$2" click "${3:-1}"; sleep 0.3; }
above() { xprop -id "$w" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; }
viewable() { xwininfo -id "$w" 2>/dev/null | grep -q IsViewable; }

above && e2e_fail "on top before T"
click 8 24
e2e_wait_for above || e2e_fail "T did not put the window on top"
click 8 24
e2e_wait_for '! above' || e2e_fail "T did not take the window off the top"

interval() { import -window "$w" -crop 16x16+0+32 +repage "$E2E_OUT/.interval-$1.png"; }
differs() { [ "$(compare -metric AE "$E2E_OUT/.interval-5.png" "$E2E_OUT/.interval-$1.png" null: 2>&1 || true)" != 0 ]; }
interval 5
click 8 40
e2e_wait_for 'interval 6; differs 6' || e2e_fail "the interval caption did not change"
for _ in 1 2 3 4 5 6 7 8 9; do click 8 40; done
e2e_wait_for 'interval back; ! differs back' || e2e_fail "ten clicks did not bring the interval back to 5"

click 128 24
e2e_wait_for '! viewable' || e2e_fail "the date click did not hide the window"
tray=$(e2e_tray_icon pelmo)
[ -n "$tray" ] || e2e_fail "no tray icon"
xdotool mousemove --window "$tray" 10 10 click 1
sleep 0.5
xdotool key Escape # the tray menu pops up with the window
# Shown again, the window may have a new id.
e2e_wait_for '[ -n "$(e2e_window pelmo)" ]' || e2e_fail "the tray icon did not bring the window back"
w=$(e2e_window pelmo)
viewable || e2e_fail "the window is not shown"
e2e_window_shot "$w" commands-tower

click 56 24
e2e_wait_for "! kill -0 $pid 2>/dev/null" || e2e_fail "Q did not end the program"
[ -z "$(xdotool search --classname '^pelmo$' || true)" ] || e2e_fail "a window or tray icon is left"
e2e_pass
