#!/usr/bin/env bash
# The e2e harness: a private X display with a window manager and a tray host, a temporary
# HOME, and helpers to start the programs, find their windows, click and take screenshots.
# Source it, then call e2e_start. Everything is torn down on exit.
set -euo pipefail

: "${PELMO_BIN:?set PELMO_BIN to the folder with pelmo and pelmobar}"
E2E_OUT=${E2E_OUT:-$PWD/e2e-out}
mkdir -p "$E2E_OUT"
E2E_PIDS=()

e2e_cleanup() {
    local clients
    clients=$(e2e_bus_clients || true)
    for pid in "${E2E_PIDS[@]}" $clients; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    # What the bus started on demand (xfwm4's xfconfd) is no child of ours: it may still be
    # writing into HOME as it ends.
    for pid in $clients; do
        e2e_wait_for "! kill -0 $pid" || true
    done
    [ -n "${E2E_HOME:-}" ] && rm -rf "$E2E_HOME"
}
trap e2e_cleanup EXIT

e2e_fail() { echo "FAIL: $*" >&2; exit 1; }

# The session e2e_start makes, each part chosen by a variable; the defaults are the session
# every test runs in. The matrix (README.md here) runs its scenario in the others.
E2E_WM=${E2E_WM:-openbox}         # openbox, xfwm4, mutter or icewm
E2E_TRAY=${E2E_TRAY:-xembed}      # xembed (trayer), sni (sni_host.py) or none
E2E_PALETTE=${E2E_PALETTE:-light} # light, or dark (qt6ct's "darker" scheme)
E2E_SCREENS=${E2E_SCREENS:-1}     # 1, or 2 side by side (1280 x 800 each)
E2E_LANG=${E2E_LANG:-C.UTF-8}     # the user's language: the design's English, or de_DE.UTF-8 …

e2e_start() {
    E2E_HOME=$(mktemp -d)
    export HOME=$E2E_HOME XDG_CONFIG_HOME=$E2E_HOME/.config XDG_RUNTIME_DIR=$E2E_HOME/run
    mkdir -p "$XDG_CONFIG_HOME/pelmo" && mkdir -m 700 "$XDG_RUNTIME_DIR"
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
    # The tools read and match UTF-8 whatever the machine's language; the programs get the
    # language under test (e2e_run), the design's English unless a test says otherwise.
    unset LANGUAGE LC_ALL LC_MESSAGES
    export LANG=C.UTF-8
    # No system bus: a stray exit command can never reach the machine's logind.
    export DBUS_SYSTEM_BUS_ADDRESS=unix:path=$E2E_HOME/no-system-bus
    local fifo=$E2E_HOME/displayfd
    mkfifo "$fifo"
    # Without -noreset the server resets whenever its last client leaves, and a client that
    # connects during the reset (the tray host, racing the first xdotool) is turned away; it
    # would also forget the monitors set below.
    Xvfb -displayfd 3 -screen 0 $((1280 * E2E_SCREENS))x800x24 -nolisten tcp -noreset \
        3>"$fifo" 2>/dev/null &
    E2E_PIDS+=($!)
    local n
    read -r n <"$fifo"
    export DISPLAY=:$n
    if [ "$E2E_SCREENS" = 2 ]; then
        # Qt sees one QScreen per monitor; Xvfb's +xinerama would stack both at 0,0.
        xrandr --setmonitor LEFT 1280/338x800/211+0+0 screen >/dev/null
        xrandr --setmonitor RIGHT 1280/338x800/211+1280+0 none >/dev/null
    fi
    [ "$E2E_PALETTE" = dark ] && e2e_dark_palette
    # mutter and xfwm4 (its settings come from xfconfd) want a session bus, as the host does.
    if [ "$E2E_WM" = mutter ] || [ "$E2E_WM" = xfwm4 ] || [ "$E2E_TRAY" = sni ]; then
        e2e_session_bus
    fi
    e2e_window_manager
    case $E2E_TRAY in
    xembed)
        trayer --edge top --align right --widthtype pixel --width 120 --height 24 >/dev/null 2>&1 &
        E2E_PIDS+=($!)
        e2e_wait_for 'xdotool search --class trayer' || true
        ;;
    sni)
        /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/sni_host.py" watch "$E2E_HOME/sni-ready" &
        E2E_PIDS+=($!)
        e2e_wait_for "[ -e '$E2E_HOME/sni-ready' ]" || e2e_fail "the StatusNotifier host did not start"
        ;;
    esac
}

# Starts the window manager and waits until it has taken the screen.
e2e_window_manager() {
    case $E2E_WM in
    openbox) openbox --sm-disable ;;
    xfwm4) xfwm4 --compositor=off --sm-client-disable ;;
    mutter) mutter --x11 --replace --sm-disable ;;
    icewm)
        # Without its task bar, where its tray lives, icewm holds no tray: the row has none.
        mkdir -p "$HOME/.icewm"
        printf 'TaskBarShowTray=0\nShowTaskBar=0\n' >"$HOME/.icewm/preferences"
        icewm
        ;;
    esac >"$E2E_OUT/$E2E_WM.$$.log" 2>&1 &
    E2E_PIDS+=($!)
    e2e_wait_for "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'" ||
        e2e_fail "$E2E_WM did not start"
}

# The processes on the private session bus, but for the bus itself and this shell.
e2e_bus_clients() {
    [ -n "${E2E_BUS:-}" ] || return 0
    local name pid
    for name in $(dbus-send --session --print-reply --dest=org.freedesktop.DBus \
        /org/freedesktop/DBus org.freedesktop.DBus.ListNames 2>/dev/null | grep -o '":[0-9.]*"' |
        tr -d '"'); do
        pid=$(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.GetConnectionUnixProcessID "string:$name" 2>/dev/null |
            awk '/uint32/ { print $2 }')
        if [ -n "$pid" ] && [ "$pid" != "$$" ]; then echo "$pid"; fi
    done | sort -u
}

# A private session bus (once), for a StatusNotifier host, mutter and the accessibility bus.
e2e_session_bus() {
    [ -n "${E2E_BUS:-}" ] && return 0
    local out
    out=$(dbus-daemon --session --fork --print-address=1 --print-pid=1)
    export DBUS_SESSION_BUS_ADDRESS=${out%%$'\n'*}
    E2E_BUS=${out##*$'\n'}
    E2E_PIDS+=("$E2E_BUS")
}

# A desktop whose colour scheme is dark, as qt6ct gives Qt programs.
e2e_dark_palette() {
    mkdir -p "$XDG_CONFIG_HOME/qt6ct"
    printf '[Appearance]\ncolor_scheme_path=%s\ncustom_palette=true\nstyle=Fusion\n' \
        /usr/share/qt6ct/colors/darker.conf >"$XDG_CONFIG_HOME/qt6ct/qt6ct.conf"
    export QT_QPA_PLATFORMTHEME=qt6ct
}

# A private session bus with the accessibility bus on it, so a test reads the texts of a
# window as a screen reader finds them (e2e_texts). Call before starting the programs.
e2e_accessibility() {
    e2e_session_bus
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    E2E_PIDS+=($!)
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# The names of everything in a program's window with the given title, one per line.
e2e_texts() { /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/atspi_texts.py" "$1" "$2"; }

# Waits until the texts of a window hold a line with the given text, and prints them all: a
# window reaches the accessibility bus a while after it is drawn.
e2e_await_texts() {
    e2e_wait_for "grep -qF -- '$3' <<<\"\$(e2e_texts '$1' '$2')\"" || return 1
    e2e_texts "$1" "$2"
}

# Writes one application's store file from stdin.
e2e_store() { cat >"$XDG_CONFIG_HOME/pelmo/$(echo "$1" | tr 'A-Z' 'a-z').conf"; }

# Starts a program in the background; its pid is in E2E_LAST_PID.
e2e_run() {
    LANG=$E2E_LANG "$PELMO_BIN/$1" >"$E2E_OUT/$1.$$.log" 2>&1 &
    E2E_LAST_PID=$!
    E2E_PIDS+=($E2E_LAST_PID)
}

# Retries a command until it succeeds. The bound only ends a wait for something that never
# comes: a machine busy with builds may take many seconds for what an idle one does at once.
E2E_WAIT_SECONDS=${E2E_WAIT_SECONDS:-60}
e2e_wait_for() {
    local end=$((SECONDS + E2E_WAIT_SECONDS))
    until eval "$1" >/dev/null 2>&1; do
        ((SECONDS < end)) || return 1
        sleep 0.1
    done
}

# The visible top-level window of a program, by its X class.
# The program's own window, or its tray icon (the window embedded in the tray host).
e2e_window() { e2e_windows_of "$1" | grep ' window$' | head -n 1 | cut -d' ' -f1; }
e2e_tray_icon() { e2e_windows_of "$1" | grep ' icon$' | head -n 1 | cut -d' ' -f1; }
e2e_windows_of() {
    # A tray icon is reparented into the tray host: its parent belongs to the host's client.
    local id parent host
    host=$(xdotool search --class trayer 2>/dev/null | head -n 1 || true)
    for id in $(xdotool search --onlyvisible --classname "^$1\$" 2>/dev/null || true); do
        parent=$(xwininfo -id "$id" -tree | awk '/Parent window id:/ { print $4 }')
        if [ -n "$host" ] && (( (parent >> 21) == (host >> 21) )); then
            echo "$id icon"
        elif xprop -id "$id" _NET_WM_WINDOW_TYPE | grep -q _MENU; then
            echo "$id menu"
        elif xwininfo -id "$id" | grep -q 'Override Redirect State: yes'; then
            # A tray icon the host has not taken in yet; the window manager never frames it.
            echo "$id unmanaged"
        else
            echo "$id window"
        fi
    done
}
e2e_title() { xprop -id "$1" _NET_WM_NAME | sed -n 's/.*= "\(.*\)"$/\1/p'; }

# 1 when the window manager draws a title bar around the window.
e2e_has_title_bar() {
    local extents
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p')
    [ -n "$extents" ] && [ "$(echo "$extents" | cut -d, -f3 | tr -d ' ')" != "0" ]
}

e2e_screenshot() { import -window root "$E2E_OUT/$1.png"; }

# Saves just one window's picture.
e2e_window_shot() { import -window "$1" "$E2E_OUT/$2.png"; }

# The colour of one pixel of a window, as "srgb(r,g,b)".
e2e_pixel() {
    import -window "$1" "$E2E_OUT/.pixel.png"
    convert "$E2E_OUT/.pixel.png" -format "%[pixel:p{$2,$3}]" info:
}

# Waits until the program's window is up and prints its id.
e2e_await_window() {
    e2e_wait_for "[ -n \"\$(e2e_window $1)\" ]" || e2e_fail "$1 showed no window"
    e2e_window "$1"
}

# 1 when the window shows more than one colour: it has been drawn.
e2e_drawn() {
    [ "$(import -window "$1" -format '%k' info: 2>/dev/null || echo 0)" -gt 1 ]
}

# Waits until a window is managed by the window manager and drawn, so it takes clicks where
# its layout puts things.
e2e_await_drawn() {
    e2e_wait_for "xprop -id $1 _NET_FRAME_EXTENTS | grep -q =" || e2e_fail "window $1 not managed"
    e2e_wait_for "e2e_drawn $1" || e2e_fail "window $1 never drawn"
}

# Waits until the program's window is up and drawn, and prints its id.
e2e_await_ready() {
    local w
    w=$(e2e_await_window "$1")
    e2e_await_drawn "$w"
    echo "$w"
}

# Waits for a visible window by its title (a pattern) and prints its id.
e2e_await_named() {
    e2e_wait_for "[ -n \"\$(xdotool search --onlyvisible --name '$1' || true)\" ]" ||
        e2e_fail "no window named $1"
    xdotool search --onlyvisible --name "$1" | head -n 1
}

# Types a path into the file dialog and opens it, as a user does. The completion list may pop
# up at any moment while the folders load, and a Return then only takes it. Tab leaves the name
# either way, closing the list or moving on to the buttons, and no list comes back after it; the
# Return that follows opens the file.
e2e_open_path() {
    xdotool windowactivate --sync "$1" type --delay 20 "$2"
    xdotool key Tab Return
}

# Where things are, in a window's own pixels (the design's twips at 15 to the pixel): the
# tower with one drive and its buttons shown, and the reminders window.
declare -A E2E_TOWER=(
    [T]="8 24" [X]="24 24" [R]="40 24" [Q]="56 24"
    [5]="8 40" [O]="24 40" [M]="40 40" [S]="56 40"
    [time]="128 8" [date]="128 24" [mem]="128 40"
)
# The same places as ImageMagick crops: the graph field and the interval button.
declare -A E2E_TOWER_AREA=([graph]="33x33+64+0" [5]="16x16+0+32")
declare -A E2E_REMIND=([details]="104 172" [dueCancel]="388 168")

# Clicks a place of a window: e2e_click WINDOW "X Y" [BUTTON].
e2e_click() {
    # shellcheck disable=SC2086 # the place is two words on purpose
    xdotool mousemove --window "$1" $2 click "${3:-1}"
}

# Saves the picture of one area of a window: e2e_area WINDOW CROP NAME.
e2e_area() { import -window "$1" -crop "$2" +repage "$E2E_OUT/.$3.png"; }

# 1 when two saved areas differ: e2e_differ NAME1 NAME2. Two pictures that are not both there
# are an error, never a difference.
e2e_differ() {
    [ -f "$E2E_OUT/.$1.png" ] && [ -f "$E2E_OUT/.$2.png" ] || e2e_fail "no picture $1 or $2"
    local n
    n=$(compare -metric AE "$E2E_OUT/.$1.png" "$E2E_OUT/.$2.png" null: 2>&1 || true)
    [ "${n%% *}" != 0 ]
}

# Ends a test: passes only when no program reported a sanitizer finding.
e2e_pass() {
    if grep -l -E 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$E2E_OUT"/*.$$.log 2>/dev/null; then
        e2e_fail "a sanitizer reported a fault (see the logs above)"
    fi
    echo PASS
}

# Passes when the window's own icon (_NET_WM_ICON), at the picture's size, shows the picture
# of an image file (both laid on black, as the alpha rounding of the two may differ).
e2e_icon_shows() {
    local size got want
    size=$(identify -format '%w\n' "$2" | head -n 1)
    got=$E2E_OUT/.icon-got.ppm want=$E2E_OUT/.icon-want.ppm
    xprop -id "$1" -notype -f _NET_WM_ICON 32c '=$0+' _NET_WM_ICON | tr -d ' ' | tr '=,' '\n\n' |
        awk -v size="$size" '
            NR == 1 { next }
            { v[++n] = $1 }
            END {
                for (i = 1; i + 1 <= n; i += 2 + w * h) {
                    w = v[i]; h = v[i + 1]
                    if (w != size || h != size) continue
                    printf "P3\n%d %d\n255\n", w, h
                    for (p = i + 2; p < i + 2 + w * h; p++) {
                        a = int(v[p] / 16777216) % 256
                        printf "%d %d %d\n", int(v[p] / 65536) % 256 * a / 255,
                            int(v[p] / 256) % 256 * a / 255, v[p] % 256 * a / 255
                    }
                    exit
                }
            }' >"$got"
    [ -s "$got" ] || return 1
    convert "$2[0]" -background black -flatten "$want"
    [ "$(compare -metric AE -fuzz 2% "$got" "$want" null: 2>&1)" = 0 ]
}
