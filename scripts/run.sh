#!/usr/bin/env bash
# Builds Velmora and starts it; arguments are passed on (a design file to open).
set -euo pipefail
cd "$(dirname "$0")/.."
VELMORA_DESKTOP=1 bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target velmora
exec ./build/velmora "$@"
