#!/usr/bin/env bash
# The tower refreshing every second draws a moving CPU graph from the real machine.
source "$(dirname "$0")/lib.sh"
e2e_start
e2e_store Pelmo <<'CONF'
[Options]
Timer=1000
Graph=1
[Toggles]
MEM=1
CONF

e2e_run pelmo
w=$(e2e_await_ready pelmo)
# Some load, so the bars have something to show, for as long as the test looks at them.
sh -c 'while :; do :; done' &
E2E_PIDS+=($!)
graph() { e2e_area "$w" "${E2E_TOWER_AREA[graph]}" "$1"; }
# Bars are green, yellow or red; they appear from the second refresh on.
graph_colours() {
    graph graph
    convert "$E2E_OUT/.graph.png" -unique-colors txt:- |
        grep -c -E ' \((0,255,0|255,255,0|255,0,0)\) ' || true
}
e2e_wait_for '[ "$(graph_colours)" -gt 0 ]' || e2e_fail "no graph bars drawn"
graph graph1
e2e_wait_for 'graph graph2; e2e_differ graph1 graph2' || e2e_fail "the graph did not move"
e2e_window_shot "$w" live-figures-tower
e2e_pass
