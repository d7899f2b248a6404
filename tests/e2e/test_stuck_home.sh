#!/usr/bin/env bash
# A start with one of its folders (or the X authority file) on a mount that stopped answering
# (every call held, as on a home whose server is gone) ends with one line naming the folder and
# exit code 1, instead of hanging in the kernel before any window. Each variable in turn, the
# tower and the bar taking turns. Needs /dev/fuse and a mount namespace of its own; skipped
# (exit 77) where the machine has none of these.
source "$(dirname "$0")/namespaces.sh"
e2e_need_fuse
e2e_private_mounts "$0" "$@"
source "$(dirname "$0")/lib.sh"
e2e_start

e2e_stuck_fuse stuck_home all
kill -USR1 "$E2E_FUSE_PID" # from now on every call on the mount is held

# Each variable names the mount, or with a file name the file on it.
while read -r variable program file; do
    calls=$(e2e_fuse_held)
    err=$E2E_OUT/stuck_home_$variable.$$.log
    start=$SECONDS
    env "$variable=$E2E_FUSE${file:+/$file}" "$PELMO_BIN/$program" >/dev/null 2>"$err" &
    pid=$!
    E2E_PIDS+=("$pid")
    e2e_wait_for "! kill -0 $pid" || e2e_fail "$variable: $program hangs"
    code=0
    wait "$pid" || code=$?
    out=$(cat "$err")
    echo "$variable: $program ended with $code after $((SECONDS - start)) s, said: $out"
    [ "$code" = 1 ] || e2e_fail "$variable: exit code $code"
    [ "$(wc -l <"$err")" = 1 ] || e2e_fail "$variable: not one line"
    [[ $out == "$program: "*"\"$E2E_FUSE\" ($variable"* ]] ||
        e2e_fail "$variable: the line does not name the folder"
    [ "$(e2e_fuse_held)" -gt "$calls" ] || e2e_fail "$variable: the folder was never asked"
done <<'CASES'
HOME pelmo
XDG_CONFIG_HOME pelmobar
XDG_CACHE_HOME pelmo
XDG_DATA_HOME pelmobar
XDG_RUNTIME_DIR pelmo
TMPDIR pelmobar
XAUTHORITY pelmo Xauthority
CASES
e2e_pass
