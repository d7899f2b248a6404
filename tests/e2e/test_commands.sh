#!/usr/bin/env bash
# The tower's buttons on the real desktop: T toggles stay-on-top as the window manager sees
# it, "5" cycles the update interval, a click on the date hides the window and the tray icon
# brings it back, Q ends the program.
source "$(dirname "$0")/lib.sh"
e2e_start
e2e_run pelmo
pid=$E2E_LAST_PID
w=$(e2e_await_ready pelmo)
click() { e2e_click "$w" "${E2E_TOWER[$1]}" "${2:-1}"; }
above() { xprop -id "$w" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; }
viewable() { xwininfo -id "$w" 2>/dev/null | grep -q IsViewable; }

above && e2e_fail "on top before T"
click T
e2e_wait_for above || e2e_fail "T did not put the window on top"
click T
e2e_wait_for '! above' || e2e_fail "T did not take the window off the top"

interval() { e2e_area "$w" "${E2E_TOWER_AREA[5]}" "interval-$1"; }
# Resting on the button writes its hint, the interval in force, into the title.
shows_interval() {
    xdotool mousemove --window "$w" 9 41 mousemove --window "$w" ${E2E_TOWER[5]}
    [ "$(e2e_title "$w")" = "Updates: $1" ]
}
interval 5
for want in " 6 Seconds" " 7 Seconds" " 8 Seconds" " 9 Seconds" "Half Minute" "Each Second" \
    " 2 Seconds" " 3 Seconds" " 4 Seconds" " 5 Seconds"; do
    click 5
    e2e_wait_for "shows_interval '$want'" || e2e_fail "the interval did not become$want"
done
# The pointer rests away from the button, so no tooltip covers its caption.
xdotool mousemove --window "$w" ${E2E_TOWER[time]}
e2e_wait_for 'interval back; ! e2e_differ interval-5 interval-back' ||
    e2e_fail "ten clicks did not bring the interval back to 5"

click date
e2e_wait_for '! viewable' || e2e_fail "the date click did not hide the window"
tray=$(e2e_tray_icon pelmo)
[ -n "$tray" ] || e2e_fail "no tray icon"
# The tray menu pops up with the window: the one window more besides it. It is closed before
# anything else is clicked, since its grab would take the next click. Shown again, the window
# may have a new id.
visible() { xdotool search --onlyvisible --classname '^pelmo$' 2>/dev/null | sort; }
before=$(visible)
e2e_click "$tray" "10 10"
e2e_wait_for '[ $(comm -13 <(echo "$before") <(visible) | wc -l) -ge 2 ]' ||
    e2e_fail "the tray icon did not bring the window back with its menu"
for id in $(comm -13 <(echo "$before") <(visible)); do
    e2e_wait_for "e2e_drawn $id" || e2e_fail "window $id never drawn"
done
xdotool key Escape
e2e_wait_for '[ $(comm -13 <(echo "$before") <(visible) | wc -l) -eq 1 ]' ||
    e2e_fail "Escape did not close the tray menu"
w=$(comm -13 <(echo "$before") <(visible))
viewable || e2e_fail "the window is not shown"
e2e_await_drawn "$w"
e2e_window_shot "$w" commands-tower

click Q
e2e_wait_for "! kill -0 $pid 2>/dev/null" || e2e_fail "Q did not end the program"
[ -z "$(xdotool search --classname '^pelmo$' || true)" ] || e2e_fail "a window or tray icon is left"
e2e_pass
