#!/usr/bin/env bash
# A settings file that is no text is set aside beside itself; the program tells it once,
# naming the kept file, and goes on with defaults.
source "$(dirname "$0")/lib.sh"
e2e_start
printf '[Options]\nTimer=\0\1\2\377binary' | e2e_store Pelmo
folder=$XDG_CONFIG_HOME/pelmo

e2e_run pelmo
pid=$E2E_LAST_PID
dialog_up() {
    local id
    for id in $(xdotool search --onlyvisible --name '^Pelmo$' 2>/dev/null); do
        xprop -id "$id" _NET_WM_WINDOW_TYPE | grep -q DIALOG && { echo "$id"; return 0; }
    done
    return 1
}
e2e_wait_for dialog_up || e2e_fail "no message about the set-aside file"
kept=$(ls "$folder" | grep '^pelmo\.conf\.unreadable-' || true)
[ "$(echo "$kept" | grep -c .)" = 1 ] || e2e_fail "kept files: '$kept'"
cmp -s <(printf '[Options]\nTimer=\0\1\2\377binary') "$folder/$kept" || e2e_fail "kept file changed"
e2e_screenshot unreadable-store-told
box=$(dialog_up)
xdotool windowactivate --sync "$box" key Return
e2e_wait_for '! dialog_up' || e2e_fail "the message did not close"
w=$(e2e_window pelmo)
[ -n "$w" ] || e2e_fail "no monitor window"
e2e_wait_for "[ \"\$(e2e_title $w)\" = Pelmo ]" || e2e_fail "no first refresh"
# The graph takes its first sample on the second refresh: after it the message is still gone.
graph_shot() { e2e_area "$w" "${E2E_TOWER_AREA[graph]}" "unreadable-graph$1"; }
graph_moved() { graph_shot 2 && e2e_differ unreadable-graph1 unreadable-graph2; }
graph_shot 1
e2e_wait_for graph_moved || e2e_fail "no second refresh"
dialog_up && e2e_fail "the message came back"
kill -0 "$pid" || e2e_fail "the program ended"
e2e_pass
