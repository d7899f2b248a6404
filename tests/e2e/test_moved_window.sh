#!/usr/bin/env bash
# A tower dragged by the window manager: Save Settings stores where it stands now, the next
# start puts it there, and the properties pop-up opens beside it.
source "$(dirname "$0")/lib.sh"
e2e_start
conf=$XDG_CONFIG_HOME/pelmo/pelmo.conf
click() { xdotool mousemove --window "$1" "$2" "$3" click "${4:-1}"; }
# The window's place on the screen as "X Y", and its size as "W H".
place() { xwininfo -id "$1" | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 } END { print x, y }'; }
size() { xwininfo -id "$1" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }'; }

e2e_run pelmo
pid=$E2E_LAST_PID
w=$(e2e_await_ready pelmo)
read -r x0 y0 <<<"$(place "$w")"
xdotool windowmove "$w" 300 200
e2e_wait_for "[ \"\$(place $w)\" != '$x0 $y0' ]" || e2e_fail "the window manager did not move the tower"
read -r x y <<<"$(place "$w")"
e2e_window_shot "$w" moved-tower

click "$w" ${E2E_TOWER[S]}
s=$(e2e_await_named '^Save Settings$')
e2e_await_drawn "$s"
e2e_window_shot "$s" moved-save-settings
click "$s" 60 248
e2e_wait_for "grep -q '^Caption=' '$conf'" || e2e_fail "nothing was saved"

# The pop-up of the date opens beside the tower where it stands now.
click "$w" ${E2E_TOWER[date]} 3
p=$(e2e_await_named '^Properties$')
e2e_await_drawn "$p"
e2e_window_shot "$p" moved-properties
read -r px py <<<"$(place "$p")"
read -r pw ph <<<"$(size "$p")"
(( x - (px + pw) < 30 && x - (px + pw) > -30 )) ||
    e2e_fail "the pop-up's right edge is at $((px + pw)), the tower's left at $x"
(( y - (py + ph) < 40 && y - (py + ph) > -40 )) ||
    e2e_fail "the pop-up's foot is at $((py + ph)), the tower's top at $y"

# The next start puts the tower where it was moved to.
kill "$pid"
e2e_wait_for "! kill -0 $pid 2>/dev/null" || e2e_fail "the tower did not end"
e2e_run pelmo
w=$(e2e_await_ready pelmo)
e2e_wait_for "[ \"\$(place $w)\" = '$x $y' ]" || e2e_fail "restarted at $(place "$w"), moved to $x $y"
e2e_window_shot "$w" moved-tower-restarted
e2e_pass
