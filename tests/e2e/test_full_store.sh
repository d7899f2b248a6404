#!/usr/bin/env bash
# A full store written by hand starts the bar with every value applied and no report.
source "$(dirname "$0")/lib.sh"
e2e_start
e2e_store PelmoBar <<'CONF'
[Options]
Graph=1
Traydial=0
Warnexit=False
Timer=1000
TimeInt=INT
DateInt=INT
[Remind]
Interval=" 15"
[Form]
Caption=My Bar
Top=" 1500"
Left=" 3000"
Hidden=0
Height1=" 300"
Height2=" 300"
[Drives]
%200=C
%201=D
%202=E
[Net]
%201=Yes
[Toggles]
On%20Top=Yes
MEM=" 2"
[Fonts]
%200S=" 9"
%200N=DejaVu Sans
%200B=True
%200I=False
DS%200=" 8"
DN%200=DejaVu Sans
DB%200=False
DI%200=True
[Colors2]
Time=" 255"
TimeBack=" 16777215"
Drive%200=" 32768"
DriveBack%200=" 65535"
DriveLetter%200=" 16777215"
[Error]
Show=Yes
CONF

e2e_run pelmobar
w=$(e2e_await_ready pelmobar)
# A stored caption only keeps the title bar; the first refresh writes the title. It comes after
# any report, which is modal, so none was shown when the title is there.
e2e_wait_for "[ \"\$(e2e_title $w)\" = Pelmo ]" || e2e_fail "title is '$(e2e_title "$w")'"
reports=$( (xdotool search --onlyvisible --name 'ERROR|Future|Wrong Version' || true) | wc -l)
[ "$reports" = 0 ] || e2e_fail "$reports reports shown"
xprop -id "$w" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || e2e_fail "not kept on top"
height=$(xwininfo -id "$w" | sed -n 's/.*Height: //p')
[ "$height" = 20 ] || e2e_fail "bar height $height px, not 300 twips"
e2e_window_shot "$w" full-store-bar
e2e_pass
