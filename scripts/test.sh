#!/usr/bin/env bash
# Installs what is missing, checks formatting, then builds and runs the whole suite twice: a
# normal build with GCC (also packed as a .deb that is checked, by lintian too, and checked by
# clang-tidy), and one with clang under AddressSanitizer and UndefinedBehaviorSanitizer; then
# each fuzz target for a bounded time. Warnings are errors here.
#
# Made for two cores. Both builds are unity builds: most of a file's compile time goes to the Qt
# and GoogleTest headers, which a batch of files then parses once. clang-tidy still parses each
# source on its own, and the clang build compiles each test file on its own, so a file that misses
# an include still fails here. clang-tidy needs only the first build, so it runs from there on at
# the lowest priority beside the other steps and takes the time the tests leave the cores idle.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

# Reports each step's duration, so a slow run shows where the time went.
step() {
    local name=$1 start=$SECONDS
    shift
    "$@"
    echo "== $name: $((SECONDS - start)) s"
}

# lld links the test programs in a fraction of the time of the default linker.
build_in() {
    local dir=$1; shift
    cmake -S . -B "$dir" -G Ninja -DPELMO_WERROR=ON -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld "$@"
    cmake --build "$dir" -j "$jobs"
}

test_in() { ctest --test-dir "$1" --output-on-failure -j "$jobs" --timeout 300; }

step "install" scripts/install-deps.sh
step "format" scripts/check-format.sh
# The benchmarks are built too, so a change that breaks them shows here; they are not run.
step "build" build_in build -DCMAKE_BUILD_TYPE=Debug -DPELMO_BENCH=ON -DCMAKE_UNITY_BUILD=ON

# In a process group of its own, so that a failing step can stop it with all its clang-tidy runs.
# Not in a session of its own: the kernel would then share the cores between the two sessions
# regardless of nice.
tidy_log=build/tidy.log tidy_start=$SECONDS
set -m
nice -n 19 env TIDY_JOBS="$jobs" scripts/tidy.sh build >"$tidy_log" 2>&1 &
tidy_pid=$!
set +m
trap 'kill -- -"$tidy_pid" 2>/dev/null || true' EXIT
echo "== tidy: started beside the next steps; its output comes at the end"

step "tests" test_in build
step "package" cmake --build build --target package
step "package check" tests/e2e/check_deb.sh build
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
step "ASan build" build_in build-asan -DCMAKE_BUILD_TYPE=Debug -DPELMO_SANITIZE=ON \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_UNITY_BUILD=ON
step "ASan tests" test_in build-asan
# About 10 s per fuzz target; FUZZ_SECONDS changes it.
step "fuzz" scripts/fuzz.sh

tidy_rc=0
wait "$tidy_pid" || tidy_rc=$?
trap - EXIT
cat "$tidy_log"
echo "== tidy: $((SECONDS - tidy_start)) s since it started, beside the steps above"
[ "$tidy_rc" -eq 0 ] || exit "$tidy_rc"
echo "All tests passed in $SECONDS s."
