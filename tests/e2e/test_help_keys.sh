#!/usr/bin/env bash
# F1 reaches the help page's section through the desktop's real opener: xdg-open hands a local
# file to the default browser without the "#section" of its address, so what the browser gets
# must lead on to the section itself. The browser is a stand-in, the default for web pages, that
# writes down what it was given. F1 over an element of the tower, and in the Options and the
# reminders windows, each land on their own section.
source "$(dirname "$0")/lib.sh"
command -v xdg-open >/dev/null || e2e_fail "xdg-open is not installed (xdg-utils)"
e2e_start
unset BROWSER XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID
export XDG_DATA_HOME=$E2E_HOME/.local/share
browsed=$E2E_HOME/browsed
mkdir -p "$XDG_DATA_HOME/applications"
cat >"$E2E_HOME/browser" <<STANDIN
#!/bin/sh
printf '%s\n' "\$1" >>"$browsed"
STANDIN
chmod +x "$E2E_HOME/browser"
cat >"$XDG_DATA_HOME/applications/test-browser.desktop" <<ENTRY
[Desktop Entry]
Type=Application
Name=Test Browser
Exec=$E2E_HOME/browser %u
MimeType=text/html;
ENTRY
printf '[Default Applications]\ntext/html=test-browser.desktop\n' >"$XDG_CONFIG_HOME/mimeapps.list"

# Where the last page the browser got sends it: the page's refresh address, when it has one,
# else the page itself.
landed() {
    local got target
    got=$(tail -n 1 "$browsed" 2>/dev/null) || return 1
    got=${got#file://}
    target=$(sed -n 's/.*http-equiv="refresh" content="0; url=\([^"]*\)".*/\1/p' "$got")
    echo "${target:-$got}"
}
# Waits for the browser to be sent to a section of the help page beside the programs.
expect_section() {
    e2e_wait_for "[ \"\$(landed)\" = 'file://$PELMO_BIN/pelmo-help.html#$1' ]" ||
        e2e_fail "F1 $2 sent the browser to $(landed), not to section $1"
    grep -q "id=\"$1\"" "$PELMO_BIN/pelmo-help.html" || e2e_fail "the page has no section $1"
    : >"$browsed"
}
named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }

e2e_run pelmo
w=$(e2e_await_ready pelmo)
# A click on the time would tell the run time: focus the window, then point at it.
xdotool windowactivate --sync "$w" mousemove --window "$w" ${E2E_TOWER[time]} key F1
expect_section time "over the time"

e2e_click "$w" "${E2E_TOWER[O]}"
e2e_wait_for '[ -n "$(named Options)" ]' || e2e_fail "O opened no Options window"
xdotool windowactivate --sync "$(named Options)" key F1
expect_section options "in Options"

# The R button's right press opens the reminders window.
e2e_click "$w" "${E2E_TOWER[R]}" 3
e2e_wait_for '[ -n "$(named Quillet)" ]' || e2e_fail "R opened no reminders window"
xdotool windowactivate --sync "$(named Quillet)" key F1
expect_section reminders "in the reminders window"
e2e_pass
