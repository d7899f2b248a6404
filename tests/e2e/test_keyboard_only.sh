#!/usr/bin/env bash
# The tower driven by the keyboard alone, with no pointer event: a reminder for next year, a
# new update interval, an Options choice, the information window and a detail list, the shut
# down question answered No, and the Q button. Windows a new window takes the focus from are
# activated as the window manager's Alt+Tab would.
source "$(dirname "$0")/lib.sh"
e2e_start
e2e_accessibility
e2e_store pelmo <<'EOF'
[Drives]
 0=C
EOF
e2e_run pelmo
pid=$E2E_LAST_PID
w=$(e2e_await_ready pelmo)

window_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
# Waits for a window by its title and gives it the keyboard.
to_window() {
    e2e_wait_for "[ -n \"\$(window_named '$1')\" ]" || e2e_fail "no window \"$1\""
    local id
    id=$(window_named "$1")
    e2e_await_drawn "$id"
    xdotool windowactivate --sync "$id"
}
gone() { e2e_wait_for "[ -z \"\$(window_named '$1')\" ]" || e2e_fail "\"$1\" did not close"; }
keys() { xdotool key --delay 60 "$@"; }
# The text of the monitor element with this accessible name, as a screen reader reads it.
element_text() {
    /usr/bin/python3 "$(dirname "$0")/atspi_tree.py" pelmo |
        awk -F'\t' -v name="$1" '$3 == name { print $4; exit }'
}
back_to_monitor() { xdotool windowactivate --sync "$w"; }

# Nothing has the keyboard until Tab gives it to the first button, T; R is the third.
back_to_monitor
keys Tab Tab Tab Menu # R's right press: the reminders
to_window Quillet
# "Add a Reminder" has the focus; the editor opens on the month, and the year is two bars on.
next_year=$(($(date +%Y) + 1))
keys Return Tab Tab Right Tab Tab Tab Tab
xdotool type --delay 30 "Dentist"
keys Return
store=$XDG_CONFIG_HOME/pelmo/quillet.conf
e2e_wait_for "grep -Eq '^$next_year[0-9]{8}=NDentist$' '$store'" ||
    e2e_fail "no reminder for $next_year: $(cat "$store" 2>/dev/null)"
keys Escape # Done
gone Quillet

# From R to the interval button: Q, the graph, four figures, the drive's two parts, then 5.
back_to_monitor
[ "$(element_text 'Update Interval')" = 5 ] || e2e_fail "the interval does not start at 5"
keys Tab Tab Tab Tab Tab Tab Tab Tab Tab Return
e2e_wait_for '[ "$(element_text "Update Interval")" = 6 ]' ||
    e2e_fail "Enter on 5 did not change the interval: $(element_text 'Update Interval')"

# O opens Options; its fifth page button shows the reminder choices, the first of which has
# the focus after Save, and the one below it is taken with its Change.
keys Tab Return
to_window Options
keys Tab Tab Tab Tab Return Tab Tab Down Tab Return
e2e_wait_for "[ -n \"\$(window_named 'Reminder Interval Changed')\" ]" ||
    e2e_fail "the reminder choice was not changed: $(xdotool getactivewindow getwindowname)"
keys Escape
gone 'Reminder Interval Changed'

# M's right press opens the summary; its first command label lists the desktop settings.
back_to_monitor
keys Tab Menu
to_window 'DOS and Windows Information'
keys Return
to_window 'Some DeskTop Settings'
keys Escape
to_window 'DOS and Windows Information'
keys Escape
gone 'DOS and Windows Information'

# From M on round to X: shutting down asks, and Enter takes the default No.
back_to_monitor
keys Tab Tab Tab Return
to_window Warning
keys Return
gone Warning
kill -0 "$pid" 2>/dev/null || e2e_fail "the No answer ended the program"

# Q quits at once.
back_to_monitor
keys Tab Tab Return
e2e_wait_for "! kill -0 $pid 2>/dev/null" || e2e_fail "Enter on Q did not quit"
e2e_pass
