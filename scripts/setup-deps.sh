#!/usr/bin/env bash
# Makes sure the Debian packages the build needs are installed: installs them with apt-get when
# run as root, otherwise prints the exact apt-get line and stops.
set -euo pipefail

packages=(g++ cmake make pkg-config libgtest-dev libbenchmark-dev libcairo2-dev
          nlohmann-json3-dev libcli11-dev libtinygltf-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

line="apt-get install -y --no-install-recommends ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  $line
else
  echo "Missing Debian packages. Run as root:" >&2
  echo "  sudo apt-get update && sudo $line" >&2
  exit 1
fi
