#!/usr/bin/env bash
# The scenario of one session of the matrix (README.md here; E2E_WM, E2E_TRAY, E2E_PALETTE,
# E2E_SCREENS and E2E_ON_TOP say which): the tower starts where it was saved, on the last
# screen, and stays on top; a save and a restart keep the place; every text of Options reads on
# the session's palette; the window hides and comes back, by the tray menu on either button
# where a tray host runs, minimised and brought back as a task bar does where none runs.
source "$(dirname "$0")/lib.sh"
E2E_ON_TOP=${E2E_ON_TOP:-Yes}
skip() { echo "SKIP: needs $1 (scripts/install-deps.sh installs it)" && exit 77; }
command -v "$E2E_WM" >/dev/null || skip "$E2E_WM"
[ "$E2E_TRAY" != xembed ] || command -v trayer >/dev/null || skip trayer
[ "$E2E_SCREENS" != 2 ] || command -v xrandr >/dev/null || skip xrandr
[ "$E2E_PALETTE" != dark ] || [ -f /usr/share/qt6ct/colors/darker.conf ] || skip qt6ct
e2e_start
e2e_accessibility
here=$(cd "$(dirname "$0")" && pwd)
row=$E2E_WM-$E2E_TRAY-$E2E_PALETTE-$E2E_SCREENS
conf=$XDG_CONFIG_HOME/pelmo/pelmo.conf
place() { xwininfo -id "$1" | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 } END { print x, y }'; }
viewable() { xwininfo -id "$1" | grep -q 'Map State: IsViewable'; }
iconic() { xprop -id "$1" WM_STATE | grep -q 'window state: Iconic'; }
width() { xwininfo -id "$1" | awk '/Width:/ { print $2 }'; }
# The program's pop-up menu shown now, if any: a window no window manager frames, wider than
# any icon.
menu() {
    local id
    for id in $(e2e_windows_of pelmo | grep -E ' (menu|unmanaged)$' | cut -d' ' -f1); do
        (($(width "$id") > 100)) && echo "$id" && return
    done
    true
}
close_menu() {
    xdotool key Escape
    e2e_wait_for '[ -z "$(menu)" ]' || e2e_fail "the menu stayed open"
}

# Where the tower is saved: on the second screen when there are two.
x=$((E2E_SCREENS == 2 ? 1500 : 300)) y=200
printf '[Form]\nTop=" %d"\nLeft=" %d"\n[Toggles]\nOn Top=%s\n[Drives]\n%%200=C\n' \
    $((y * 15)) $((x * 15)) "$E2E_ON_TOP" | e2e_store Pelmo
e2e_run pelmo
pid=$E2E_LAST_PID
w=$(e2e_await_ready pelmo)
e2e_wait_for "[ \"\$(place $w)\" = '$x $y' ]" || e2e_fail "started at $(place "$w"), saved at $x $y"
if [ "$E2E_ON_TOP" = Yes ]; then
    e2e_wait_for "xprop -id $w _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE" ||
        e2e_fail "the tower does not stay on top"
fi
e2e_window_shot "$w" "session-$row-tower"

# Save Settings and a new start: the place is the same, not a title bar lower.
e2e_click "$w" "${E2E_TOWER[S]}"
s=$(e2e_await_named '^Save Settings$')
e2e_await_drawn "$s"
e2e_click "$s" "60 248"
e2e_wait_for "grep -q '^Caption=' '$conf'" || e2e_fail "nothing was saved"
kill "$pid"
e2e_wait_for "! kill -0 $pid 2>/dev/null" || e2e_fail "the tower did not end"
e2e_run pelmo
w=$(e2e_await_ready pelmo)
e2e_wait_for "[ \"\$(place $w)\" = '$x $y' ]" || e2e_fail "restarted at $(place "$w"), saved at $x $y"

# Options: every text stands out from what is behind it.
e2e_click "$w" "${E2E_TOWER[O]}"
o=$(e2e_await_named '^Options$')
e2e_await_drawn "$o"
e2e_await_texts pelmo Options Change >/dev/null || e2e_fail "Options never reached the screen reader"
e2e_window_shot "$o" "session-$row-options"
e2e_screenshot ".session-$row-screen"
/usr/bin/python3 "$here/atspi_contrast.py" pelmo Options "$E2E_OUT/.session-$row-screen.png" ||
    e2e_fail "a text of Options does not stand out (see the ratios above)"
xdotool windowactivate --sync "$o" key Escape
e2e_wait_for "! viewable $o" || e2e_fail "Options did not close"

# The date's left press hides the window; the tray, or the task bar, brings it back.
e2e_click "$w" "${E2E_TOWER[date]}"
case $E2E_TRAY in
xembed)
    e2e_wait_for "! viewable $w" || e2e_fail "the tower was not hidden"
    icon=$(e2e_tray_icon pelmo)
    [ -n "$icon" ] || e2e_fail "no tray icon"
    # A right click opens the menu at the icon and leaves the window hidden.
    e2e_click "$icon" "8 8" 3
    e2e_wait_for '[ -n "$(menu)" ]' || e2e_fail "a right click on the icon opened no menu"
    # At the icon: the menu spans the icon's column and starts just below it (the screen's
    # edge may push it left of the pointer).
    read -r ix iy <<<"$(place "$icon")"
    m=$(menu)
    read -r mx my <<<"$(place "$m")"
    ((mx <= ix + 16 && mx + $(width "$m") >= ix && my >= iy && my - iy < 40)) ||
        e2e_fail "the menu opened at $mx $my, the icon is at $ix $iy"
    e2e_screenshot "session-$row-tray-menu"
    ! viewable "$w" || e2e_fail "a right click showed the window"
    close_menu
    # A left click shows the window and the menu.
    e2e_click "$icon" "8 8" 1
    e2e_wait_for "viewable $w" || e2e_fail "a left click on the icon did not show the window"
    e2e_wait_for '[ -n "$(menu)" ]' || e2e_fail "a left click on the icon opened no menu"
    close_menu
    ;;
sni)
    e2e_wait_for "! viewable $w" || e2e_fail "the tower was not hidden"
    host() { /usr/bin/python3 "$here/sni_host.py" "$@"; }
    # A right click: the host opens the menu the icon handed it.
    labels=$(host right-click) || e2e_fail "the icon handed the host no menu"
    echo "$labels"
    grep -qx 'Show Pelmo Now' <<<"$labels" && grep -qx 'Quit Pelmo' <<<"$labels" ||
        e2e_fail "the host's menu is not the tray menu"
    ! viewable "$w" || e2e_fail "a right click showed the window"
    host choose 'Show Pelmo Now'
    e2e_wait_for "viewable $w" || e2e_fail "the menu's Show Pelmo Now did not show the window"
    # A left click shows the window and the program's own menu.
    host left-click
    e2e_wait_for '[ -n "$(menu)" ]' || e2e_fail "a left click on the icon opened no menu"
    close_menu
    ;;
none)
    e2e_wait_for "iconic $w" || e2e_fail "the tower was not minimised"
    ! grep -q 'cannot be minimized' "$E2E_OUT/$E2E_WM.$$.log" || e2e_fail "$E2E_WM refused"
    xdotool windowactivate "$w"
    e2e_wait_for "viewable $w && ! iconic $w" || e2e_fail "the tower did not come back"
    ;;
esac
e2e_window_shot "$w" "session-$row-back"
e2e_pass
