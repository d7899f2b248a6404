#!/usr/bin/env bash
# Whole-process cost of the tower beside two established monitors showing the same figures,
# each refreshing every second in its own window under Xvfb, and beside the data-only floor
# (bench/floor.c) and the toolkit's floor (bench/qtfloor.cpp, a bare Qt window redrawing a clock).
# Rounds alternate; prints the medians as one Markdown table per figure.
# Usage: bench/compare.sh [seconds-per-run, default 60] [rounds, default 3]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
rounds=${2:-3}
peers=../shared/peers
scripts/install-deps.sh
if ! command -v conky >/dev/null || ! command -v gkrellm >/dev/null || ! command -v strace >/dev/null ||
    [ ! -e /usr/include/X11/Xlib.h ]; then
    sudo=$([ "$(id -u)" = 0 ] || echo sudo)
    $sudo apt-get update -qq
    $sudo apt-get install -y -qq --no-install-recommends conky-std gkrellm libx11-dev strace
fi
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DPELMO_BENCH=ON -DPELMO_TESTS=OFF >/dev/null
cmake --build build-bench >/dev/null
bin=$PWD/build-bench

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
exec 3<> "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
until [ -s "$work/display" ]; do sleep 0.05; done
export DISPLAY=:$(head -1 "$work/display")
openbox >/dev/null 2>&1 &
sleep 1

export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/run
mkdir -p "$XDG_CONFIG_HOME/pelmo" "$HOME/.gkrellm2" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
cp "$peers/gkrellm-user-config" "$HOME/.gkrellm2/user-config"
cat > "$XDG_CONFIG_HOME/pelmo/pelmo.conf" <<'CONF'
[Options]
Timer=1000
Graph=1
[Toggles]
MEM=1
[Drives]
%200=C
%201=C
CONF

# CPU time of all the process's threads in nanoseconds (finer than the 10 ms of utime), with
# its child processes' (the tower's kept stat workers), which work for it.
cpu_ns() {
    local kids
    kids=$(cat /proc/"$1"/task/*/children 2>/dev/null || true)
    for p in "$1" $kids; do cat /proc/"$p"/task/*/schedstat 2>/dev/null || true; done |
        awk '{ s += $1 } END { print s + 0 }'
}
kib() { awk -v k="$2:" '$1 == k { print $2 }' "/proc/$1/smaps_rollup"; }
# Pages touched since clear_refs: only the private anonymous ones count, since a shared library
# page shows as referenced when any process on the machine touched it.
referenced() {
    awk '/^[0-9a-f]+-[0-9a-f]+ / { anon = NF < 6 || $6 ~ /^\[(heap|stack|anon)/ }
         anon && $1 == "Referenced:" { s += $2 } END { print s + 0 }' "/proc/$1/smaps"
}
machine() { awk '$1 == "cpu" { print $2 + $3 + $4 + $7 + $8, $2 + $3 + $4 + $5 + $6 + $7 + $8 }' /proc/stat; }
processes() { find /proc -maxdepth 1 -name '[0-9]*' | wc -l; }

measure() { # name class|- command...
    local name=$1 class=$2 pid ms=-; shift 2
    if [ "$class" = - ]; then
        "$@" >/dev/null 2>&1 &
        pid=$!
    else
        read -r pid ms < <("$bin/bench/firstcontent" "$class" "$@" || true)
    fi
    sleep 5
    echo 1 >"/proc/$pid/clear_refs" # from here on, count the pages the refreshes touch
    local t0 m0 t1 m1
    t0=$(cpu_ns "$pid") m0=$(machine)
    sleep "$seconds"
    t1=$(cpu_ns "$pid") m1=$(machine)
    local touched anon total n
    touched=$(referenced "$pid") anon=$(kib "$pid" Pss_Anon) total=$(kib "$pid" Pss) n=$(processes)
    # Calls per refresh, counted apart from the CPU window since tracing slows the program.
    local calls
    calls=$( (timeout -s INT 10 strace -f -c -p "$pid" 2>&1 >/dev/null || true) |
        awk '$NF == "total" { print $4 }')
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$name $(( (t1 - t0) / seconds )) $ms $anon $total $touched ${calls:-0} $m0 $m1 $n" |
        awk -v s="$seconds" '{
            busy = ($10 - $8) / ($11 - $9) * 100
            printf "%s %.3f %s %.1f %.1f %.1f %.0f %.0f %d\n", $1, $2 / 1e6, $3, $4 / 1024, $5 / 1024,
                $6 / 1024, $7 / 10, busy, $12
        }' | tee -a "$work/results"
}

gcc -O2 -o "$work/floor" bench/floor.c
for round in $(seq "$rounds"); do
    echo "round $round" >&2
    measure pelmo pelmo "$bin/pelmo"
    measure conky ConkyPeer conky -c "$peers/conky.conf"
    measure gkrellm gkrellm gkrellm
    measure floor - "$work/floor"
    # With the event loop and image upload the tower chooses for itself (src/app/main.cpp).
    measure qtfloor qtfloor env QT_NO_GLIB=1 QT_XCB_NO_MITSHM=1 "$bin/bench/qtfloor"
done

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
col() { awk -v n="$1" -v c="$2" '$1 == n { print $c }' "$work/results" | median; }
table() { # title column unit
    echo
    echo "| $1 | Pelmo | conky | GKrellM | floor | Qt floor |"
    echo "|---|---|---|---|---|---|"
    echo "| median of $rounds | $(col pelmo "$2")$3 | $(col conky "$2")$3 | $(col gkrellm "$2")$3" \
        "| $(col floor "$2")$3 | $(col qtfloor "$2")$3 |"
}
echo
echo "Every run: name, CPU ms per refresh, ms to first content, PSS anon and total MiB, MiB"
echo "of private pages touched in the $seconds s window, calls per refresh, machine busy %, processes:"
cat "$work/results"
table "CPU ms per refresh" 2 ""
table "start to first content" 3 " ms"
table "PSS anon" 4 " MiB"
table "PSS total" 5 " MiB"
table "private pages touched in $seconds s" 6 " MiB"
table "system calls per refresh" 7 ""
table "machine busy" 8 " %"
