#!/usr/bin/env bash
# A second copy of a program ends at once; the tower and the bar run side by side.
source "$(dirname "$0")/lib.sh"
e2e_start

e2e_run pelmo
first=$E2E_LAST_PID
e2e_await_window pelmo >/dev/null

store_before=$(cd "$XDG_CONFIG_HOME/pelmo" && ls -l --time-style=full-iso && cat ./*.conf)
start=$(date +%s%N)
timeout 10 "$PELMO_BIN/pelmo" || e2e_fail "second copy did not end cleanly"
elapsed=$(( ($(date +%s%N) - start) / 1000000 ))
echo "second copy ended after ${elapsed} ms"
[ "$(e2e_windows_of pelmo | grep -c ' window$')" = 1 ] || e2e_fail "two tower windows"
kill -0 "$first" || e2e_fail "the first copy died"
store_after=$(cd "$XDG_CONFIG_HOME/pelmo" && ls -l --time-style=full-iso && cat ./*.conf)
[ "$store_before" = "$store_after" ] || e2e_fail "the refused copy wrote to the store"

e2e_run pelmobar
e2e_await_window pelmobar >/dev/null
kill -0 "$first" || e2e_fail "the tower ended when the bar started"
kill -0 "$E2E_LAST_PID" || e2e_fail "the bar did not keep running"
e2e_pass
