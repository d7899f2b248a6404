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
w=$(e2e_await_window pelmo)
# Some load, so the bars have something to show.
timeout 4 sh -c 'while :; do :; done' &
sleep 4.5
# The graph field is 33 pixels square at x=64; bars are green, yellow or red.
graph_colours() {
    import -window "$w" "$E2E_OUT/.graph.png"
    convert "$E2E_OUT/.graph.png" -crop 33x33+64+0 +repage -unique-colors txt:- |
        grep -c -E ' \((0,255,0|255,255,0|255,0,0)\) ' || true
}
[ "$(graph_colours)" -gt 0 ] || e2e_fail "no graph bars drawn"
import -window "$w" "$E2E_OUT/.graph1.png"
sleep 2.2
import -window "$w" "$E2E_OUT/.graph2.png"
changed=$(compare -metric AE -extract 33x33+64+0 "$E2E_OUT/.graph1.png" "$E2E_OUT/.graph2.png" null: 2>&1 || true)
[ "${changed%% *}" != 0 ] || e2e_fail "the graph did not move"
e2e_window_shot "$w" live-figures-tower
e2e_pass
