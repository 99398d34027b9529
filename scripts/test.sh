#!/usr/bin/env bash
# The tests: builds and runs the whole suite, then the same suite under AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh
echo "== tests =="
cmake --workflow --preset dev
echo "== tests under AddressSanitizer + UndefinedBehaviorSanitizer =="
cmake --workflow --preset asan
