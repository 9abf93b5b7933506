#!/usr/bin/env bash
# Installs what is missing, builds the game with its assets and starts it on
# the demo map.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/packages.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBELMORAK_TESTS=OFF
cmake --build build -j"$(nproc)"
exec ./build/belmorak
