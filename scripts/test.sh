#!/usr/bin/env bash
# Installs what is missing, checks formatting, then builds and runs the whole suite twice: a
# normal build (also packed as a .deb that is checked, and checked by clang-tidy), and one under
# AddressSanitizer and UndefinedBehaviorSanitizer; then each fuzz target for a bounded time.
# Warnings are errors here.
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

build_in() {
    local dir=$1; shift
    cmake -S . -B "$dir" -G Ninja -DPELMO_WERROR=ON "$@"
    cmake --build "$dir" -j "$jobs"
}

test_in() { ctest --test-dir "$1" --output-on-failure -j "$jobs" --timeout 300; }

step "install" scripts/install-deps.sh
step "format" scripts/check-format.sh
# The benchmarks are built too, so a change that breaks them shows here; they are not run.
step "build" build_in build -DCMAKE_BUILD_TYPE=Debug -DPELMO_BENCH=ON
step "tests" test_in build
step "package" cmake --build build --target package
step "package check" tests/e2e/check_deb.sh build
step "tidy" env TIDY_JOBS="$jobs" scripts/tidy.sh build
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
step "ASan build" build_in build-asan -DCMAKE_BUILD_TYPE=Debug -DPELMO_SANITIZE=ON
step "ASan tests" test_in build-asan
# About 20 s per fuzz target; FUZZ_SECONDS changes it.
step "fuzz" scripts/fuzz.sh
echo "All tests passed in $SECONDS s."
