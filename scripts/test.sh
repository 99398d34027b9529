#!/usr/bin/env bash
# The tests: builds and runs the whole suite, then the same suite under AddressSanitizer and
# UndefinedBehaviorSanitizer; beside them, the fuzz target (clang 16 and libFuzzer) on its seed
# corpus and for a bounded, seeded run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh --fuzz
# The build presets leave the number of jobs to this: one per core unless set already.
export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
# CTest too: every test is a process of its own, and under the sanitizers their start-up is most
# of the suite's time.
export CTEST_PARALLEL_LEVEL="${CTEST_PARALLEL_LEVEL:-$(nproc)}"
# The fuzz target builds and runs beside the two suites, which do not need it; its report comes
# after theirs.
fuzz_log=$(mktemp)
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
