#!/usr/bin/env bash
# The tests: builds and runs the whole suite, then the same suite under AddressSanitizer and
# UndefinedBehaviorSanitizer; beside them, the fuzz target (clang 16 and libFuzzer) on its seed
# corpus and for a bounded, seeded run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh --fuzz
# The build presets leave the number of jobs to this: one per core unless set already.
jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
# CTest too: every test is a process of its own, and under the sanitizers their start-up is most
# of the suite's time.
tests="${CTEST_PARALLEL_LEVEL:-$(nproc)}"
export CMAKE_BUILD_PARALLEL_LEVEL="$jobs" CTEST_PARALLEL_LEVEL="$tests"
# The fuzz target is built first, on every core: its run, a minute on one core, then goes on
# beside the two suites, which leave that core to it. Its report comes after theirs.
if command -v clang++-16 >/dev/null; then
  echo "== the fuzz target (libFuzzer) =="
  cmake --preset fuzz >/dev/null
  cmake --build --preset fuzz --target orxcam_fuzz
  CMAKE_BUILD_PARALLEL_LEVEL=$((jobs > 1 ? jobs - 1 : 1))
  CTEST_PARALLEL_LEVEL=$((tests > 1 ? tests - 1 : 1))
fi
fuzz_log=$(mktemp)
# fuzz.sh finds its target built; without clang 16 it says that it skips.
scripts/fuzz.sh >"$fuzz_log" 2>&1 &
fuzz_pid=$!
trap 'kill "$fuzz_pid" 2>/dev/null || true; rm -f "$fuzz_log"' EXIT
echo "== tests =="
cmake --workflow --preset dev
echo "== tests under AddressSanitizer + UndefinedBehaviorSanitizer =="
cmake --workflow --preset asan
fuzz_status=0
wait "$fuzz_pid" || fuzz_status=$?
cat "$fuzz_log"
exit "$fuzz_status"
