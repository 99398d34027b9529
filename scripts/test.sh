#!/usr/bin/env bash
# The tests: builds and runs the whole suite, then the same suite under AddressSanitizer and
# UndefinedBehaviorSanitizer; beside them, the fuzz target (clang 16 and libFuzzer) on its seed
# corpus and for a bounded, seeded run. A failing suite does not stop the others; the last line
# counts them all together: "N passed, N failed" (the status is 0 when none failed).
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
passed=0 failed=0
# Runs one suite's workflow, its output shown as it goes, and adds its counts from CTest's
# summary line; a suite that ends without one (its build failed) counts as one failure.
suite() {
  local log status=0
  log=$(mktemp)
  cmake --workflow --preset "$1" 2>&1 | tee "$log" || status=$?
  local summary
  summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1)
  rm -f "$log"
  if [[ -z "$summary" ]]; then
    echo "the $1 workflow ended without running its tests (status $status)"
    failed=$((failed + 1))
    return
  fi
  local total bad
  bad=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\1/' <<<"$summary")
  total=$(sed -E 's/.* failed out of ([0-9]+).*/\1/' <<<"$summary")
  passed=$((passed + total - bad))
  failed=$((failed + bad))
}
echo "== tests =="
suite dev
echo "== tests under AddressSanitizer + UndefinedBehaviorSanitizer =="
suite asan
fuzz_status=0
wait "$fuzz_pid" || fuzz_status=$?
cat "$fuzz_log"
# The fuzz run counts as one test (its corpus replay and its seeded run); skipped, as none.
fuzz_note="fuzzing"
if grep -q '^skipped:' "$fuzz_log"; then
  fuzz_note="fuzzing skipped"
elif [[ $fuzz_status -eq 0 ]]; then
  passed=$((passed + 1))
else
  failed=$((failed + 1))
fi
echo "== the tests, the tests under the sanitizers and ${fuzz_note}, together =="
echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
