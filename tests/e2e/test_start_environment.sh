#!/usr/bin/env bash
# Odd start environments get a clear answer: no display, or one that cannot be used, is one line
# and exit code 1 within a few seconds; the command line is answered whatever the display; a
# lock file that is empty, garbage or a folder, or no runtime folder at all, still lets one copy
# start and keeps a second one out.
source "$(dirname "$0")/lib.sh"
e2e_start

# Sockets that take a connection and never answer: an X server (abstract socket of display
# :SILENT) and a Wayland compositor; an X server that hangs up at once (:HANGUP); and a display
# number FREE where no server is.
/usr/bin/python3 - "$XDG_RUNTIME_DIR/wl-silent" >"$E2E_HOME/numbers" <<'PY' &
import os, socket, sys, threading, time
held = []
def hang_up(s):
    while True:
        s.accept()[0].close()
def listen(address):
    s = socket.socket(socket.AF_UNIX)
    s.bind(address)
    s.listen(8)
    held.append(s)
listen(sys.argv[1])
numbers = []
for n in range(100, 400):
    if os.path.exists('/tmp/.X11-unix/X%d' % n):
        continue
    try:
        listen('\0/tmp/.X11-unix/X%d' % n)
    except OSError:
        continue
    numbers.append(n)
    if len(numbers) == 2:
        threading.Thread(target=hang_up, args=(held[-1],), daemon=True).start()
    if len(numbers) == 3:
        held.pop().close()
        break
print(*numbers, flush=True)
time.sleep(3600)
PY
E2E_PIDS+=($!)
e2e_wait_for "[ -s '$E2E_HOME/numbers' ]" || e2e_fail "no silent sockets"
read -r silent hangup free <"$E2E_HOME/numbers"

# Starts the tower with no display but the variables given, and checks that it ends with code 1
# and one line that says what is wrong.
refused() {
    local what=$1 says=$2 code=0 out start=$SECONDS
    shift 2
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" \
        timeout 30 "$PELMO_BIN/pelmo" 2>&1 >/dev/null) || code=$?
    echo "$what: exit $code after $((SECONDS - start)) s, said: $out"
    [ "$code" = 1 ] || e2e_fail "$what: exit code $code"
    [ "$(printf '%s\n' "$out" | wc -l)" = 1 ] || e2e_fail "$what: not one line"
    [[ $out == pelmo:*"$says"* ]] || e2e_fail "$what: the line does not say $says"
}
refused "without a display" DISPLAY
refused "no X server" "\":$free\" (DISPLAY)" DISPLAY=:$free
refused "not a display name" '"nonsense" (DISPLAY)' DISPLAY=nonsense
refused "a screen the display lacks" "\"$DISPLAY.7\" (DISPLAY)" DISPLAY="$DISPLAY.7"
refused "an X server that never answers" "\":$silent\" (DISPLAY)" DISPLAY=:$silent
refused "an X server that hangs up at once" "\":$hangup\" (DISPLAY)" DISPLAY=:$hangup
refused "a platform Qt lacks" '"bogus" (QT_QPA_PLATFORM)' DISPLAY="$DISPLAY" QT_QPA_PLATFORM=bogus
refused "no Wayland compositor" Wayland WAYLAND_DISPLAY=gone
refused "a Wayland compositor that never answers" Wayland WAYLAND_DISPLAY=wl-silent

# The command line is answered before any display is opened.
for display in ":$free" ":$silent" nonsense; do
    [ "$(DISPLAY=$display timeout 30 "$PELMO_BIN/pelmo" --version)" = \
        "pelmo $(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$PELMO_BIN/CMakeCache.txt")" ] ||
        e2e_fail "--version with DISPLAY=$display"
    DISPLAY=$display timeout 30 "$PELMO_BIN/pelmo" --help | grep -q -- --version ||
        e2e_fail "--help with DISPLAY=$display"
done
env -u DISPLAY "$PELMO_BIN/pelmo" --version | grep -q '^pelmo ' || e2e_fail "--version needs a display"
# --help-all, which --help offers, answers too, and never shows the monitor.
"$PELMO_BIN/pelmo" --help | grep -q -- --help-all || e2e_fail "--help does not offer --help-all"
all=$(timeout 30 "$PELMO_BIN/pelmo" --help-all) || e2e_fail "--help-all did not end with 0"
grep -q -- '-platform NAME' <<<"$all" || e2e_fail "--help-all names no toolkit options"
[ -z "$(e2e_window pelmo)" ] || e2e_fail "--help-all showed a window"

# The toolkit's own options still work: -display in place of DISPLAY.
env -u DISPLAY "$PELMO_BIN/pelmo" -display "$DISPLAY" -style fusion \
    >"$E2E_OUT/display-option.$$.log" 2>&1 &
option_pid=$!
E2E_PIDS+=($option_pid)
e2e_await_window pelmo >/dev/null
kill "$option_pid"
wait "$option_pid" 2>/dev/null || true
e2e_wait_for "[ -z \"\$(e2e_window pelmo)\" ]" || e2e_fail "the window of -display stayed"

# Starts a copy, checks that a second one ends at once, and ends the first.
one_copy() {
    e2e_run pelmo
    local first=$E2E_LAST_PID
    e2e_await_window pelmo >/dev/null || e2e_fail "$1: no window"
    timeout 10 "$PELMO_BIN/pelmo" || e2e_fail "$1: the second copy did not end cleanly"
    [ "$(e2e_windows_of pelmo | grep -c ' window$')" = 1 ] || e2e_fail "$1: two windows"
    kill "$first"
    wait "$first" 2>/dev/null || true
    e2e_wait_for "[ -z \"\$(e2e_window pelmo)\" ]" || e2e_fail "$1: the window stayed"
}

lock=$XDG_RUNTIME_DIR/pelmo.lock
: >"$lock"
one_copy "an empty lock file"
printf '\x01\xffgarbage\n\n' >"$lock"
one_copy "a garbage lock file"
printf '99999999\npelmo\nelsewhere\n' >"$lock"
one_copy "a lock naming a gone process"
rm -f "$lock" && mkdir "$lock"
one_copy "a folder at the lock"
rmdir "$lock"
(
    unset XDG_RUNTIME_DIR
    one_copy "no runtime folder"
)
(
    export XDG_RUNTIME_DIR=$E2E_HOME/gone
    one_copy "a runtime folder that is gone"
)
e2e_pass
