#!/usr/bin/env bash
# Options and Save Settings on the real desktop: the update interval and the memory figure
# changed in Options and saved are there after the tower starts again; a right press on the
# time opens its pop-up, and its font dialog changes the time's font on screen.
source "$(dirname "$0")/lib.sh"
e2e_start
conf=$XDG_CONFIG_HOME/pelmo/pelmo.conf
e2e_run pelmo
pid=$E2E_LAST_PID
w=$(e2e_await_ready pelmo)
click() { xdotool mousemove --window "$1" "$2" "$3" click "${4:-1}"; }
named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
# Waits for a window by its title until the window manager has placed it and it is drawn, so
# a click lands where its layout puts things.
await_named() {
    e2e_wait_for "[ -n \"\$(named '$1')\" ]" || e2e_fail "no window \"$1\""
    e2e_await_drawn "$(named "$1")"
    named "$1"
}

# O opens Options; page 1: 30 seconds and "Used Memory %", each with its Change.
click "$w" 24 40
o=$(await_named Options)
click "$o" 70 15
e2e_window_shot "$o" options-page1
click "$o" 96 88
click "$o" 224 100
click "$o" 20 208
click "$o" 224 218
e2e_window_shot "$o" options-changed
# Save opens Save Settings and closes Options; Yes writes the store.
click "$o" 264 15
s=$(await_named 'Save Settings')
e2e_window_shot "$s" save-settings
click "$s" 60 248
e2e_wait_for "grep -q '^Timer=30000' '$conf'" || e2e_fail "the interval was not saved"
# Each setting is its own write: the save may still be going on.
e2e_wait_for "grep -q '^MEM=\" 2\"' '$conf'" ||
    e2e_fail "the memory figure was not saved: $(grep MEM "$conf")"

# Again with a fresh store file: what the new tower saves is what it started with.
kill "$pid"
e2e_wait_for "! kill -0 $pid 2>/dev/null" || e2e_fail "the tower did not end"
rm "$conf"
printf '[Options]\nTimer=30000\n[Toggles]\nMEM=" 2"\n' >"$conf"
e2e_run pelmo
w=$(e2e_await_ready pelmo)
click "$w" 56 40 # S
s=$(await_named 'Save Settings')
click "$s" 60 248
e2e_wait_for "grep -q '^Caption=' '$conf'" || e2e_fail "the second save wrote nothing"
e2e_wait_for "grep -q '^Timer=30000' '$conf'" || e2e_fail "the interval was lost on restart"
e2e_wait_for "grep -q '^MEM=\" 2\"' '$conf'" || e2e_fail "the memory figure was lost on restart"

# A right press on the time: the pop-up with its four commands; Change Font opens the dialog.
time_shot() { import -window "$w" -crop 65x17+96+0 +repage "$E2E_OUT/$1.png"; }
time_shot time-before
click "$w" 128 8 3
p=$(await_named Properties)
e2e_window_shot "$p" properties-time
click "$p" 120 12
f=$(await_named 'Select Font')
# Smaller: the size field, then OK.
xdotool windowactivate --sync "$f" key alt+s ctrl+a type --delay 50 "6"
xdotool key Return
e2e_wait_for "[ -z \"\$(named 'Select Font')\" ]" || e2e_fail "the font dialog stayed"
time_changed() {
    time_shot time-after
    [ "$(compare -metric AE "$E2E_OUT/time-before.png" "$E2E_OUT/time-after.png" null: 2>&1 || true)" != 0 ]
}
e2e_wait_for time_changed || e2e_fail "the time's font did not change on screen"
e2e_window_shot "$w" time-font-changed

# A drive letter's font dialog offers no effects, and still shows its sample.
click "$w" 8 8 3
p=$(await_named Properties)
click "$p" 120 12
f=$(await_named 'Select Font')
e2e_await_drawn "$f"
e2e_window_shot "$f" font-drive-letter
xdotool windowactivate --sync "$f" key Escape
e2e_wait_for "[ -z \"\$(named 'Select Font')\" ]" || e2e_fail "the drive letter's font dialog stayed"
e2e_pass
