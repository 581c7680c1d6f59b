#!/usr/bin/env bash
# Builds Velmora and runs every test (core and screens, offscreen): through ctest, then each test
# binary once more as one process in a random order, so no test can lean on another's leftovers.
# Builds and tests on every core, or on VELMORA_JOBS (else CMAKE_BUILD_PARALLEL_LEVEL) jobs when
# set. Under CI (CI=true) a compiler warning fails the build, and a name hiding another in src/
# (-Wshadow) is such a warning.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${VELMORA_JOBS:-${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}}"
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_WERROR="$werror" \
  -DVELMORA_WSHADOW="$werror" >/dev/null
cmake --build build -j"$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --no-tests=error --output-on-failure -j"$jobs"
# Brief output hides the random order's starting number, so this script picks one and
# prints it: VELMORA_TEST_SEED=N (1 to 99999) repeats an order.
seed="${VELMORA_TEST_SEED:-$((RANDOM % 99999 + 1))}"
for t in velmora_core_tests velmora_fuzz_tests velmora_gui_tests; do
  echo "$t: shuffled with --gtest_random_seed=$seed"
  QT_QPA_PLATFORM=offscreen timeout 900 "build/$t" --gtest_shuffle --gtest_random_seed="$seed" \
    --gtest_brief=1
done
