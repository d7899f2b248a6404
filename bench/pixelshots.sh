#!/usr/bin/env bash
# Pictures of the tower and the bar showing steady figures, so two builds can be compared pixel
# by pixel: bench/pixelshots.sh BIN-FOLDER OUT-FOLDER. Each program runs in its own process
# and mount namespace (root needed) with fixed /proc/meminfo and /proc/stat, a fixed wall
# clock and fixed volume sizes (bench/steady.c). After a few ticks the figures change to a
# second set of shorter texts, so the last picture is what the repaints after a change left.
set -euo pipefail
bench=$(cd "$(dirname "$0")" && pwd)
export PELMO_BIN=$(cd "$1" && pwd) E2E_OUT=$2
mkdir -p "$E2E_OUT"
source "$bench/../tests/e2e/lib.sh"
e2e_start
gcc -shared -fPIC -O2 -o "$E2E_HOME/steady.so" "$bench/steady.c" -ldl

meminfo() { # free KiB
    printf 'MemTotal: 8000000 kB\nMemFree: %s kB\nMemAvailable: %s kB\nBuffers: 1000 kB\nCached: 200000 kB\nSwapCached: 0 kB\nSwapTotal: 0 kB\nSwapFree: 0 kB\n' "$1" "$1"
}
cpustat() { # busy and idle ticks
    printf 'cpu  %s 0 0 %s 0 0 0 0 0 0\ncpu0 %s 0 0 %s 0 0 0 0 0 0\nprocs_running 1\n' "$1" "$2" "$1" "$2"
}
# Writes in place: the bind mounts follow the file, not its name.
set_state() { # seconds-since-1970 free-KiB busy idle
    echo "$1" >"$E2E_HOME/time"
    meminfo "$2" >"$E2E_HOME/meminfo"
    cpustat "$3" "$4" >"$E2E_HOME/stat"
}

shoot() { # program application
    set_state 1796649600 7654321 1000 1000 # 13:20, a wide free-memory figure
    {
        printf '[Options]\nTimer=1000\nGraph=1\n[Toggles]\nMEM=1\n[Drives]\n'
        printf '%%20%d=C\n' 0 1 2
    } | e2e_store "$2"
    unshare --pid --fork --kill-child --mount --mount-proc sh -c '
        mount --bind "$1/meminfo" /proc/meminfo && mount --bind "$1/stat" /proc/stat &&
        exec env LD_PRELOAD="$1/steady.so" PELMO_STEADY_TIME="$1/time" "$2"' \
        sh "$E2E_HOME" "$PELMO_BIN/$1" >"$E2E_OUT/$1.log" 2>&1 &
    local pid=$!
    E2E_PIDS+=("$pid")
    local w
    w=$(e2e_await_ready "$1")
    sleep 3
    set_state 1796596200 512 1500 1100 # 22:30 the day before, 512 K free, one busy reading
    sleep 13                           # the graph's eleven bars settle
    e2e_window_shot "$w" "$1"
    kill -KILL "$pid" # it ignores TERM; --kill-child ends the program with it
    wait "$pid" 2>/dev/null || true
}

shoot pelmo Pelmo
shoot pelmobar PelmoBar
echo "pictures in $E2E_OUT"
