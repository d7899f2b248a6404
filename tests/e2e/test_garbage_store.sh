#!/usr/bin/env bash
# A store with garbage in every key still starts, reports once and keeps refreshing at the
# design interval.
source "$(dirname "$0")/lib.sh"
e2e_start
junk='zz;[=\x'
{
    echo "[Options]"
    for k in Graph Traydial Warnexit Timer TimeInt DateInt; do echo "$k=\"$junk\""; done
    echo "[Remind]"; echo "Interval=\"$junk\""
    echo "[Form]"
    for k in Caption Top Left Hidden; do echo "$k=\"$junk\""; done
    echo "[Toggles]"; echo "On%20Top=\"$junk\""; echo "MEM=\"$junk\""
    echo "[Drives]"; echo "%200=\"$junk\""
    echo "[Net]"; echo "%200=\"$junk\""
    echo "[Fonts]"
    for i in 0 1 2 3; do for s in S N B I; do echo "%20$i$s=\"$junk\""; done; done
    for s in DS DN DB DI; do echo "$s%200=\"$junk\""; done
    echo "[Colors2]"
    for k in Time Date Mem Tasks TimeBack DateBack MemBack TasksBack Drive%200 DriveBack%200 DriveLetter%200; do
        echo "$k=\"$junk\""
    done
    echo "[Error]"; echo "Show=\"$junk\""
} | e2e_store Pelmo

e2e_run pelmo
pid=$E2E_LAST_PID
e2e_wait_for "xdotool search --onlyvisible --name 'ERROR|Future'" || e2e_fail "no report shown"
# The report is modal: the load step waits on it, so no other one can follow meanwhile.
reports=$( (xdotool search --onlyvisible --name 'ERROR|Future|Wrong Version' || true) | wc -l)
[ "$reports" = 1 ] || e2e_fail "$reports reports shown"
e2e_screenshot garbage-store-report
box=$(xdotool search --onlyvisible --name 'ERROR|Future')
xdotool windowactivate --sync "$box" key Return
e2e_wait_for "! xdotool search --onlyvisible --name 'ERROR|Future'" || e2e_fail "report did not close"
kill -0 "$pid" || e2e_fail "the program ended"
w=$(e2e_window pelmo)
[ -n "$w" ] || e2e_fail "no monitor window after the report"
# The first refresh comes once the report is answered and titles the window.
e2e_wait_for "[ \"\$(e2e_title $w)\" = Pelmo ]" || e2e_fail "no first refresh"
# The graph takes its first sample on the second refresh, one design interval (5 s) later.
graph_shot() { e2e_area "$w" "${E2E_TOWER_AREA[graph]}" "garbage-graph$1"; }
graph_moved() { graph_shot 2 && e2e_differ garbage-graph1 garbage-graph2; }
graph_shot 1
e2e_wait_for graph_moved || e2e_fail "the graph stopped: no refresh after the report"
e2e_window_shot "$w" garbage-store-running
[ -f "$XDG_CONFIG_HOME/pelmo/pelmo.conf" ] || e2e_fail "the store file was lost"
e2e_pass
