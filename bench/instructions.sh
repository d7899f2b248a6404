#!/usr/bin/env bash
# Instructions the tower executes in user space per refresh, the same on any machine however
# busy: the compare.sh tower (1 s interval, CPU graph, free memory, two drive slots) in its own
# PID and mount namespace of a fixed process count, run under callgrind; after a warm-up the
# instructions of the tower and its stat workers (a program of their own, traced too) over the
# next ticks are divided by the ticks counted. What the tower draws depends on what it reads,
# so it reads a scripted machine: its /proc/meminfo and /proc/stat move through a fixed round
# of values, one step a second (free memory changes every step, the CPU share cycles), and its
# volumes report fixed sizes (bench/steady.c). The wall clock is real: the ticks counted are
# chosen within one minute (at most 57 of them).
# Usage: bench/instructions.sh [ticks, default 20] [processes, default 80]
# With KEEP_DUMPS=folder the callgrind files are kept there.
set -euo pipefail
cd "$(dirname "$0")/.."
ticks=${1:-20}
processes=${2:-80}
source bench/session.sh
command -v valgrind >/dev/null || { apt-get update -qq && apt-get install -y -qq valgrind; }
build_release
start_display
write_settings ../shared/peers

gcc -shared -fPIC -O2 -o "$work/steady.so" bench/steady.c -ldl
busy=(20 60 35 80 10) # per cent of each step's CPU time
step() { # n: writes step n in place, since the bind mounts follow the file, not its name
    local n=$1 b=0 i
    local free=$((4000000 + (n % 7) * 12345))
    for ((i = 0; i < n; i++)); do b=$((b + busy[i % 5])); done
    printf 'MemTotal: 8000000 kB\nMemFree: %s kB\nMemAvailable: %s kB\nSwapTotal: 0 kB\nSwapFree: 0 kB\n' \
        "$free" "$free" >"$work/meminfo"
    printf 'cpu  %s 0 0 %s 0 0 0 0 0 0\ncpu0 %s 0 0 %s 0 0 0 0 0 0\n' "$b" $((n * 100 - b)) "$b" \
        $((n * 100 - b)) >"$work/stat"
}
step 1
read -r outer init < <(start_namespace "$processes")
nsenter --target "$init" --mount -- sh -c 'mount --bind "$1/meminfo" /proc/meminfo &&
    mount --bind "$1/stat" /proc/stat' sh "$work"
(for ((n = 2; ; n++)); do sleep 1 && step "$n"; done) &
# valgrind names its gdbserver FIFOs in /tmp by the program's id, which is the same in every
# namespace of this size: a run of its own folder keeps two runs on one machine apart.
vgdb=--vgdb-prefix="$work/vgdb"
nsenter --target "$init" --pid --mount -- env LD_PRELOAD="$work/steady.so" valgrind \
    --tool=callgrind --instr-atstart=no --trace-children=yes "$vgdb" \
    --callgrind-out-file="$work/callgrind.%p" \
    "$bin/pelmo" >"$work/valgrind.log" 2>&1 &
launcher=$!
pid=$(program_of "$launcher")
until xdotool search --class pelmo >/dev/null 2>&1; do sleep 0.5; done # after its first paint
sleep 10 # start-up and the first ticks, which do more
# The clock's turn to a new minute repaints one more field, with glyphs at places not drawn
# before: the window is kept clear of it, so that runs compare.
second=$((10#$(date +%S)))
[ $((second + ticks + 2)) -lt 60 ] || sleep $((61 - second))
# callgrind_control finds the programs by their ids inside the namespace.
control() { nsenter --target "$init" --pid --mount -- callgrind_control "$vgdb" "$@" >/dev/null; }
control -i on # the tower and its workers, however many
sleep "$ticks"
control -d
kill -KILL "$outer"
wait "$outer" "$launcher" 2>/dev/null || true
[ -z "${KEEP_DUMPS:-}" ] || cp "$work"/callgrind.* "$KEEP_DUMPS"/ # for callgrind_annotate

# Sums the instructions of every dump and counts the calls of the tick.
python3 - "$work" <<'PY'
import glob, re, sys
dumps = glob.glob(sys.argv[1] + "/callgrind.*")
total = ticks = 0
for path in dumps:
    names, callee_is_tick = {}, False
    with open(path, errors="replace") as f:
        for line in f:
            if line.startswith("totals:"):
                total += int(line.split()[1])
            m = re.match(r"(c?)fn=\((\d+)\)(?: (.*))?", line)
            if m:
                if m.group(3):
                    names[m.group(2)] = m.group(3)
                callee_is_tick = m.group(1) == "c" and names[m.group(2)].endswith(
                    "MonitorWindow::monitorTick()")
            elif line.startswith("calls=") and callee_is_tick:
                ticks += int(line[6:].split()[0])
print(f"dumps: {len(dumps)}, ticks: {ticks}, instructions: {total:,}")
if ticks:
    print(f"instructions per refresh, tower and workers: {total // ticks:,}")
PY
