#!/usr/bin/env bash
# The quick check of a change, for the developer's own loop: an incremental build, the unit and
# widget tests (each binary run once), and clang-tidy on the sources changed since BASE
# (default HEAD, so the uncommitted ones; `scripts/check.sh main` checks a whole branch).
# scripts/test.sh stays the full run CI makes (both builds, e2e, the .deb, fuzzers).
#
# Builds in build-check/ without unity batches, so a one-file change compiles one file.
set -euo pipefail
cd "$(dirname "$0")/.."
base=${1:-HEAD}
dir=build-check
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

step() {
    local name=$1 start=$SECONDS
    shift
    "$@"
    echo "== $name: $((SECONDS - start)) s"
}

configure() {
    [ -f "$dir/build.ninja" ] && return 0
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPELMO_WERROR=ON \
        -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld "${launcher[@]}" >/dev/null
}

# The environment CTest gives the widget tests (tests/CMakeLists.txt).
run_tests() {
    "$dir/tests/unit_tests" --gtest_brief=1
    QT_QPA_PLATFORM=offscreen DBUS_SYSTEM_BUS_ADDRESS=unix:path=/nonexistent/pelmo-test-bus \
        "$dir/tests/widget_tests" --gtest_brief=1
}

# Sources under src/ changed since BASE, committed or not; a changed header brings the source
# of the same name.
changed_sources() {
    { git diff --name-only "$base" -- src; git ls-files --others --exclude-standard -- src; } |
        sed 's/\.h$/.cpp/' | sort -u | while read -r f; do
        [ -f "$f" ] && [[ $f == *.cpp ]] && echo "$PWD/$f"
    done
}

tidy_changed() {
    local files
    mapfile -t files < <(changed_sources)
    if [ ${#files[@]} -eq 0 ]; then
        echo "tidy: no source changed since $base"
        return 0
    fi
    printf '%s\0' "${files[@]}" |
        xargs -0 -n 1 -P "$(nproc)" clang-tidy -p "$dir" --quiet --extra-arg=-Wno-error \
            2> >(grep -v 'warnings\{0,1\} generated\.$' >&2)
    echo "tidy: ${#files[@]} changed files clean."
}

step "format" scripts/check-format.sh
step "configure" configure
step "build" cmake --build "$dir"
step "tests" run_tests
step "tidy" tidy_changed
echo "Checked in $SECONDS s."
