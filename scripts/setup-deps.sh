#!/usr/bin/env bash
# Makes sure the Debian packages the build needs are installed: installs them with apt-get when
# run as root, otherwise prints the exact apt-get line and stops.
# With --fuzz, also the packages of the fuzz run (clang 16 with libFuzzer's runtime); where they
# are missing and cannot be installed, it says so and the fuzz run is skipped.
set -euo pipefail

packages=(g++ cmake ninja-build make lld pkg-config libgtest-dev libbenchmark-dev libcairo2-dev
          nlohmann-json3-dev libcli11-dev libtinygltf-dev libcpp-httplib-dev chromium-headless-shell)
# Node and npm for the playground's tests: Debian's, unless the machine has its own already.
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
# The playground's browser test drives Debian's chromium with the npm package pinned in
# tests/browser (package-lock.json); no browser is downloaded.
browser_packages() {
  local dir
  dir="$(cd "$(dirname "$0")/.." && pwd)/tests/browser"
  if command -v npm >/dev/null && { [ ! -d "$dir/node_modules" ] ||
       [ "$dir/package-lock.json" -nt "$dir/node_modules/.package-lock.json" ]; }; then
    (cd "$dir" && npm ci --no-audit --no-fund --loglevel=error)
  fi
}
trap browser_packages EXIT

[ ${#missing[@]} -eq 0 ] && [ ${#fuzz_missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]} ${fuzz_missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y --no-install-recommends "${missing[@]}" "${fuzz_missing[@]}"
  exit 0
fi
if [ ${#missing[@]} -ne 0 ]; then
  echo "Missing Debian packages. Run as root:" >&2
  echo "  sudo apt-get update && sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
  exit 1
fi
echo "The fuzz run needs: ${fuzz_missing[*]} (sudo apt-get install -y --no-install-recommends" \
     "${fuzz_missing[*]}); it will be skipped." >&2
