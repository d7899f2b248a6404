#!/usr/bin/env bash
# The tower sized for 1, 5 and 10 drives, with its buttons shown and hidden.
source "$(dirname "$0")/lib.sh"
e2e_start
for n in 1 5 10; do
    for hidden in 0 1; do
        {
            echo "[Form]"
            echo "Hidden=$hidden"
            echo "[Drives]"
            for ((i = 0; i < n; i++)); do echo "%20$i=C"; done
        } | sed 's/%2010=/%2010=/' | e2e_store Pelmo
        # Slot keys are blank-led numbers: " 0" .. " 9".
        e2e_run pelmo
        pid=$E2E_LAST_PID
        w=$(e2e_await_ready pelmo)
        declare -A height=([1 0]=50 [1 1]=34 [5 0]=83 [5 1]=67 [10 0]=131 [10 1]=115)
        h=$(xwininfo -id "$w" | awk '/Height:/ { print $2 }')
        [ "$h" = "${height[$n $hidden]}" ] || e2e_fail "$n drives, hidden=$hidden: height $h"
        e2e_window_shot "$w" "layout-$n-drives-hidden-$hidden"
        kill "$pid"
        e2e_wait_for "! kill -0 $pid 2>/dev/null"
    done
done
e2e_pass
