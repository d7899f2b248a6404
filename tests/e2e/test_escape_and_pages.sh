#!/usr/bin/env bash
# Options, Save Settings and the properties pop-up of the tower and of the bar on the real
# desktop: every Options page is pictured, and Escape closes each window without writing.
source "$(dirname "$0")/lib.sh"
e2e_start
click() { xdotool mousemove --window "$1" "$2" "$3" click "${4:-1}"; }
named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
# Waits for a window by its title until it is placed and drawn, so clicks land on its layout.
await_named() {
    e2e_wait_for "[ -n \"\$(named '$1')\" ]" || e2e_fail "no window \"$1\""
    e2e_await_drawn "$(named "$1")"
    named "$1"
}
# Escape in the window with this title closes it.
escape_closes() {
    local w
    w=$(await_named "$1")
    xdotool windowactivate --sync "$w" key Escape
    e2e_wait_for "[ -z \"\$(named '$1')\" ]" || e2e_fail "$2: Escape left \"$1\" up"
}

# Places in each program's window: the O, S buttons and the date.
declare -A places=(
    [pelmo O]="24 40" [pelmo S]="56 40" [pelmo date]="128 24"
    [pelmobar O]="88 8" [pelmobar S]="120 8" [pelmobar date]="320 8"
)
# The page buttons of Options, left to right.
pages=("Drives 28 15" "1 70 15" "2 110 15" "3 150 15" "Remind 208 15")

for program in pelmo pelmobar; do
    e2e_run "$program"
    w=$(e2e_await_ready "$program")
    conf=$XDG_CONFIG_HOME/pelmo/$program.conf
    before=$(cat "$conf" 2>/dev/null || true)

    click "$w" ${places[$program O]}
    o=$(await_named Options)
    for page in "${pages[@]}"; do
        read -r name x y <<<"$page"
        click "$o" "$x" "$y"
        e2e_window_shot "$o" "options-$program-page-$name"
    done
    escape_closes Options "$program"

    click "$w" ${places[$program S]}
    e2e_window_shot "$(await_named 'Save Settings')" "save-settings-$program"
    escape_closes 'Save Settings' "$program"

    click "$w" ${places[$program date]} 3
    e2e_window_shot "$(await_named Properties)" "properties-date-$program"
    escape_closes Properties "$program"

    [ "$(cat "$conf" 2>/dev/null || true)" = "$before" ] || e2e_fail "$program: Escape wrote settings"
    kill "$E2E_LAST_PID"
done
e2e_pass
