#!/usr/bin/env bash
# Builds everything and runs every test twice: a normal build, and a build
# with AddressSanitizer and UndefinedBehaviorSanitizer that stops at the
# first fault. Then builds the fuzzers with clang and both sanitizers and runs
# each for a short, bounded time from its seed corpus. With --normal-only,
# the normal build and its tests alone.
#
# Usage: scripts/test.sh [--normal-only]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

jobs=$(nproc)
run_suite() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja "$@"
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" -j "$jobs" --output-on-failure
}

run_suite build
# The benchmarks are built with the rest but run only on demand.
test -x build/bench/tarvolo_bench && test -x build/bench/tarvolo_qt_bench
[ "${1:-}" != --normal-only ] || exit 0
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  run_suite build-sanitize -DTARVOLO_SANITIZE=ON
run_suite build-fuzz -DTARVOLO_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++
