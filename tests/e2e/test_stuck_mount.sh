#!/usr/bin/env bash
# A drive whose statfs never returns (an overlay whose top layer is a FUSE file system that
# stopped answering) leaves the window responsive, lets the program end by Q and by SIGTERM,
# and never keeps a new copy from starting. Needs /dev/fuse and a mount namespace of its
# own; skipped (exit 77) where the machine has none of these. A user other than root gets a
# user namespace of its own, where the kernel allows one.
source "$(dirname "$0")/namespaces.sh"
e2e_need_fuse
e2e_private_mounts "$0" "$@"
source "$(dirname "$0")/lib.sh"
e2e_start

e2e_stuck_fuse stuck
low=$E2E_HOME/low merged=$E2E_HOME/merged
mkdir -p "$low" "$merged"
trap 'umount -l "$merged" "$E2E_FUSE" 2>/dev/null || true; e2e_cleanup' EXIT
mount -t overlay overlay -o "lowerdir=$E2E_FUSE:$low" "$merged" || e2e_skip "overlay mount refused here"
kill -USR1 "$E2E_FUSE_PID" # from now on statfs of the FUSE layer, and of the overlay, never returns

e2e_store Pelmo <<CONF
[Drives]
%200=E
[Drive%20Letters]
E=$merged
CONF

# Waits until the program's window is gone, which happens only when its last thread has ended.
ended() {
    e2e_wait_for "[ -z \"\$(e2e_window pelmo)\" ]" || e2e_fail "$1: the window stayed"
    wait "$2" 2>/dev/null || true
}

# Q, with the drive's call stuck in the kernel.
calls=$(e2e_fuse_held)
e2e_run pelmo
first=$E2E_LAST_PID
w=$(e2e_await_ready pelmo)
e2e_wait_for "[ \$(e2e_fuse_held) -gt $calls ]" || e2e_fail "the drive was never asked"
e2e_click "$w" "${E2E_TOWER[Q]}"
ended "after Q" "$first"

# A new copy starts although the old one's call is still stuck; SIGTERM ends it, and the
# output it was started with closes, for whoever waits on that.
calls=$(e2e_fuse_held)
"$PELMO_BIN/pelmo" > >(cat >/dev/null; touch "$E2E_HOME/output-closed") 2>&1 &
second=$!
E2E_PIDS+=($second)
e2e_await_ready pelmo >/dev/null
e2e_wait_for "[ \$(e2e_fuse_held) -gt $calls ]" || e2e_fail "the second copy never asked the drive"
kill -TERM "$second"
ended "after SIGTERM" "$second"
e2e_wait_for "[ -e '$E2E_HOME/output-closed' ]" || e2e_fail "the output stayed open"

calls=$(e2e_fuse_held)
e2e_run pelmo
e2e_await_ready pelmo >/dev/null
e2e_wait_for "[ \$(e2e_fuse_held) -gt $calls ]" || e2e_fail "the third copy never asked the drive"
kill -0 "$E2E_LAST_PID" || e2e_fail "a third copy did not keep running"
e2e_pass
