#!/usr/bin/env bash
# The place a window is saved at is where it starts, through three saves and starts, with stay
# on top and without, in both programs; a place stored above and left of the screen brings the
# whole window, its title bar too, onto the screen.
source "$(dirname "$0")/lib.sh"
e2e_start
place() { xwininfo -id "$1" | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 } END { print x, y }'; }
# The top-left corner of the frame the window manager draws around the window.
frame() {
    local x y extents
    read -r x y <<<"$(place "$1")"
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')
    echo $((x - $(cut -d, -f1 <<<"$extents"))) $((y - $(cut -d, -f3 <<<"$extents")))
}
# The S button of each program, in its window's pixels.
declare -A save=([pelmo]="${E2E_TOWER[S]}" [pelmobar]="120 8")
declare -A app=([pelmo]=Pelmo [pelmobar]=PelmoBar)

start() {
    e2e_run "$1"
    pid=$E2E_LAST_PID
    w=$(e2e_await_ready "$1")
}
stop() {
    kill "$pid"
    e2e_wait_for "! kill -0 $pid 2>/dev/null" || e2e_fail "$1 did not end"
}

for program in pelmo pelmobar; do
    conf=$XDG_CONFIG_HOME/pelmo/$program.conf
    for on_top in Yes No; do
        printf '[Form]\nTop=" 3000"\nLeft=" 4500"\n[Toggles]\nOn Top=%s\n' "$on_top" |
            e2e_store "${app[$program]}"
        for cycle in 1 2 3; do
            start "$program"
            e2e_wait_for "[ \"\$(place $w)\" = '300 200' ]" ||
                e2e_fail "$program (on top: $on_top) start $cycle at $(place "$w"), saved at 300 200"
            e2e_click "$w" "${save[$program]}"
            s=$(e2e_await_named '^Save Settings$')
            e2e_await_drawn "$s"
            # The place leaves the file, so that the save is seen putting it back.
            sed -i '/^\(Top\|Left\)=/d' "$conf"
            e2e_click "$s" "60 248"
            e2e_wait_for "grep -q '^Top=' '$conf' && grep -q '^Left=' '$conf'" ||
                e2e_fail "$program saved nothing"
            grep -qx 'Top=" 3000"' "$conf" && grep -qx 'Left=" 4500"' "$conf" ||
                e2e_fail "$program (on top: $on_top) saved $(grep -E '^(Top|Left)=' "$conf" | tr '\n' ' ')"
            ((cycle < 3)) || e2e_window_shot "$w" "place-kept-$program-on-top-$on_top"
            stop "$program"
        done
    done

    printf '[Form]\nTop=" -5000"\nLeft=" -5000"\nCaption=%s\n' "${app[$program]}" |
        e2e_store "${app[$program]}"
    start "$program"
    e2e_has_title_bar "$w" || e2e_fail "$program has no title bar"
    e2e_wait_for "[ \"\$(frame $w)\" = '0 0' ]" ||
        e2e_fail "$program stored above the screen: its frame stands at $(frame "$w")"
    e2e_screenshot "place-kept-$program-above"
    stop "$program"
done
e2e_pass
