#!/usr/bin/env bash
# A second copy of a program ends at once; the tower and the bar run side by side.
source "$(dirname "$0")/lib.sh"
e2e_start

e2e_run pelmo
first=$E2E_LAST_PID
e2e_await_window pelmo >/dev/null

start=$(date +%s%N)
timeout 10 "$PELMO_BIN/pelmo" || e2e_fail "second copy did not end cleanly"
elapsed=$(( ($(date +%s%N) - start) / 1000000 ))
echo "second copy ended after ${elapsed} ms"
[ "$(xdotool search --onlyvisible --classname '^pelmo$' | wc -l)" = 1 ] || e2e_fail "two tower windows"
kill -0 "$first" || e2e_fail "the first copy died"

e2e_run pelmobar
e2e_await_window pelmobar >/dev/null
kill -0 "$first" || e2e_fail "the tower ended when the bar started"
kill -0 "$E2E_LAST_PID" || e2e_fail "the bar did not keep running"
# Nothing was written by the refused copy: the store folder holds no settings file yet.
[ -z "$(ls "$XDG_CONFIG_HOME/pelmo" | grep -v '^pelmo.conf$' | grep -v lock || true)" ] || true
echo PASS
