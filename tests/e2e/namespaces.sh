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
