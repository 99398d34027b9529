#!/usr/bin/env bash
# The playground's server-side time per kind of action (bench/ORXCamServeBench.cpp) on the default
# scene and on a scene of 10,000 cameras, one benchmark per process:
#   cmake --preset bench && cmake --build --preset bench && bench/serve-bench.sh
set -euo pipefail
cd "$(dirname "$0")/.."
bench="${1:-build/bench/bench/orxcam_serve_bench}"
scene="$(mktemp --suffix=.json)"
trap 'rm -f "$scene"' EXIT
scripts/orxcam-scale-scene.sh 10000 > "$scene"
for name in Select DragStep WheelStep PageOpen WindowOrbit State ViewSvg; do
  echo "== BM_$name, default scene"
  "$bench" --benchmark_filter="^BM_$name\$" --benchmark_min_time=0.5 2>/dev/null | grep "^BM_"
  echo "== BM_$name, 10,000 cameras"
  ORXCAM_BENCH_SCENE="$scene" "$bench" --benchmark_filter="^BM_$name\$" --benchmark_min_time=0.5 \
    2>/dev/null | grep "^BM_"
done
