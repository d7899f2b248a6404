#!/usr/bin/env bash
# The window manager draws a minimise box on the information windows whatever they ask for.
# A minimised summary comes back on the M button's right press, and a minimised "Memory Usage
# Info" (the summary hidden behind it) on the tray menu's "Open More Info Window": shown,
# out of the task bar and active.
source "$(dirname "$0")/lib.sh"
e2e_start
e2e_run pelmo
w=$(e2e_await_ready pelmo)

iconic() { xprop -id "$1" WM_STATE | grep -q 'window state: Iconic'; }
shown() { xwininfo -id "$1" | grep -q 'Map State: IsViewable' && ! iconic "$1"; }
active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
minimise() {
    xdotool windowminimize --sync "$1"
    e2e_wait_for "iconic $1" || e2e_fail "the window manager did not minimise $2"
}

e2e_click "$w" "${E2E_TOWER[M]}" 3
f=$(e2e_await_named '^DOS and Windows Information$')
e2e_await_drawn "$f"
minimise "$f" "the summary"
e2e_click "$w" "${E2E_TOWER[M]}" 3
e2e_wait_for "shown $f" || e2e_fail "the minimised summary did not come back on M"
e2e_wait_for "active $f" || e2e_fail "the summary came back inactive"
e2e_await_drawn "$f"
e2e_window_shot "$f" info-summary-back

# "Memory" is the red label at the left of the memory rows.
xdotool mousemove --window "$f" 36 284 click 1
l=$(e2e_await_named '^Memory Usage Info$')
e2e_await_drawn "$l"
minimise "$l" "the memory list"
shown "$f" && e2e_fail "the summary came up when its list was minimised"
tray=$(e2e_tray_icon pelmo)
[ -n "$tray" ] || e2e_fail "no tray icon"
# The menu is the one window more; once it is drawn it has the keyboard.
visible() { xdotool search --onlyvisible --classname '^pelmo$' 2>/dev/null | sort; }
before=$(visible)
e2e_click "$tray" "10 10" 3
menu_window() { comm -13 <(echo "$before") <(visible) | head -n 1; }
e2e_wait_for '[ -n "$(menu_window)" ]' || e2e_fail "no tray menu"
menu=$(menu_window)
e2e_wait_for "e2e_drawn $menu" || e2e_fail "the tray menu was never drawn"
# Show Pelmo Now, Quit Pelmo, then Open More Info Window.
xdotool key Down Down Down Return
e2e_wait_for "shown $l" || e2e_fail "the minimised list did not come back on the tray item"
e2e_wait_for "active $l" || e2e_fail "the list came back inactive"
shown "$f" && e2e_fail "the summary came up beside its list"
e2e_await_drawn "$l"
e2e_window_shot "$l" info-memory-back
e2e_pass
