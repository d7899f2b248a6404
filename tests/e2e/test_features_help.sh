#!/usr/bin/env bash
# The M button opens "Use Features"; its "Run A Program" opens the file dialog in /, and a
# name typed there opens in the default application. F1 over a drive letter opens the help
# page at its drives section. The desktop's opener is a stand-in that writes down what it got.
source "$(dirname "$0")/lib.sh"
e2e_start
opened=$E2E_HOME/opened
mkdir -p "$E2E_HOME/bin"
cat >"$E2E_HOME/bin/xdg-open" <<STANDIN
#!/bin/sh
printf '%s\n' "\$*" >>"$opened"
STANDIN
chmod +x "$E2E_HOME/bin/xdg-open"
export PATH=$E2E_HOME/bin:$PATH

e2e_run pelmo
w=$(e2e_await_ready pelmo)
window_titled() { xdotool search --onlyvisible --name "^$1\$" | head -n 1; }

e2e_click "$w" "${E2E_TOWER[M]}"
features=$(e2e_await_named '^Use Features$')
e2e_await_drawn "$features"
e2e_window_shot "$features" features-window

# "Run A Program" is the left button of the fourth row.
xdotool mousemove --window "$features" 70 115 click 1
dialog=$(e2e_await_named '^Open$')
e2e_await_drawn "$dialog"
e2e_window_shot "$dialog" features-open-dialog
[ -z "$(window_titled "Use Features")" ] || e2e_fail "the features window stayed up"
# A name relative to the dialog's folder: only in / does it name this document.
echo notes >"$E2E_HOME/my notes;.txt"
e2e_open_path "$dialog" "${E2E_HOME#/}/my notes;.txt"
e2e_wait_for "grep -qx 'file://$E2E_HOME/my%20notes;.txt' '$opened'" ||
    e2e_fail "the file chosen in / was not opened: $(cat "$opened" 2>/dev/null)"
e2e_wait_for '[ -z "$(window_titled Open)" ]' || e2e_fail "the file dialog stayed up"

# A click on the letter would open its drive report: focus the window, then point at it.
xdotool windowactivate --sync "$w" mousemove --window "$w" 8 8 key F1
# The opener gets a small page that leads on to the section.
e2e_wait_for "grep -q 'pelmo-help-drives.html\$' '$opened'" ||
    e2e_fail "F1 did not open the help at the drives section: $(cat "$opened")"
url=$(grep 'pelmo-help-drives.html' "$opened" | tail -n 1)
target=$(sed -n 's/.*http-equiv="refresh" content="0; url=\([^"]*\)".*/\1/p' "${url#file://}")
[ "${target#*#}" = drives ] || e2e_fail "F1 led to $target, not to the drives section"
page=${target#file://}
[ -f "${page%#*}" ] || e2e_fail "the help page is not beside the program: $target"
e2e_pass
