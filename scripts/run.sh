#!/usr/bin/env bash
# Builds Velmora and starts it; arguments are passed on (a design file to open).
# Builds on every core, or on VELMORA_JOBS (else CMAKE_BUILD_PARALLEL_LEVEL) jobs when set.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${VELMORA_JOBS:-${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}}"
VELMORA_DESKTOP=1 bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs" --target velmora
exec ./build/velmora "$@"
