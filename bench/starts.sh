#!/usr/bin/env bash
# Start times in alternating starts on one Xvfb with openbox: the tower, an older tower when
# BEFORE=build-folder is given, and the bare Qt window (bench/qtfloor) with the tower's Qt
# settings. Each start prints the milliseconds to its first content and to its next frame
# (bench/firstcontent --next); the medians follow.
# Usage: [BEFORE=build-folder] bench/starts.sh [rounds, default 15]
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-15}
source bench/session.sh
build_release
start_display
write_settings ../shared/peers
programs=(pelmo "$bin/pelmo")
[ -z "${BEFORE:-}" ] || programs+=(before "$BEFORE/pelmo")
one() { # class command...
    local pid ms next
    # The program keeps the pipe open, so the figures are read as they come.
    read -r pid ms next < <("$bin/bench/firstcontent" --next "$@" 2>/dev/null)
    kill -KILL "$pid" 2>/dev/null || true
    sleep 0.3
    echo "$ms $next"
}
for ((r = 1; r <= rounds; r++)); do
    line=""
    for ((i = 0; i < ${#programs[@]}; i += 2)); do
        line+="${programs[i]} $(one pelmo "${programs[i + 1]}") "
    done
    echo "$line bare $(one qtfloor env QT_NO_GLIB=1 QT_XCB_NO_MITSHM=1 "$bin/bench/qtfloor")"
done | tee "$work/starts"
python3 - "$work/starts" <<'PY'
import statistics, sys
rows = [line.split() for line in open(sys.argv[1])]
for i in range(0, len(rows[0]), 3):
    name = rows[0][i]
    first = statistics.median(int(r[i + 1]) for r in rows)
    nxt = statistics.median(int(r[i + 2]) for r in rows)
    print(f"{name}: first content {first} ms, next frame {nxt} ms")
PY
