#!/usr/bin/env bash
# The main job: builds the module, the reference host and orxcam, then runs orxcam on its
# embedded default scene and session. Pictures and dumps go to out/; the same scene with the
# cameras of a glTF file added goes to out/imported/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh
# The build presets leave the number of jobs to this: one per core unless set already.
export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
cmake --preset release -DORX_BUILD_TOOLS=ON >/dev/null
cmake --build --preset release
mkdir -p out
./build/release/tools/orxcam/orxcam --output out/overview.png --dump-reps out/reps.json \
  --export out/cameras.gltf "$@"
./build/release/tools/orxcam/orxcam --import-gltf tests/fixtures/orxcam-two-cameras.gltf \
  --output out/imported/overview.png
