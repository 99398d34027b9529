#!/usr/bin/env bash
# Installs the build tree into a fresh prefix, moves the installed tree elsewhere (the package is
# relocatable), builds the out-of-tree consumer against the moved tree with find_package, runs
# it, and asks pkg-config for the module.
# Arguments: the build directory, the consumer's source directory, and the compiler flags of the
# build (a sanitizer build's consumer needs them too).
set -euo pipefail
build=$1 consumer=$2 flags=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/first" >/dev/null
mv "$work/first" "$work/moved"
prefix=$work/moved

cmake -S "$consumer" -B "$work/consumer" -DCMAKE_PREFIX_PATH="$prefix" \
      -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" >/dev/null
cmake --build "$work/consumer" >/dev/null
LD_LIBRARY_PATH="$prefix/lib${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}" "$work/consumer/orxcam_consumer"

pc=$(find "$prefix" -name orxcamview.pc)
module=$(PKG_CONFIG_PATH=$(dirname "$pc") pkg-config --variable=module orxcamview)
[ -f "$module" ] || { echo "pkg-config names no module file: $module" >&2; exit 1; }
PKG_CONFIG_PATH=$(dirname "$pc") pkg-config --cflags orxcamview | grep -q host-interfaces
echo "pkg-config: module $module"
