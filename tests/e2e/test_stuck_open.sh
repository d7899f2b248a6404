#!/usr/bin/env bash
# Opening a file from the slot of a drive whose every call is held (a network mount whose
# server is gone): the file dialog comes up at once, away from that drive, and the monitor
# keeps answering. Needs /dev/fuse and a mount namespace of its own; skipped (exit 77) where
# the machine has none of these.
source "$(dirname "$0")/namespaces.sh"
e2e_need_fuse
e2e_private_mounts "$0" "$@"
source "$(dirname "$0")/lib.sh"
e2e_start

e2e_stuck_fuse stuck_open all

e2e_store Pelmo <<CONF
[Drives]
%200=E
[Drive%20Letters]
E=$E2E_FUSE
CONF

e2e_run pelmo
pid=$E2E_LAST_PID
w=$(e2e_await_ready pelmo)
kill -USR1 "$E2E_FUSE_PID" # from now on every call on the mount is held
calls=$(e2e_fuse_held)
e2e_wait_for "[ \$(e2e_fuse_held) -gt $calls ]" || e2e_fail "the drive was never asked"

# A left press on the drive's free space opens the file dialog.
xdotool mousemove --window "$w" 40 8 click 1
dialog=$(e2e_await_named '^Open$')
e2e_await_drawn "$dialog"
e2e_window_shot "$dialog" stuck-open-dialog
xdotool windowactivate --sync "$dialog" key Escape
e2e_wait_for "[ -z \"\$(xdotool search --onlyvisible --name '^Open\$' 2>/dev/null)\" ]" ||
    e2e_fail "the file dialog did not close"

# The monitor still answers: S opens Save Settings.
e2e_click "$w" "${E2E_TOWER[S]}"
e2e_await_named '^Save Settings$' >/dev/null

kill -TERM "$pid"
e2e_wait_for "! kill -0 $pid 2>/dev/null" || e2e_fail "SIGTERM did not end the program"
e2e_pass
