#!/usr/bin/env bash
# The fuzz run of the test command: builds the libFuzzer target (the fuzz preset; scene files and
# glTF files both), runs every
# input of the seed corpus tests/fuzz/corpus once, then fuzzes for a bounded time from a fixed
# seed. Where clang 16 is missing it says so and skips. FUZZ_SECONDS sets the time (default 60).
set -euo pipefail
cd "$(dirname "$0")/.."
echo "== fuzzing the scene, session and glTF import paths (libFuzzer) =="
if ! command -v clang++-16 >/dev/null; then
  echo "skipped: clang++-16 is not installed (scripts/setup-deps.sh --fuzz installs it)"
  exit 0
fi
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target orxcam_fuzz
fuzzer=build/fuzz/tests/fuzz/orxcam_fuzz
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/new" build/fuzz/artifacts
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
echo "-- the seed corpus, each input once --"
"$fuzzer" -artifact_prefix=build/fuzz/artifacts/ tests/fuzz/corpus/* >"$work/corpus.log" 2>&1 || {
  cat "$work/corpus.log"; exit 1; }
echo "$(ls tests/fuzz/corpus | wc -l) inputs of tests/fuzz/corpus ran clean"
seconds=${FUZZ_SECONDS:-60}
echo "-- fuzzing for ${seconds} s from seed 1 --"
"$fuzzer" -max_total_time="$seconds" -seed=1 -max_len=4096 -timeout=60 \
  -artifact_prefix=build/fuzz/artifacts/ "$work/new" tests/fuzz/corpus >"$work/fuzz.log" 2>&1 || {
  tail -n 80 "$work/fuzz.log"; echo "the input that failed is in build/fuzz/artifacts/"; exit 1; }
grep -E '^Done [0-9]+ runs' "$work/fuzz.log" || tail -n 3 "$work/fuzz.log"
