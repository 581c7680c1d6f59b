#!/usr/bin/env bash
# Checks that every C++ source and header is laid out as .clang-format says. Layout differs a
# little between clang-format releases, so the check runs with the release the tree is formatted
# with (14, Debian 12's) and says so when only another one is at hand.
# Usage: bash scripts/check-format.sh [--fix]
set -euo pipefail
cd "$(dirname "$0")/.."
tool=""
for t in clang-format-14 clang-format; do
  if command -v "$t" >/dev/null && "$t" --version | grep -q "version 14\."; then tool=$t; break; fi
done
if [ -z "$tool" ]; then
  echo "check-format: clang-format 14 not found; layout not checked" >&2
  exit 0
fi
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
  "$tool" -i "${files[@]}"
  exit 0
fi
report=$(mktemp)
trap 'rm -f "$report"' EXIT
if ! "$tool" --dry-run --Werror "${files[@]}" 2>"$report"; then
  grep -oE '^[^ :]+\.(cpp|h):[0-9]+:' "$report" | cut -d: -f1 | sort -u | sed 's/^/  not formatted: /' >&2
  echo "check-format: run 'bash scripts/check-format.sh --fix'" >&2
  exit 1
fi
echo "check-format: every source file is formatted"
