#!/usr/bin/env bash
# A Wayland session. With DISPLAY set too the monitor starts on X (Xvfb stands in for
# XWayland), where it places itself and stays on top, and says nothing of Wayland. Without it,
# it runs natively under the compositor (a headless weston) and says once what Wayland does
# not allow.
source "$(dirname "$0")/lib.sh"
plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || true)
if ! command -v weston >/dev/null || [ ! -f "$plugins/platforms/libqwayland-generic.so" ]; then
    echo "SKIP: needs weston and Qt's Wayland plugin (scripts/install-deps.sh installs both)"
    exit 77
fi
e2e_start
e2e_accessibility
weston --backend=headless-backend.so --socket=wl-e2e --idle-time=0 \
    >"$E2E_OUT/weston.$$.log" 2>&1 &
E2E_PIDS+=($!)
e2e_wait_for "[ -S '$XDG_RUNTIME_DIR/wl-e2e' ]" || e2e_fail "weston did not start"

env -u DISPLAY WAYLAND_DISPLAY=wl-e2e "$PELMO_BIN/pelmo" >"$E2E_OUT/wayland.$$.log" 2>&1 &
pid=$!
E2E_PIDS+=($pid)
# The window's texts as a screen reader finds them, since no X tool sees a Wayland window.
e2e_wait_for 'grep -qx M <<<"$(e2e_texts pelmo Pelmo)"' || e2e_fail "no monitor window on Wayland"
# The free space of drive C reads "FREE" until its first answer, then the figure.
free=$(grep -A1 -x 'Free on C' <<<"$(e2e_texts pelmo Pelmo)" | tail -n 1)
grep -qxE 'FREE|[0-9.]+[BKMGT]' <<<"$free" || e2e_fail "the window shows no free space on Wayland: $free"
kill -0 "$pid" || e2e_fail "the monitor ended on Wayland"
cat "$E2E_OUT/wayland.$$.log"
[ "$(grep -c 'pelmo: on Wayland' "$E2E_OUT/wayland.$$.log")" = 1 ] ||
    e2e_fail "it did not say once what Wayland does not allow"
grep 'pelmo: on Wayland' "$E2E_OUT/wayland.$$.log" | grep -q 'stay on top' ||
    e2e_fail "the line does not name stay on top"
# No tray icon without a StatusNotifier host: Qt's XEmbed fallback would only warn.
! grep -q systemTrayWindowChanged "$E2E_OUT/wayland.$$.log" || e2e_fail "Qt warned of the tray"
kill "$pid"
wait "$pid" 2>/dev/null || true

WAYLAND_DISPLAY=wl-e2e "$PELMO_BIN/pelmo" >"$E2E_OUT/xwayland.$$.log" 2>&1 &
pid=$!
E2E_PIDS+=($pid)
w=$(e2e_await_ready pelmo)
e2e_click "$w" "${E2E_TOWER[T]}"
e2e_wait_for "xprop -id $w _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE" ||
    e2e_fail "on X the window does not stay on top"
kill "$pid"
wait "$pid" 2>/dev/null || true
! grep -q Wayland "$E2E_OUT/xwayland.$$.log" || e2e_fail "on X it spoke of Wayland"

e2e_pass
