#!/usr/bin/env bash
# The long run of the file fuzzer: VELMORA_FUZZ_INPUTS inputs (default 100000) per design layout,
# profile form, preferences file and settings store, from VELMORA_FUZZ_SEED (default 1000000,
# well away from the starting numbers CI uses), on a Release build at -O2. Each file form has a
# process of its own at a lowered priority, at most VELMORA_FUZZ_JOBS (default 2) at a time, so a
# shared machine keeps its other work going; VELMORA_FUZZ_FILTER (a gtest filter) picks some forms.
# Each writes its log to <build>/fuzz-long/<form>.log. The first failing input of a form stops
# that form with its layout, seed and index, and is kept where the log says. Exit status 1 when
# any form failed.
set -euo pipefail
cd "$(dirname "$0")/.."
inputs=${VELMORA_FUZZ_INPUTS:-100000}
seed=${VELMORA_FUZZ_SEED:-1000000}
jobs=${VELMORA_FUZZ_JOBS:-2}
build=${VELMORA_FUZZ_BUILD:-build-fuzz}
if [ ! -x "$build/velmora_fuzz_tests" ] || [ "${VELMORA_FUZZ_NO_BUILD:-}" != "1" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    >/dev/null
  nice -n 10 cmake --build "$build" -j2 --target velmora_fuzz_tests
fi
logs="$build/fuzz-long"
mkdir -p "$logs"
tests=$("$build/velmora_fuzz_tests" --gtest_list_tests --gtest_filter="${VELMORA_FUZZ_FILTER:-*}" |
  awk '/^[^ ]/ {suite = $1} /^  / {print suite $1}')
echo "fuzzing $(echo "$tests" | wc -l) file forms, $inputs inputs each from seed $seed, $jobs at a time"
export VELMORA_FUZZ_INPUTS=$inputs VELMORA_FUZZ_SEED=$seed
# Every input is written, saved and exported several times over, each save made durable: in
# memory when there is a memory file system, the disk is not the bottleneck.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then
  export TMPDIR=/dev/shm
fi
echo "scratch files (and kept failing inputs) under ${TMPDIR:-/tmp}"
# Every input copies the design state a few times over (megabytes of tables): with the allocator
# keeping its freed blocks instead of handing them back to the system, those copies stop costing
# a page fault per page, and a run takes a fraction of the time.
export MALLOC_MMAP_THRESHOLD_=33554432 MALLOC_TRIM_THRESHOLD_=1073741824 MALLOC_TOP_PAD_=268435456
echo "$tests" | xargs -P "$jobs" -I{} sh -c '
  log="$1/$(echo "$2" | tr "/" "_").log"
  start=$(date +%s)
  if nice -n 10 "$0" --gtest_filter="$2" >"$log" 2>&1; then outcome=passed; else outcome=FAILED; fi
  echo "$outcome $2 in $(( $(date +%s) - start )) s ($log)"
' "$build/velmora_fuzz_tests" "$logs" {} | tee "$logs/summary.txt"
! grep -q '^FAILED' "$logs/summary.txt"
