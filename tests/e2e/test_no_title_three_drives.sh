#!/usr/bin/env bash
# A stored empty caption means no title bar; three stored drives show three drive slots.
source "$(dirname "$0")/lib.sh"
e2e_start
e2e_store Pelmo <<'CONF'
[Form]
Caption=
[Drives]
%200=C
%201=D
%202=E
CONF

e2e_run pelmo
w=$(e2e_await_ready pelmo)
e2e_has_title_bar "$w" && e2e_fail "title bar shown for an empty caption"
# Three slots make the window 1005 twips (67 pixels) high; each slot draws its letter cell's
# grey border at the window's left edge.
h=$(xwininfo -id "$w" | awk '/Height:/ { print $2 }')
[ "$h" = 67 ] || e2e_fail "height $h for three drives"
for slot in 0 1 2; do
    px=$(e2e_pixel "$w" 0 $((16 * slot + 8)))
    [ "$px" = "srgb(128,128,128)" ] || e2e_fail "slot $slot not shown ($px)"
done
e2e_window_shot "$w" no-title-three-drives
e2e_pass
