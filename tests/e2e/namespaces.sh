#!/usr/bin/env bash
# For tests that need a namespace of their own: sourced first, before lib.sh. Each function
# runs the test again inside the namespace (and a user namespace for a user other than root)
# and returns only in that copy.
e2e_skip() { echo "SKIP: $*"; exit 77; }

e2e_need_fuse() {
    [ -c /dev/fuse ] || e2e_skip "no /dev/fuse on this machine"
    [ -r /dev/fuse ] && [ -w /dev/fuse ] || e2e_skip "/dev/fuse cannot be opened by $(id -un)"
}

e2e_namespace() { # variable unshare-options...
    local variable=$1
    shift
    local namespace=(unshare "$@")
    [ "$(id -u)" = 0 ] || namespace=(unshare -Ur "$@")
    "${namespace[@]}" true 2>/dev/null || return 1
    export "$variable=1"
    exec "${namespace[@]}" bash "${E2E_SCRIPT[@]}"
}

# e2e_private_mounts "$0" "$@": nothing the test mounts is seen outside; a test exits 77
# (skipped) where the machine allows no mount namespace.
e2e_private_mounts() {
    [ -z "${E2E_PRIVATE_MOUNTS:-}" ] || return 0
    E2E_SCRIPT=("$@")
    e2e_namespace E2E_PRIVATE_MOUNTS -m --propagation private ||
        e2e_skip "no private mount namespace allowed for $(id -un)"
}

# e2e_private_processes "$0" "$@": the test sees, in its own /proc, only the processes it
# starts, so a count it reads stays put while other tests come and go. Where the machine
# allows no PID namespace it goes on outside one, with E2E_PRIVATE_PROCESSES unset.
e2e_private_processes() {
    [ -z "${E2E_PRIVATE_PROCESSES:-}" ] || return 0
    E2E_SCRIPT=("$@")
    e2e_namespace E2E_PRIVATE_PROCESSES -p -f -m --propagation private --mount-proc ||
        echo "no PID namespace allowed for $(id -un): process counts are not checked"
}

# After lib.sh: e2e_stuck_fuse NAME [all] mounts a FUSE file system at $E2E_FUSE whose statfs
# (with "all", every call) is held from the moment the test sends SIGUSR1 to $E2E_FUSE_PID,
# and unmounts it when the test ends; e2e_fuse_held counts the calls held so far. The test is
# skipped where no FUSE mount can be made.
e2e_stuck_fuse() {
    E2E_FUSE=$E2E_HOME/fuse
    E2E_FUSE_LOG=$E2E_OUT/$1_fuse.log
    mkdir -p "$E2E_FUSE"
    trap 'umount -l "$E2E_FUSE" 2>/dev/null || true; e2e_cleanup' EXIT
    # Emptied first: the server empties it only once it runs, and the wait below must not take
    # the word of an earlier run's server.
    : >"$E2E_FUSE_LOG"
    "$PELMO_BIN/tests/stuck_fuse" "$E2E_FUSE" ${2:+"$2"} >"$E2E_FUSE_LOG" 2>&1 &
    E2E_FUSE_PID=$!
    E2E_PIDS+=("$E2E_FUSE_PID")
    e2e_wait_for "grep -q mounted '$E2E_FUSE_LOG'" || e2e_skip "FUSE mount refused here"
}

e2e_fuse_held() { grep -c held "$E2E_FUSE_LOG" || true; }
