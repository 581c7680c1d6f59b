#!/usr/bin/env bash
# Builds Velmora and runs every test (core and screens, offscreen).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --no-tests=error --output-on-failure -j"$(nproc)"
