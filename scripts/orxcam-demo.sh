#!/usr/bin/env bash
# The main job: builds the module, the reference host and orxcam, then runs orxcam on its
# embedded default scene and session. Pictures and dumps go to out/; the same scene with the
# cameras of a glTF file added goes to out/imported/, quietly (its steps are those of the first
# run). The last line says what was written where.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh
# The build presets leave the number of jobs to this: one per core unless set already.
export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
cmake --preset release -DORX_BUILD_TOOLS=ON >/dev/null
cmake --build --preset release
orxcam=build/release/tools/orxcam/orxcam
mkdir -p out
# What this run writes is newer than this mark; older files in out/ are not counted.
mark=$(mktemp)
trap 'rm -f "$mark"' EXIT
"$orxcam" --output out/overview.png --dump-reps out/reps.json --export out/cameras.gltf "$@"
"$orxcam" --quiet --import-gltf tests/fixtures/orxcam-two-cameras.gltf \
  --output out/imported/overview.png
# "17 pictures, 2 representation dumps and 1 glTF file" of a directory (not below it).
written() {
  local parts=() n
  n=$(find "$1" -maxdepth 1 -name '*.png' -newer "$mark" | wc -l)
  parts+=("$n picture$([[ $n -ne 1 ]] && echo s)")
  n=$(find "$1" -maxdepth 1 -name '*.json' -newer "$mark" | wc -l)
  [[ $n -gt 0 ]] && parts+=("$n representation dump$([[ $n -ne 1 ]] && echo s)")
  n=$(find "$1" -maxdepth 1 -name '*.gltf' -newer "$mark" | wc -l)
  [[ $n -gt 0 ]] && parts+=("$n glTF file$([[ $n -ne 1 ]] && echo s)")
  local last=$((${#parts[@]} - 1)) text=${parts[0]} i
  for ((i = 1; i < last; i++)); do text+=", ${parts[i]}"; done
  [[ $last -gt 0 ]] && text+=" and ${parts[last]}"
  echo "$text"
}
echo "orxcam-demo: wrote $(written out) in out/ and $(written out/imported) in out/imported/;" \
  "the program is $orxcam (its options: $orxcam --help, docs/orxcam.md)"
