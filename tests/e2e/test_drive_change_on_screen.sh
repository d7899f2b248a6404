#!/usr/bin/env bash
# A drive change that makes the tower taller keeps the whole window, with the title bar the
# window manager adds, on the screen. The second drive is a RAM disk mounted in a mount
# namespace of the test's own; skipped (exit 77) where the machine allows none.
source "$(dirname "$0")/namespaces.sh"
e2e_private_mounts "$0" "$@"
source "$(dirname "$0")/lib.sh"
e2e_start
disk=$E2E_HOME/disk
mkdir -p "$disk"
mount -t tmpfs pelmo-e2e-disk "$disk" || e2e_skip "tmpfs mount refused here"
trap 'umount -l "$disk" 2>/dev/null || true; e2e_cleanup' EXIT
click() { xdotool mousemove --window "$1" "$2" "$3" click "${4:-1}"; }
screen_height=$(xwininfo -root | awk '/Height:/ { print $2 }')
# The lowest row of pixels the window and its frame cover.
foot() {
    local y h bottom
    y=$(xwininfo -id "$1" | awk '/Absolute upper-left Y:/ { print $4 }')
    h=$(xwininfo -id "$1" | awk '/Height:/ { print $2 }')
    bottom=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | cut -d, -f4 | tr -d ' ')
    echo $((y + h + ${bottom:-0}))
}

# One drive, the tower stored below the screen's bottom edge: the start pulls it up.
printf '[Form]\nTop=" 99999"\n[Drives]\n%%200=C\n' | e2e_store Pelmo
e2e_run pelmo
w=$(e2e_await_ready pelmo)
e2e_has_title_bar "$w" || e2e_fail "the tower has no title bar"
h1=$(xwininfo -id "$w" | awk '/Height:/ { print $2 }')

# Options: a second local drive, Change.
click "$w" ${E2E_TOWER[O]}
o=$(e2e_await_named '^Options$')
e2e_await_drawn "$o"
click "$o" 40 120
e2e_window_shot "$o" drive-change-options
click "$o" 174 324
e2e_wait_for "[ \$(xwininfo -id $w | awk '/Height:/ { print \$2 }') -gt $h1 ]" ||
    e2e_fail "the tower did not grow for two drives"
# The window manager moves the grown window where the program puts it a moment later.
e2e_wait_for "[ \$(foot $w) -le $screen_height ]" ||
    e2e_fail "the tower reaches row $(foot "$w") of a screen $screen_height high"
e2e_window_shot "$w" drive-change-tower
e2e_screenshot drive-change-screen
e2e_pass
