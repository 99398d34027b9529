#!/usr/bin/env bash
# Writes a scene file of N unselected cameras on a square grid, 1 m apart, each looking at a
# point 500 mm ahead of it and below it, for orxcam at scale (docs/benchmarks.md, "orxcam at scale"):
#   scripts/orxcam-scale-scene.sh 100000 > build/scale-100k.json
set -euo pipefail
count="${1:?usage: $0 CAMERAS > scene.json}"
awk -v n="$count" 'BEGIN {
  side = int(sqrt(n));
  if (side * side < n) side++;
  printf "{\n  \"viewer\": {\"width\": 64, \"height\": 64},\n  \"cameras\": [";
  for (i = 0; i < n; i++) {
    x = (i % side) * 1000; y = int(i / side) * 1000;
    printf "%s\n    {\"name\": \"C%d\", \"origin\": [%d, %d, 1500], \"target\": [%d, %d, 1000]}",
           (i ? "," : ""), i, x, y, x + 500, y;
  }
  printf "\n  ]\n}\n";
}'
