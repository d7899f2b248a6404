#!/usr/bin/env bash
# Installs what is missing, builds Pelmo and starts the tower (or the program named: pelmobar).
# Builds in its own folder: sharing build/ with the Debug test build would rebuild everything
# each time one follows the other.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build-run -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELMO_TESTS=OFF
cmake --build build-run
exec "build-run/${1:-pelmo}"
