#!/usr/bin/env bash
# The information window of the running tower shows this machine's own facts: its host name,
# kernel release, memory total and process count. Each detail list and the drive report
# open from it and from the drive letter, and close again.
source "$(dirname "$0")/namespaces.sh"
e2e_private_processes "$0" "$@"
source "$(dirname "$0")/lib.sh"
e2e_start
e2e_accessibility
# Processes of other tests come and go by hundreds, so the count is read in a PID namespace
# of the test's own, where sleepers make a count no fixed figure matches by chance. The
# shown count is held against the fewest and the most seen from the start to the reading,
# give or take the test's own short-lived commands.
if [ -n "${E2E_PRIVATE_PROCESSES:-}" ]; then
    for _ in $(seq 41); do
        sleep 600 &
        E2E_PIDS+=($!)
    done
fi
count_procs() { ls /proc | grep -c '^[0-9]\+$'; }
procs_seen=$(count_procs)
e2e_run pelmo
w=$(e2e_await_ready pelmo)

# Titles are matched as regular expressions.
window_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
await_named() {
    e2e_wait_for "[ -n \"\$(window_named '$1')\" ]" || e2e_fail "no window \"$1\""
    window_named "$1"
}
gone() { e2e_wait_for "[ -z \"\$(window_named '$1')\" ]" || e2e_fail "\"$1\" did not close"; }
within() { # value reference percent
    awk -v v="$1" -v r="$2" -v p="$3" 'BEGIN { d = v - r; if (d < 0) d = -d; exit !(r > 0 && d * 100 <= r * p) }'
}

# The right press on M opens the summary.
procs_seen="$procs_seen $(count_procs)"
xdotool mousemove --window "$w" 40 40 click 3
f=$(await_named "DOS and Windows Information")
e2e_await_drawn "$f"
e2e_window_shot "$f" info-summary
texts=$(e2e_await_texts pelmo "DOS and Windows Information" "Processes Running") ||
    e2e_fail "the summary's texts cannot be read: $(e2e_texts pelmo "DOS and Windows Information")"
echo "$texts" >"$E2E_OUT/info-summary.txt"
grep -qFx "$(hostname)" <<<"$texts" || e2e_fail "no host name $(hostname)"
grep -qF "$(uname -r)" <<<"$texts" || e2e_fail "no kernel release $(uname -r)"
shown_kb=$(grep -E '^[0-9,]+K$' <<<"$texts" | tr -d ,K | sort -n | tail -n 1)
real_kb=$(awk '/^MemTotal:/ { print $2 }' /proc/meminfo)
within "$shown_kb" "$real_kb" 1 || e2e_fail "memory total $shown_kb K against $real_kb K"
shown_procs=$(sed -n 's/^\([0-9]\+\)  Processes Running.*/\1/p' <<<"$texts")
procs_seen="$procs_seen $(count_procs)"
[ -z "${E2E_PRIVATE_PROCESSES:-}" ] ||
    awk -v v="${shown_procs:-0}" -v seen="$procs_seen" 'BEGIN {
        n = split(seen, c, " "); lo = c[1]; hi = c[1]
        for (i = 2; i <= n; i++) { if (c[i] < lo) lo = c[i]; if (c[i] > hi) hi = c[i] }
        exit !(v >= lo - 5 && v <= hi + 5) }' ||
    e2e_fail "$shown_procs processes against $procs_seen seen meanwhile"

# Each list command hides the summary, shows its list, and closing the list brings it back.
open_list() { # x y title screenshot close-y
    xdotool mousemove --window "$f" "$1" "$2" click 1
    local l
    l=$(await_named "$3")
    e2e_await_drawn "$l"
    e2e_wait_for "[ -z \"\$(window_named 'DOS and Windows Information')\" ]" ||
        e2e_fail "the summary stayed with \"$3\""
    e2e_window_shot "$l" "$4"
    xdotool mousemove --window "$l" 200 "$5" click 1
    gone "$3"
    f=$(await_named "DOS and Windows Information")
    e2e_await_drawn "$f"
}
open_list 36 284 "Memory Usage Info" info-memory 404
open_list 80 328 "Running Processes" info-processes 228
open_list 36 308 "Programs Loading At StartUp" info-startup 228
open_list 80 72 "Some DeskTop Settings" info-desktop 228
open_list 80 344 "Disk Drive Info \(Click Letter for Details\)" info-drives 228

# A drive's row lists its report beside it, every row's label in view.
xdotool mousemove --window "$f" 80 344 click 1
l=$(await_named "Disk Drive Info \(Click Letter for Details\)")
e2e_await_drawn "$l"
xdotool mousemove --window "$l" 40 32 click 1
e2e_wait_for "grep -q 'File System\$' <<<\"\$(e2e_texts pelmo 'Disk Drive Info (Click Letter for Details)')\"" ||
    e2e_fail "a click on drive C listed no report"
e2e_window_shot "$l" info-drive-report
xdotool mousemove --window "$l" 200 228 click 1
gone "Disk Drive Info \(Click Letter for Details\)"
f=$(await_named "DOS and Windows Information")
e2e_await_drawn "$f"

# The keyboard state is a message over the summary.
xdotool mousemove --window "$f" 80 88 click 1
k=$(await_named "KeyBoard")
e2e_await_drawn "$k"
e2e_screenshot info-keyboard
xdotool windowactivate --sync "$k" key Return
gone "KeyBoard"

# The close button ends the summary; a drive letter shows its report.
xdotool mousemove --window "$f" 250 390 click 1
gone "DOS and Windows Information"
xdotool mousemove --window "$w" 8 8 click 1
r=$(await_named 'Drive C:\\')
e2e_await_drawn "$r"
e2e_screenshot drive-report
xdotool windowactivate --sync "$r" key Return
gone 'Drive C:\\'
e2e_pass
