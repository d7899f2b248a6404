#!/usr/bin/env bash
# The settings folder and StartUp entries on a mount that stopped answering (every call held,
# as on a home whose server is gone): Save Settings fails with its reason, the StartUp list
# shows the other entries, and SIGTERM ends the program. A copy started while the mount is
# held says it runs on its defaults, and its Save Settings asks first. Needs /dev/fuse and a
# mount namespace of its own; skipped (exit 77) where the machine has none of these.
source "$(dirname "$0")/namespaces.sh"
e2e_need_fuse
e2e_private_mounts "$0" "$@"
source "$(dirname "$0")/lib.sh"
e2e_start
e2e_accessibility

e2e_stuck_fuse stuck_settings all
fuse=$E2E_FUSE

# The settings folder is on the mount. The StartUp folder holds a good entry, one linked to a
# file on the mount and one linked to a named pipe.
rmdir "$XDG_CONFIG_HOME/pelmo"
ln -s "$fuse/pelmo" "$XDG_CONFIG_HOME/pelmo"
autostart=$XDG_CONFIG_HOME/autostart
mkdir -p "$autostart"
printf '[Desktop Entry]\nType=Application\nName=Clock\nExec=clock\n' >"$autostart/clock.desktop"
ln -s "$fuse/away.desktop" "$autostart/away.desktop"
mkfifo "$E2E_HOME/pipe"
ln -s "$E2E_HOME/pipe" "$autostart/pipe.desktop"

e2e_run pelmo
pid=$E2E_LAST_PID
w=$(e2e_await_ready pelmo)
kill -USR1 "$E2E_FUSE_PID" # from now on every call on the mount is held

window_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
await_named() {
    e2e_wait_for "[ -n \"\$(window_named '$1')\" ]" || e2e_fail "no window \"$1\""
    window_named "$1"
}

# S, then Yes: the save fails and says why, and the window goes on answering.
e2e_click "$w" "${E2E_TOWER[S]}"
s=$(await_named 'Save Settings')
xdotool mousemove --window "$s" 60 248 click 1
error=$(await_named error)
e2e_await_drawn "$error"
texts=$(e2e_texts pelmo error) || e2e_fail "the message's texts cannot be read"
grep -qF "Problem" <<<"$texts" || e2e_fail "the message does not say the save failed: $texts"
grep -qF "does not answer" <<<"$texts" || e2e_fail "the message gives no reason: $texts"
[ "$(e2e_fuse_held)" -gt 0 ] || e2e_fail "the settings folder was never asked"
xdotool windowactivate --sync "$error" key Return
e2e_wait_for "[ -z \"\$(window_named error)\" ]" || e2e_fail "the message did not close"

# The StartUp list, from the summary a right press on M opens: the good entry is listed.
xdotool mousemove --window "$w" 40 40 click 3
f=$(await_named "DOS and Windows Information")
xdotool mousemove --window "$f" 36 308 click 1
l=$(await_named "Programs Loading At StartUp")
e2e_await_drawn "$l"
# Read whole, then searched: grep -q ending the pipe early fails the reader under pipefail.
texts=$(e2e_await_texts pelmo 'Programs Loading At StartUp' Clock) ||
    e2e_fail "the StartUp list lost its good entry: $(e2e_texts pelmo 'Programs Loading At StartUp')"
# A row is read with its columns.
grep -q "^Program Name: Clock, " <<<"$texts" || e2e_fail "the StartUp list lost its good entry: $texts"
xdotool mousemove --window "$l" 200 228 click 1
await_named "DOS and Windows Information" >/dev/null

# SIGTERM ends it, with the calls on the mount still held.
kill -TERM "$pid"
e2e_wait_for "! kill -0 $pid 2>/dev/null" || e2e_fail "SIGTERM did not end the program"

# The message box titled as the tower is: the one wider than the tower.
message_box() {
    xdotool search --onlyvisible --name '^Pelmo$' | while read -r id; do
        [ "$(xwininfo -id "$id" | awk '/Width:/ { print $2 }')" -gt 200 ] && echo "$id"
    done | head -n 1
}

# A new start while the mount is held: the window comes up on its defaults and says why,
# and Save Settings asks before writing those defaults over the stored ones.
e2e_run pelmo
pid=$E2E_LAST_PID
texts=$(e2e_await_texts pelmo Pelmo "could not be read") ||
    e2e_fail "no word that the settings were not read: $(e2e_texts pelmo Pelmo)"
grep -qF "does not answer" <<<"$texts" || e2e_fail "the notice gives no reason: $texts"
grep -qF "default settings" <<<"$texts" || e2e_fail "the notice does not say what goes on: $texts"
e2e_await_ready pelmo >/dev/null
notice=$(message_box)
[ -n "$notice" ] || e2e_fail "the notice is not on the screen"
e2e_window_shot "$notice" stuck-start-notice
xdotool windowactivate --sync "$notice" key Return
e2e_wait_for "! xwininfo -id $notice >/dev/null 2>&1" || e2e_fail "the notice did not close"

# S, then Yes: the save asks first; Return closes the question.
w=$(e2e_await_ready pelmo)
e2e_click "$w" "${E2E_TOWER[S]}"
s=$(e2e_await_named '^Save Settings$')
e2e_await_drawn "$s"
xdotool mousemove --window "$s" 60 248 click 1
texts=$(e2e_await_texts pelmo Pelmo "Save anyway?") || e2e_fail "the save did not ask first"
asked=$(message_box)
[ -n "$asked" ] || e2e_fail "the question is not on the screen"
e2e_window_shot "$asked" stuck-start-question
xdotool windowactivate --sync "$asked" key Return
e2e_wait_for "! xwininfo -id $asked >/dev/null 2>&1" || e2e_fail "the question did not close"

kill -TERM "$pid"
e2e_wait_for "! kill -0 $pid 2>/dev/null" || e2e_fail "SIGTERM did not end the second copy"
e2e_pass
