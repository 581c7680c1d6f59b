#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over the program's sources (src/, not the tests),
# in parallel, on the compile commands of an existing build (default build/). Any finding fails.
# Usage: bash scripts/check-tidy.sh [build-folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
jobs="${VELMORA_JOBS:-${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}}"
runner=""
for t in run-clang-tidy-14 run-clang-tidy; do
  if command -v "$t" >/dev/null; then runner=$t; break; fi
done
if [ -z "$runner" ]; then
  echo "check-tidy: run-clang-tidy not found; install clang-tidy (bash scripts/deps.sh)" >&2
  exit 1
fi
if [ ! -f "$build/compile_commands.json" ]; then
  echo "check-tidy: $build/compile_commands.json missing; configure the build first" >&2
  exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The commands are GCC's: clang does not know -fcx-limited-range (one file's complex products),
# and -Werror would turn every clang warning into an error whatever .clang-tidy enables, so both
# are dropped from a copy that clang-tidy reads.
sed -e 's/ -fcx-limited-range//g' -e 's/ -Werror//g' "$build/compile_commands.json" \
  >"$work/compile_commands.json"
start=$SECONDS
# The file filter is a regular expression over the absolute paths of the compile commands.
if ! "$runner" -p "$work" -j "$jobs" -quiet "$PWD/src/.*\.cpp\$" >"$work/report" 2>&1; then
  grep -E "(warning|error): " "$work/report" | sort -u >&2 || cat "$work/report" >&2
  echo "check-tidy: findings above (checks in .clang-tidy)" >&2
  exit 1
fi
echo "check-tidy: no findings in src/ ($((SECONDS - start)) s)"
