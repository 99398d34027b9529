#!/usr/bin/env bash
# The tests: builds and runs the whole suite, then the same suite under AddressSanitizer and
# UndefinedBehaviorSanitizer, then the fuzz target (clang 16 and libFuzzer) on its seed corpus
# and for a bounded, seeded run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh --fuzz
# The build presets leave the number of jobs to this: one per core unless set already.
export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
echo "== tests =="
cmake --workflow --preset dev
echo "== tests under AddressSanitizer + UndefinedBehaviorSanitizer =="
cmake --workflow --preset asan
scripts/fuzz.sh
