#!/usr/bin/env bash
# Whole-process cost of the tower beside two established monitors showing the same figures,
# each refreshing every second in its own window under Xvfb. Three alternating rounds; prints
# the medians as a Markdown table. Usage: bench/compare.sh [seconds-per-run, default 60]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
peers=../shared/peers
scripts/install-deps.sh
if ! command -v conky >/dev/null || ! command -v gkrellm >/dev/null || [ ! -e /usr/include/X11/Xlib.h ]; then
    sudo=$([ "$(id -u)" = 0 ] || echo sudo)
    $sudo apt-get update -qq
    $sudo apt-get install -y -qq --no-install-recommends conky-std gkrellm libx11-dev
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

tck=$(getconf CLK_TCK)
cpu_ticks() { awk '{ sub(/.*\) /, ""); print $12 + $13 }' "/proc/$1/stat"; }
pss() { awk -v k="$2:" '$1 == k { print $2 }' "/proc/$1/smaps_rollup"; }

measure() { # name class command...
    local name=$1 class=$2; shift 2
    read -r pid ms < <("$bin/bench/firstcontent" "$class" "$@" || true)
    sleep 5
    local t0; t0=$(cpu_ticks "$pid")
    sleep "$seconds"
    local t1; t1=$(cpu_ticks "$pid")
    local anon total; anon=$(pss "$pid" Pss_Anon); total=$(pss "$pid" Pss)
    kill "$pid"; wait "$pid" 2>/dev/null || true
    awk -v n="$name" -v d=$((t1 - t0)) -v tck="$tck" -v s="$seconds" -v ms="$ms" -v a="$anon" -v t="$total" \
        'BEGIN { printf "%s %.2f %d %.1f %.1f\n", n, d * 1000 / tck / s, ms, a / 1024, t / 1024 }' |
        tee -a "$work/results"
}

for round in 1 2 3; do
    echo "round $round" >&2
    measure pelmo pelmo "$bin/pelmo"
    measure conky ConkyPeer conky -c "$peers/conky.conf"
    measure gkrellm gkrellm gkrellm
done

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
echo
echo "| | CPU ms per refresh | start to first content | PSS anon / total |"
echo "|---|---|---|---|"
for name in pelmo conky gkrellm; do
    col() { awk -v n="$name" -v c="$1" '$1 == n { print $c }' "$work/results" | median; }
    echo "| $name | $(col 2) | $(col 3) ms | $(col 4) / $(col 5) MiB |"
done
