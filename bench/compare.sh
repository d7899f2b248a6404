#!/usr/bin/env bash
# Whole-process cost of the tower beside two established monitors showing the same figures,
# each refreshing every second in its own window under Xvfb, and beside three floors: the
# data-only floor (bench/floor.c), a bare Qt window redrawing a clock (bench/qtfloor.cpp) and a
# Qt widget that does the floor's reads and repaints only its clock (bench/widgetfloor.cpp).
# Each program runs in its own PID namespace holding the same number of processes. Rounds
# alternate; prints every run and the medians as one Markdown table per figure.
# Usage: bench/compare.sh [seconds-per-run, default 60] [rounds, default 3] [processes, 80]
# With BEFORE=build-folder, that folder's tower runs in every round too, as "before".
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
rounds=${2:-3}
processes=${3:-80}
peers=$(cd ../shared/peers && pwd) # absolute: nsenter starts a program at the namespace's root
source bench/session.sh
if ! command -v conky >/dev/null || ! command -v gkrellm >/dev/null || ! command -v strace >/dev/null ||
    [ ! -e /usr/include/X11/Xlib.h ]; then
    sudo=$([ "$(id -u)" = 0 ] || echo sudo)
    $sudo apt-get update -qq
    $sudo apt-get install -y -qq --no-install-recommends conky-std gkrellm libx11-dev strace
fi
build_release
start_display
write_settings "$peers"

# CPU time of all the process's threads in nanoseconds (finer than the 10 ms of utime), with
# its child processes' (the tower's kept stat workers), which work for it.
cpu_ns() {
    for p in "$1" $(children "$1"); do cat /proc/"$p"/task/*/schedstat 2>/dev/null || true; done |
        awk '{ s += $1 } END { print s + 0 }'
}
# A figure of the process's memory in KiB, with its child processes' as for the CPU time: a
# child forked late shares the program's pages, and PSS counts those half to each.
kib() {
    for p in "$1" $(children "$1"); do
        awk -v k="$2:" '$1 == k { print $2 }' "/proc/$p/smaps_rollup" 2>/dev/null || true
    done | awk '{ s += $1 } END { print s + 0 }'
}
# Pages touched since clear_refs: only the private anonymous ones count, since a shared library
# page shows as referenced when any process on the machine touched it.
referenced() {
    awk '/^[0-9a-f]+-[0-9a-f]+ / { anon = NF < 6 || $6 ~ /^\[(heap|stack|anon)/ }
         anon && $1 == "Referenced:" { s += $2 } END { print s + 0 }' "/proc/$1/smaps" 2>/dev/null ||
        echo 0
}
machine() { awk '$1 == "cpu" { print $2 + $3 + $4 + $7 + $8, $2 + $3 + $4 + $5 + $6 + $7 + $8 }' /proc/stat; }
# Processes on the whole machine; a glob, since a process may end while it is listed.
machine_processes() {
    local all=(/proc/[0-9]*)
    echo "${#all[@]}"
}

measure() { # name class|- command...
    local name=$1 class=$2 ms=- outer init launcher pid
    shift 2
    read -r outer init < <(start_namespace "$processes")
    if [ "$class" = - ]; then
        nsenter --target "$init" --pid --mount -- "$@" >/dev/null 2>&1 &
        launcher=$!
    else
        read -r launcher ms < <("$bin/bench/firstcontent" "$class" \
            nsenter --target "$init" --pid --mount -- "$@" || true)
    fi
    pid=$(program_of "$launcher")
    sleep 5
    echo 1 >"/proc/$pid/clear_refs" # from here on, count the pages the refreshes touch
    local t0 m0 t1 m1
    t0=$(cpu_ns "$pid") m0=$(machine)
    sleep "$seconds"
    t1=$(cpu_ns "$pid") m1=$(machine)
    local touched anon total n
    touched=$(referenced "$pid") anon=$(kib "$pid" Pss_Anon) total=$(kib "$pid" Pss)
    n=$(machine_processes)
    # Calls per refresh, counted apart from the CPU window since tracing slows the program.
    local calls
    calls=$( (timeout -s INT 10 strace -f -c -p "$pid" 2>&1 >/dev/null || true) |
        awk '$NF == "total" { print $4 }')
    kill -KILL "$outer" # the namespace ends with its first process
    wait "$outer" "$launcher" 2>/dev/null || true
    echo "$name $(((t1 - t0) / seconds)) $ms $anon $total $touched ${calls:-0} $m0 $m1 $n" |
        awk '{
            busy = ($10 - $8) / ($11 - $9) * 100
            printf "%s %.3f %s %.1f %.1f %.1f %.0f %.0f %d\n", $1, $2 / 1e6, $3, $4 / 1024, $5 / 1024,
                $6 / 1024, $7 / 10, busy, $12
        }' | tee -a "$work/results"
}

gcc -O2 -o "$work/floor" bench/floor.c
# The Qt floors run with the event loop and image upload the tower chooses (src/app/main.cpp).
qtenv=(env QT_NO_GLIB=1 QT_XCB_NO_MITSHM=1)
for round in $(seq "$rounds"); do
    echo "round $round" >&2
    [ -z "${BEFORE:-}" ] || measure before pelmo "$BEFORE/pelmo"
    measure pelmo pelmo "$bin/pelmo"
    measure conky ConkyPeer conky -c "$peers/conky.conf"
    measure gkrellm gkrellm gkrellm
    measure floor - "$work/floor"
    measure qtfloor qtfloor "${qtenv[@]}" "$bin/bench/qtfloor"
    measure widgetfloor widgetfloor "${qtenv[@]}" "$bin/bench/widgetfloor"
done

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
col() { awk -v n="$1" -v c="$2" '$1 == n { print $c }' "$work/results" | median; }
names=(pelmo conky gkrellm floor qtfloor widgetfloor)
heads="Pelmo | conky | GKrellM | floor | Qt floor | widget floor"
if [ -n "${BEFORE:-}" ]; then
    names=(before "${names[@]}")
    heads="before | $heads"
fi
table() { # title column unit
    echo
    echo "| $1 | $heads |"
    echo "|---|$(printf '%s' "${names[@]/*/---|}")"
    local row="| median of $rounds |"
    for n in "${names[@]}"; do row+=" $(col "$n" "$2")$3 |"; done
    echo "$row"
}
echo
echo "Every run: name, CPU ms per refresh, ms to first content, PSS anon and total MiB, MiB"
echo "of private pages touched in the $seconds s window, calls per refresh, machine busy %,"
echo "processes on the machine (each program saw $processes in its namespace):"
cat "$work/results"
table "CPU ms per refresh" 2 ""
table "start to first content" 3 " ms"
table "PSS anon" 4 " MiB"
table "PSS total" 5 " MiB"
table "private pages touched in $seconds s" 6 " MiB"
table "system calls per refresh" 7 ""
table "machine busy" 8 " %"
