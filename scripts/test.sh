#!/usr/bin/env bash
# Builds Velmora and runs every test (core and screens, offscreen): through ctest, then each test
# binary once more as one process in a random order, so no test can lean on another's leftovers.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --no-tests=error --output-on-failure -j"$(nproc)"
for t in velmora_core_tests velmora_fuzz_tests velmora_gui_tests; do
  QT_QPA_PLATFORM=offscreen timeout 900 "build/$t" --gtest_shuffle --gtest_brief=1
done
