#!/usr/bin/env bash
# Runs clang-tidy with the checks in .clang-tidy over the program's sources and fails on any
# finding. It reads the compile database of a build folder (default: build, the one
# scripts/test.sh makes), so build that first: scripts/tidy.sh [FOLDER]
# CLANG_TIDY names the binary (default clang-tidy), TIDY_JOBS the parallel runs (default: the number of cores).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
db=$dir/compile_commands.json
[ -f "$db" ] || { echo "tidy: no $db; configure and build $dir first" >&2; exit 2; }

# A unity build (scripts/test.sh makes one) lists its batches instead of the sources, so each
# source of a batch gets the batch's command in a database of our own.
TIDY_DIR=$dir/tidy
mkdir -p "$TIDY_DIR"
python3 - "$db" "$TIDY_DIR/compile_commands.json" <<'EOF'
import json, re, sys

entries = []
for e in json.load(open(sys.argv[1])):
    if not re.search(r"/Unity/unity_[^/]*\.cxx$", e["file"]):
        entries.append(e)
        continue
    for source in re.findall(r'^#include "(.*)"$', open(e["file"]).read(), re.M):
        entries.append(dict(e, file=source, command=e["command"].replace(e["file"], source)))
json.dump(entries, open(sys.argv[2], "w"), indent=1)
EOF
db=$TIDY_DIR/compile_commands.json

# Only files under src/: moc and resource files the build generates are not ours to fix.
files=()
while read -r f; do
    if [[ $f == "$PWD/src/"* ]]; then files+=("$f"); fi
done < <(sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "$db" | sort -u)
[ ${#files[@]} -gt 0 ] || { echo "tidy: no source under $PWD/src in $db" >&2; exit 2; }

tidy_one() {
    local out rc=0
    # The build may treat warnings as errors; the compiler warnings clang sees are not tidy's
    # business, so they must not turn into errors here.
    out=$("${CLANG_TIDY:-clang-tidy}" -p "$TIDY_DIR" --quiet --extra-arg=-Wno-error "$1" 2>&1) || rc=$?
    # Drop the count of warnings suppressed in Qt's and the system's headers.
    out=$(grep -v '^[0-9]* warnings\{0,1\} generated\.$' <<<"$out" || true)
    [ -z "$out" ] || printf '%s\n' "$out"
    [ "$rc" -eq 0 ] || { echo "tidy: $1 has findings" >&2; return 1; }
}
export -f tidy_one
export TIDY_DIR

printf '%s\0' "${files[@]}" | xargs -0 -r -n 1 -P "${TIDY_JOBS:-$(nproc)}" bash -c 'tidy_one "$1"' _ ||
    { echo "tidy: findings above" >&2; exit 1; }
echo "tidy: ${#files[@]} files clean."
