#!/usr/bin/env bash
# The tower started from a store with 1, 5 and 10 drives, its buttons shown or hidden, takes
# the window height of its layout on the real display. Every drive count, shown, hidden and
# back, is laid out by the widget tests; here each count and each stored choice starts once.
source "$(dirname "$0")/lib.sh"
e2e_start
# Drive count, buttons hidden, window height in pixels.
for layout in "1 0 50" "5 1 67" "10 0 131"; do
    read -r n hidden want <<<"$layout"
    {
        echo "[Form]"
        echo "Hidden=$hidden"
        echo "[Drives]"
        # Slot keys are blank-led numbers: " 0" .. " 9".
        for ((i = 0; i < n; i++)); do echo "%20$i=C"; done
    } | e2e_store Pelmo
    e2e_run pelmo
    pid=$E2E_LAST_PID
    w=$(e2e_await_ready pelmo)
    h=$(xwininfo -id "$w" | awk '/Height:/ { print $2 }')
    [ "$h" = "$want" ] || e2e_fail "$n drives, hidden=$hidden: height $h"
    e2e_window_shot "$w" "layout-$n-drives-hidden-$hidden"
    kill "$pid"
    e2e_wait_for "! kill -0 $pid 2>/dev/null" || e2e_fail "the tower with $n drives did not end"
done
e2e_pass
