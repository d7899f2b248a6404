#!/usr/bin/env bash
# For tests that mount file systems: sourced first, before lib.sh. e2e_private_mounts runs the
# test again in a mount namespace of its own (and a user namespace for a user other than root),
# so nothing it mounts is seen outside; a test exits 77 (skipped) where the machine allows none.
e2e_skip() { echo "SKIP: $*"; exit 77; }

e2e_need_fuse() {
    [ -c /dev/fuse ] || e2e_skip "no /dev/fuse on this machine"
    [ -r /dev/fuse ] && [ -w /dev/fuse ] || e2e_skip "/dev/fuse cannot be opened by $(id -un)"
}

# e2e_private_mounts "$0" "$@": returns only in the copy that runs in the namespace.
e2e_private_mounts() {
    [ -z "${E2E_PRIVATE_MOUNTS:-}" ] || return 0
    local namespace=(unshare -m --propagation private)
    [ "$(id -u)" = 0 ] || namespace=(unshare -Urm --propagation private)
    "${namespace[@]}" true 2>/dev/null || e2e_skip "no private mount namespace allowed for $(id -un)"
    E2E_PRIVATE_MOUNTS=1 exec "${namespace[@]}" bash "$@"
}
