#!/usr/bin/env bash
# On a desktop with nothing to open a web page, the real opener (xdg-open) says so, and the
# user is told: "Go To Web Site" shows its "Web Site Access Error" box, and F1 a message that
# the help could not be opened. No browser is found whatever this machine has: the opener
# looks in an empty set of applications and its only browser is `false`.
source "$(dirname "$0")/lib.sh"
command -v xdg-open >/dev/null || e2e_fail "xdg-open is not installed (xdg-utils)"
e2e_start
e2e_accessibility
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID
export BROWSER=false XDG_DATA_HOME=$E2E_HOME/.local/share XDG_DATA_DIRS=$E2E_HOME/none
# A local page might still be viewed by a mailcap entry: F1 is checked only without one.
local_pages=yes
command -v run-mailcap >/dev/null || command -v mimeopen >/dev/null && local_pages=
address=https://pelmo.invalid/updates
printf '[Options]\nWebSite=%s\n' "$address" >"$XDG_CONFIG_HOME/pelmo/pelmo.conf"
named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
# Waits for a box, leaves its picture and checks its texts: title, shot, lines...
expect_box() {
    local title=$1 shot=$2 box texts line
    shift 2
    e2e_wait_for "[ -n \"\$(named '$title')\" ]" || e2e_fail "no \"$title\" box"
    box=$(named "$title")
    e2e_await_drawn "$box"
    e2e_window_shot "$box" "$shot"
    texts=$(e2e_await_texts pelmo "$title" "$1") ||
        e2e_fail "\"$title\" does not say \"$1\": $(e2e_texts pelmo "$title")"
    for line in "$@"; do
        grep -qF "$line" <<<"$texts" || e2e_fail "\"$title\" has no line \"$line\": $texts"
    done
    xdotool windowactivate --sync "$box" key Return
    e2e_wait_for "[ -z \"\$(named '$title')\" ]" || e2e_fail "\"$title\" did not close"
}

e2e_run pelmo
w=$(e2e_await_ready pelmo)
e2e_click "$w" "${E2E_TOWER[S]}"
e2e_wait_for '[ -n "$(named "Save Settings")" ]' || e2e_fail "S opened no Save Settings"
s=$(named "Save Settings")
e2e_await_drawn "$s"
# The link's caption, right of the middle.
xdotool mousemove --window "$s" 200 92 click 1
expect_box "Web Site Access Error" no-browser-web-site \
    "Unable to Go To Web Site" "Connect Manually" "$address"

if [ -n "$local_pages" ]; then
    xdotool windowactivate --sync "$w" mousemove --window "$w" ${E2E_TOWER[time]} key F1
    expect_box "Help Access Error" no-browser-help "Unable to Open Help" "pelmo-help.html"
fi
kill -0 "$E2E_LAST_PID" || e2e_fail "the monitor ended"
e2e_pass
