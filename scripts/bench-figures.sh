#!/usr/bin/env bash
# The benchmark figures in one run (docs/benchmarks.md):
# - instructions per symbol build and per container camera, counted by callgrind, which the load
#   of the machine does not disturb;
# - cache lines per container camera at 100,000 cameras, from callgrind's cache simulation (a
#   32 MB last level, as these machines have): the lines the build brings from memory, read and
#   written;
# - the container's time at 1,000 and at 100,000 cameras, each in a process running only that
#   benchmark, pinned to one core (what ran before in a process moves the 100,000-camera figure by
#   half);
# - the bytes one shown camera holds (heap and rep pool), each symbol in its own process;
# - with --orxcam, orxcam's time and peak memory on scenes of 10,000 and 100,000 cameras.
#
#   scripts/bench-figures.sh [--orxcam] [--callgrind-only] [--cpu N] [--no-build]
#
# Builds the bench preset (Release) first. --callgrind-only stops after the counts, which the
# machine's load does not move. The figures are printed as lines "name: value".
set -euo pipefail
cd "$(dirname "$0")/.."

orxcam=0 build=1 cpu="" callgrindOnly=0
while [ $# -gt 0 ]; do
  case "$1" in
    --orxcam) orxcam=1 ;;
    --no-build) build=0 ;;
    --callgrind-only) callgrindOnly=1 ;;
    --cpu) cpu="${2:?--cpu needs a core number}"; shift ;;
    -h|--help) sed -n '2,19p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "bench-figures.sh: unknown option '$1' (see --help)" >&2; exit 2 ;;
  esac
  shift
done
# Each tool with the Debian package that brings it.
tools=(valgrind:valgrind jq:jq taskset:util-linux)
[ "$orxcam" = 1 ] && tools+=(/usr/bin/time:time)
for entry in "${tools[@]}"; do
  command -v "${entry%%:*}" >/dev/null || {
    echo "bench-figures.sh: ${entry%%:*} is missing (Debian package ${entry#*:})" >&2
    exit 1
  }
done
# The last core by default: the one least likely to run the machine's other work first.
cpu="${cpu:-$(($(nproc) - 1))}"

if [ "$build" = 1 ]; then
  targets=(orx_bench)
  [ "$orxcam" = 1 ] && targets+=(orxcam)
  cmake --preset bench >/dev/null
  cmake --build --preset bench --target "${targets[@]}" >/dev/null
fi
bench=build/bench/bench/orx_bench
[ -x "$bench" ] || { echo "bench-figures.sh: $bench is not built" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# callgrind over one benchmark, collecting inside one function only: prints the calls of that
# function, then the totals of the events (comma-separated; a+b adds two events).
#   collect MIN_TIME FILTER FUNCTION EVENTS [VALGRIND OPTIONS...]
collect() {
  local minTime=$1 filter=$2 function=$3 events=$4
  shift 4
  local out="$work/callgrind.out"
  valgrind --tool=callgrind --callgrind-out-file="$out" --compress-strings=no --compress-pos=no \
    --toggle-collect="$function" "$@" \
    "$bench" --benchmark_filter="^$filter\$" --benchmark_min_time="$minTime" >/dev/null 2>&1
  # The calls of the function, from its callers' records; the totals from the summary line.
  awk -v fn="$function" -v events="$events" '
    /^events:/ { for (i = 2; i <= NF; i++) index_of[$i] = i - 1 }
    /^cfn=/ { callee = substr($0, 5) }
    /^calls=/ { if (callee == fn) { split(substr($0, 7), c, " "); calls += c[1] } }
    /^summary:/ { for (i = 2; i <= NF; i++) total[i - 1] = $i }
    END {
      if (!calls) { print "no calls of " fn > "/dev/stderr"; exit 1 }
      line = calls
      n = split(events, e, ",")
      for (i = 1; i <= n; i++) {
        split(e[i], sum, "+"); v = 0
        for (j in sum) v += total[index_of[sum[j]]]
        line = line " " v
      }
      print line
    }' "$out"
}

# The events of one call of the function, divided by DIVISOR (the cameras a call builds). A
# benchmark calls it once before its timed iterations, a first call that makes what later ones
# find made; so it runs twice, for a short and a longer time, and the difference is divided by
# the difference in calls.
#   counted MIN_TIME FILTER FUNCTION DIVISOR EVENTS [VALGRIND OPTIONS...]
counted() {
  local minTime=$1 filter=$2 function=$3 divisor=$4 events=$5
  shift 5
  local short long
  short=$(collect 0.001 "$filter" "$function" "$events" "$@")
  long=$(collect "$minTime" "$filter" "$function" "$events" "$@")
  awk -v short="$short" -v long="$long" -v divisor="$divisor" 'BEGIN {
    n = split(short, a, " "); split(long, b, " ")
    if (b[1] <= a[1]) { print "too few calls for a difference" > "/dev/stderr"; exit 1 }
    for (i = 2; i <= n; i++)
      printf "%s%.1f", (i > 2 ? " " : ""), (b[i] - a[i]) / (b[1] - a[1]) / divisor
    print ""
  }'
}

echo "== callgrind: instructions =="
full=$(counted 0.5 BM_FullSymbol_BuildRep 'ORXCamRep::GetSymbolRep()' 1 Ir)
simple=$(counted 0.5 BM_SimpleSymbol_BuildRep 'ORXCamRep::GetSymbolRep()' 1 Ir)
container=$(counted 0.5 BM_Container_BuildRep/1000 'ORXCamCont3DGeoVisu::BuildRep()' 1000 Ir)
echo "instructions per full symbol build: $full"
echo "instructions per simple symbol build: $simple"
echo "instructions per container camera, 1,000 cameras: $container"

echo "== callgrind: cache lines from memory per container camera, 100,000 cameras =="
read -r lines read written < <(counted 3 BM_Container_BuildRep/100000 \
  'ORXCamCont3DGeoVisu::BuildRep()' 100000 'DLmr+DLmw+ILmr,DLmr,DLmw' \
  --cache-sim=yes --LL=33554432,16,64)
echo "cache lines per container camera: $lines ($read read, $written written)"

[ "$callgrindOnly" = 1 ] && exit 0

# One benchmark in a process of its own, pinned: the median of five repetitions of a counter.
#   alone FILTER FIELD
alone() {
  taskset -c "$cpu" "$bench" --benchmark_filter="^$1\$" --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true --benchmark_format=json 2>/dev/null |
    jq -r --arg field "$2" '.benchmarks[] | select(.aggregate_name == "median") | .[$field]'
}

echo "== one benchmark per process, core $cpu =="
for n in 10 1000 10000 100000; do
  us=$(alone "BM_Container_BuildRep/$n" real_time)
  perCamera=$(jq -n --argjson us "$us" --argjson n "$n" '$us * 1000 / $n | . * 10 | round / 10')
  printf 'container, %d cameras: %.1f us (%s ns a camera)\n' "$n" "$us" "$perCamera"
  eval "perCamera$n=$perCamera"
done
echo "container per camera, 100,000 / 1,000: $(jq -n --argjson a "$perCamera100000" \
  --argjson b "$perCamera1000" '$a / $b * 100 | round / 100')"
for case in FullSymbol_BuildRep FullSymbol_Baseline SimpleSymbol_BuildRep SimpleSymbol_Baseline \
  FullSymbol_RebuildAfterModelEvent WheelRedraw WheelRedraw_Baseline; do
  printf '%s: %.1f ns\n' "$case" "$(alone "BM_$case" real_time)"
done
for case in Drag60Steps Drag60Steps_Baseline; do
  us=$(alone "BM_$case" real_time)
  printf '%s: %.2f us (%.3f us a step)\n' "$case" "$us" "$(jq -n --argjson us "$us" '$us / 60')"
done
for symbol in Simple Full; do
  taskset -c "$cpu" "$bench" --benchmark_filter="^BM_Footprint_${symbol}Symbol/" \
    --benchmark_format=json 2>/dev/null |
    jq -r --arg s "$symbol" '.benchmarks[0] |
      "bytes per shown camera, \($s | ascii_downcase) symbol: \(.total_B | round) (heap \(.heap_B | round), pool \(.pool_B | round))"'
done

if [ "$orxcam" = 1 ]; then
  echo "== orxcam, Release =="
  tool=build/bench/tools/orxcam/orxcam
  for n in 10000 100000; do
    scripts/orxcam-scale-scene.sh "$n" >"$work/cameras-$n.json"
    for outputs in picture full; do
      extra=()
      [ "$outputs" = full ] &&
        extra=(--dump-reps "$work/$n.json" --export "$work/$n.gltf")
      /usr/bin/time -f "%e %M" -o "$work/time" taskset -c "$cpu" "$tool" --no-labels \
        --scene "$work/cameras-$n.json" -o "$work/$n.png" "${extra[@]}" >/dev/null 2>&1
      read -r seconds kb <"$work/time"
      printf 'orxcam, %d cameras, %s: %s s, peak RSS %d kB (%.2f kB a camera)\n' "$n" \
        "$([ "$outputs" = full ] && echo "with dump and glTF" || echo "picture only")" \
        "$seconds" "$kb" "$(jq -n --argjson k "$kb" --argjson n "$n" '$k / $n')"
      eval "seconds_${outputs}_$n=$seconds"
      rm -f "$work/$n.json" "$work/$n.gltf" "$work/$n.png"
    done
  done
  for outputs in picture full; do
    eval "a=\$seconds_${outputs}_100000 b=\$seconds_${outputs}_10000"
    echo "orxcam 100,000 / 10,000 cameras, $outputs: $(jq -n --argjson a "$a" --argjson b "$b" \
      '$a / $b * 100 | round / 100')"
  done
fi
