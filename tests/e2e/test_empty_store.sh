#!/usr/bin/env bash
# An empty store starts both programs with a title bar; the first refresh titles each "Pelmo".
source "$(dirname "$0")/lib.sh"
e2e_start

e2e_run pelmo
tower=$(e2e_await_window pelmo)
[ "$(e2e_title "$tower")" = "Pelmo" ] || e2e_fail "tower title is '$(e2e_title "$tower")'"
e2e_has_title_bar "$tower" || e2e_fail "tower has no title bar"

e2e_run pelmobar
bar=$(e2e_await_window pelmobar)
[ "$(e2e_title "$bar")" = "Pelmo" ] || e2e_fail "bar title is '$(e2e_title "$bar")'"

e2e_await_drawn "$tower"
e2e_await_drawn "$bar"
e2e_window_shot "$tower" empty-store-tower
e2e_window_shot "$bar" empty-store-bar
e2e_screenshot empty-store-desktop
e2e_pass
