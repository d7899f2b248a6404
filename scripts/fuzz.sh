#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ and runs each for a bounded time
# (FUZZ_SECONDS, 10 by default) from its checked-in corpus in tests/fuzz/corpus/. New inputs go
# to build-fuzz/corpus/, a crash to build-fuzz/artifacts/; the first finding fails the run.
# With target names as arguments, only those run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-10}
dir=build-fuzz
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(numbers settings_file settings_roundtrip reminders proc mountinfo)

CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DPELMO_FUZZ=ON -DPELMO_TESTS=OFF -DPELMO_WERROR=ON -DCMAKE_UNITY_BUILD=ON >/dev/null
cmake --build "$dir" -j "$(nproc)" --target "${targets[@]/#/fuzz_}"

export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$dir/artifacts"
for t in "${targets[@]}"; do
    mkdir -p "$dir/corpus/$t"
    log="$dir/fuzz_$t.log"
    echo "== fuzz_$t for $seconds s"
    if ! "$dir/tests/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -max_len=4096 -print_final_stats=1 -artifact_prefix="$dir/artifacts/$t-" \
        "$dir/corpus/$t" "tests/fuzz/corpus/$t" >"$log" 2>&1; then
        tail -n 60 "$log"
        echo "fuzz_$t found a fault: the input is in $dir/artifacts/"
        exit 1
    fi
    grep -E '^stat::(number_of_executed_units|new_units_added)' "$log" || true
done
