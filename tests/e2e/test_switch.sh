#!/usr/bin/env bash
# A right click on Q starts the bar and ends the tower.
source "$(dirname "$0")/lib.sh"
e2e_start
e2e_run pelmo
pid=$E2E_LAST_PID
w=$(e2e_await_ready pelmo)
e2e_click "$w" "${E2E_TOWER[Q]}" 3
bar=$(e2e_await_window pelmobar)
E2E_PIDS+=($(xdotool getwindowpid "$bar"))
e2e_wait_for "! kill -0 $pid 2>/dev/null" || e2e_fail "the tower kept running"
[ -n "$bar" ] || e2e_fail "no bar"
e2e_pass
