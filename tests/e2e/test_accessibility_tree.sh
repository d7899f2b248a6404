#!/usr/bin/env bash
# What a screen reader finds over a real accessibility bus. The monitor window: every shown
# element in the reading order with its role and name, none of the hidden drive slots, and
# none of the buttons once they are hidden; the time as the window shows it, the graph's
# reading as its value, a change told once and only by the figure that changed. Then each window its elements' actions open: the reminder editor's
# bars, the Options lists and frames, the summary's values, a detail list's rows with their
# columns, a message with its text, Use Features, Save Settings and the properties pop-up.
source "$(dirname "$0")/lib.sh"
e2e_start
e2e_accessibility
e2e_store pelmo <<'EOF'
[Drives]
 0=C
[Options]
Graph=0
Timer=1000
EOF
e2e_store pelmobar <<'EOF'
[Form]
Hidden=1
EOF
here=$(dirname "$0")
tree() { /usr/bin/python3 "$here/atspi_tree.py" "$@"; }
# Presses as soon as the object shows: a press before it (a page still coming) finds nothing.
press() {
    local args
    printf -v args '%q ' "$@"
    e2e_wait_for "/usr/bin/python3 '$here/atspi_press.py' $args" || e2e_fail "cannot press: $*"
}
# The line of the tree for this role and name: "ROLE NAME" fields of the tab-separated lines.
line_of() { awk -F'\t' -v role="$2" -v name="$3" '$2 == role && $3 == name' <<<"$1" | head -n 1; }
field() { cut -f"$1" <<<"$2"; }
has() { [ -n "$(line_of "$1" "$2" "$3")" ] || e2e_fail "no $2 \"$3\" in $4: $1"; }
await_tree() { # program title role name
    e2e_wait_for "[ -n \"\$(line_of \"\$(tree '$1' '$2')\" '$3' '$4')\" ]" ||
        e2e_fail "no $3 \"$4\" in \"$2\": $(tree "$1" "$2" || true)"
    tree "$1" "$2"
}
window_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
gone() { e2e_wait_for "[ -z \"\$(window_named '$1')\" ]" || e2e_fail "\"$1\" did not close"; }

e2e_run pelmo
e2e_await_ready pelmo >/dev/null
t=$(await_tree pelmo Pelmo 'push button' 'Drive C')
shown=$(awk -F'\t' '$1 > 0 { print $2 ":" $3 }' <<<"$t" | paste -sd'|')
want='panel:First Button Row|push button:Stay on Top|push button:Shut Down|push button:Restart'
want+='|push button:Quit|progress bar:Graph|label:Time|label:Date|label:Memory|label:Processes'
want+='|push button:Drive C|label:Free on C|panel:Second Button Row|push button:Update Interval'
want+='|push button:Options|push button:More Features|push button:Save Settings'
[ "$shown" = "$want" ] || e2e_fail "the monitor window reads: $shown"

# The time figure says what the window shows ("9:05 A"), its hint is its description.
time_now() { date +'%-l:%M %p' | cut -c1-7 | sed 's/M$//'; }
e2e_wait_for '[ "$(field 4 "$(line_of "$(tree pelmo Pelmo)" label Time)")" = "$(time_now)" ]' ||
    e2e_fail "the time reads $(line_of "$(tree pelmo Pelmo)" label Time), not $(time_now)"
time_line=$(line_of "$(tree pelmo Pelmo)" label Time)
[[ $(field 6 "$time_line") == "The Time is $(field 4 "$time_line")M. Left=Windows Run Time"* ]] ||
    e2e_fail "the time's description: $time_line"
# The graph shows free resources ("FSR" until the first reading, then " 98%"): its value is
# the percent its caption shows.
e2e_wait_for '[[ $(field 4 "$(line_of "$(tree pelmo Pelmo)" "progress bar" Graph)") == *% ]]' ||
    e2e_fail "the graph shows no reading: $(line_of "$(tree pelmo Pelmo)" 'progress bar' Graph)"
graph=$(line_of "$(tree pelmo Pelmo)" 'progress bar' Graph)
percent=$(field 4 "$graph" | tr -d ' %')
[ "$(field 5 "$graph")" = "$percent" ] || e2e_fail "the graph's value is not its reading: $graph"
[[ $(field 6 "$graph") == "Free Resources $percent%. "* ]] || e2e_fail "the graph's description: $graph"

# The reminders, from R's right press: the editor's bars are named and read as their boxes.
press pelmo Pelmo Restart ShowMenu
press pelmo Quillet 'Add a Reminder'
t=$(await_tree pelmo Quillet 'scroll bar' Hour)
year=$(line_of "$t" 'scroll bar' Year)
[ "$(field 5 "$year")" = "$(date +%Y)" ] || e2e_fail "the year bar: $year"
hour=$(line_of "$t" 'scroll bar' Hour)
[ "$(field 6 "$hour")" = "$(field 4 "$(line_of "$t" text Hour)")" ] || e2e_fail "the hour: $hour"
for name in Month Day Minute; do has "$t" 'scroll bar' "$name" Quillet; done
has "$t" text 'Full Description for Reminder' Quillet
press pelmo Quillet Cancel
press pelmo Quillet Done
gone Quillet

press pelmo Pelmo Options Press
t=$(await_tree pelmo Options list 'Local Drives')
for frame in Update-Seconds 'Memory Display' 'Reminder Settings'; do has "$t" panel "$frame" Options; done
press pelmo Options 'Close This Window'
gone Options

press pelmo Pelmo 'More Features' ShowMenu
t=$(await_tree pelmo 'DOS and Windows Information' 'push button' 'Running Processes')
host=$(line_of "$t" label 'Computer Name')
[ "$(field 4 "$host")" = "$(hostname)" ] || e2e_fail "the computer's name reads: $host"
[ -z "$(line_of "$t" label 'User')" ] || e2e_fail "a caption is read apart from its value: $t"
press pelmo 'DOS and Windows Information' 'Running Processes'
t=$(await_tree pelmo 'Running Processes' list 'Process Name')
grep -qP '^\d+\tlist item\tProcess Name: [^\t]+, Path of Program: /' <<<"$t" ||
    e2e_fail "the processes' rows are not read with their folders: $t"
press pelmo 'Running Processes' 'Click to Close This Window'
await_tree pelmo 'DOS and Windows Information' 'push button' Keyboard >/dev/null
press pelmo 'DOS and Windows Information' Keyboard
t=$(await_tree pelmo KeyBoard 'push button' OK)
awk -F'\t' '$1 == 0 && $2 == "alert"' <<<"$t" | grep -q . || e2e_fail "the message is no alert: $t"
grep -qP '^\d+\tlabel\tCaps Lock is +O' <<<"$t" || e2e_fail "the message's text is not read: $t"
press pelmo KeyBoard OK
gone KeyBoard
press pelmo 'DOS and Windows Information' 'Click To Close This Window'
gone 'DOS and Windows Information'

press pelmo Pelmo 'More Features' Press
t=$(await_tree pelmo 'Use Features' 'push button' 'Close This Window')
has "$t" 'push button' 'Open More Info Window' 'Use Features'
press pelmo 'Use Features' 'Close This Window'
press pelmo Pelmo 'Save Settings' Press
t=$(await_tree pelmo 'Save Settings' 'push button' 'No')
[ "$(field 7 "$(line_of "$t" label 'Go To Web Site')")" = focusable ] ||
    e2e_fail "the web link takes no focus: $t"
press pelmo 'Save Settings' No
press pelmo Pelmo Date ShowMenu
t=$(await_tree pelmo Properties 'push button' 'Set Date')
has "$t" 'push button' 'Change Font' Properties

# A figure tells the bus of its change, once, and only when it changed: with the stopwatch
# running the time changes every second, the date not at all.
changes=$E2E_OUT/.changes.$$
/usr/bin/python3 "$here/atspi_changes.py" pelmo Time 3 >"$changes" &
listener=$!
e2e_wait_for "grep -q listening '$changes'" || e2e_fail "no listener on the bus"
press pelmo Pelmo Time ShowMenu
press pelmo Properties 'Use Timer'
wait "$listener"
told=$(awk -F'\t' '$1 == "Time" && $2 ~ /insert$/ { print $3 }' "$changes")
[ "$(wc -l <<<"$told")" -ge 3 ] || e2e_fail "the stopwatch's changes were not told: $(cat "$changes")"
[ "$(sort -u <<<"$told" | wc -l)" = "$(wc -l <<<"$told")" ] ||
    e2e_fail "a time was told more than once: $told"
! grep -qP '^(Date|Memory)\t' "$changes" || e2e_fail "figures that stood still told of changes: $(cat "$changes")"
kill "$E2E_LAST_PID"

# The bar with its buttons hidden: neither they nor their rows are read.
e2e_run pelmobar
e2e_await_ready pelmobar >/dev/null
t=$(await_tree pelmobar Pelmo 'push button' 'Drive C')
! grep -qP '\t(Stay on Top|Save Settings|First Button Row|Second Button Row)\t' <<<"$t" ||
    e2e_fail "hidden buttons are read: $t"
has "$t" label Time pelmobar
e2e_pass
