#!/usr/bin/env bash
# The tests: builds and runs the whole suite, then the same suite under AddressSanitizer and
# UndefinedBehaviorSanitizer, then the fuzz target (clang 16 and libFuzzer) on its seed corpus
# and for a bounded, seeded run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh --fuzz
echo "== tests =="
cmake --workflow --preset dev
echo "== tests under AddressSanitizer + UndefinedBehaviorSanitizer =="
cmake --workflow --preset asan
scripts/fuzz.sh
