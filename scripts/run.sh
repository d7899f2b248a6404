#!/usr/bin/env bash
# Installs what is missing, builds Pelmo and starts the tower (or the program named: pelmobar).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELMO_TESTS=OFF
cmake --build build
exec "build/${1:-pelmo}"
