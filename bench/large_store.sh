#!/usr/bin/env bash
# Resident memory of the tower and the bar started on a large pelmo.conf of short lines (both
# read it: the bar for the keys the two share), on Xvfb, a few seconds after each window shows.
# Usage: bench/large_store.sh BUILD-FOLDER [BYTES]   (default 45 MiB; 0 for the floor)
set -euo pipefail
bin=$1
bytes=${2:-47185920}
home=$(mktemp -d)
trap 'kill "${xpid:-}" 2>/dev/null || true; rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_RUNTIME_DIR=$home/run
export DBUS_SYSTEM_BUS_ADDRESS=unix:path=$home/no-system-bus
mkdir -p "$XDG_CONFIG_HOME/pelmo" && mkdir -m 700 "$XDG_RUNTIME_DIR"
{
    printf '[Options]\nTimer=5000\n[Notes]\n'
    awk -v bytes="$bytes" 'BEGIN {
        for (n = 0; size < bytes; n++) {
            line = sprintf("%d=NReminder number %d", 200001010000 + n, n)
            print line
            size += length(line) + 1
        }
    }'
} >"$XDG_CONFIG_HOME/pelmo/pelmo.conf"
mkfifo "$home/displayfd"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$home/displayfd" 2>/dev/null &
xpid=$!
read -r n <"$home/displayfd"
export DISPLAY=:$n
echo "pelmo.conf: $(stat -c %s "$XDG_CONFIG_HOME/pelmo/pelmo.conf") bytes"
for p in pelmo pelmobar; do
    "$bin/$p" >/dev/null 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --classname "^$p\$" >/dev/null 2>&1; do sleep 0.1; done
    sleep 5
    echo "$p: $(awk '/VmRSS|VmHWM/ { printf "%s %d MiB  ", $1, $2 / 1024 }' /proc/$pid/status)"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
done
