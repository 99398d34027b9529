#!/usr/bin/env bash
# Makes sure the Debian packages the build needs are installed: installs them with apt-get when
# run as root, otherwise prints the exact apt-get line and stops.
# Then installs the pinned npm packages of the glTF interop and browser tests with `npm ci`.
# With --fuzz, also the packages of the fuzz run (clang 16 with libFuzzer's runtime); where they
# are missing and cannot be installed, it says so and the fuzz run is skipped.
set -euo pipefail

# fonts-dejavu-core: the host's dialogs and orxcam's pictures ask for DejaVu Sans by name, and the
# golden pictures are drawn with it.
packages=(g++ cmake ninja-build make lld pkg-config libgtest-dev libbenchmark-dev libcairo2-dev
          nlohmann-json3-dev libcli11-dev libtinygltf-dev rapidjson-dev assimp-utils
          libcpp-httplib-dev chromium-headless-shell fonts-dejavu-core)
# Node and npm for the glTF interop and playground tests: Debian's, unless the machine has its own
# already (another Node's npm and Debian's npm package conflict).
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)
fuzz_packages=(clang-16 libclang-rt-16-dev)

missing_of() {
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
  done
}

mapfile -t missing < <(missing_of "${packages[@]}")
fuzz_missing=()
if [ "${1:-}" = "--fuzz" ]; then
  mapfile -t fuzz_missing < <(missing_of "${fuzz_packages[@]}")
fi
# The npm packages of the glTF interop test (tests/gltf) and the playground's browser test
# (tests/browser, which drives Debian's chromium: no browser is downloaded), as their
# package-lock.json files pin them, when they are not there as pinned already.
npm_packages() {
  local dir
  for dir in "$(dirname "$0")/../tests/gltf" "$(dirname "$0")/../tests/browser"; do
    if ! cmp -s "$dir/package-lock.json" "$dir/node_modules/.orxcam-package-lock.json"; then
      (cd "$dir" && npm ci --no-audit --no-fund --loglevel=error)
      cp "$dir/package-lock.json" "$dir/node_modules/.orxcam-package-lock.json"
    fi
  done
}

if [ ${#missing[@]} -eq 0 ] && [ ${#fuzz_missing[@]} -eq 0 ]; then
  npm_packages
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]} ${fuzz_missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y --no-install-recommends "${missing[@]}" "${fuzz_missing[@]}"
  npm_packages
  exit 0
fi
if [ ${#missing[@]} -ne 0 ]; then
  echo "Missing Debian packages. Run as root:" >&2
  echo "  sudo apt-get update && sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
  exit 1
fi
echo "The fuzz run needs: ${fuzz_missing[*]} (sudo apt-get install -y --no-install-recommends" \
     "${fuzz_missing[*]}); it will be skipped." >&2
npm_packages
