#!/usr/bin/env bash
# The module binds to nothing but the host interfaces: no module source includes the reference
# host's headers, and every symbol the module leaves to the platform (its unversioned undefined
# dynamic symbols; the versioned ones are the C and C++ runtimes') names a class or function that
# host-interfaces/ declares.
set -euo pipefail
lib=$1 interfaces=$2 sources=$3

if hits=$(grep -rn -E '#include[[:space:]]*[<"]ORXHost/' "$sources"); then
  echo "module sources include the reference host:" >&2
  printf '  %s\n' "$hits" >&2
  exit 1
fi

bad=()
count=0
while read -r mangled; do
  name=$(printf '%s\n' "$mangled" | c++filt)
  # The outermost qualified name: "vtable for X", "X::f(...)", "f(...)" or a C name.
  for prefix in 'non-virtual thunk to ' 'virtual thunk to ' 'vtable for ' 'VTT for ' \
                'typeinfo name for ' 'typeinfo for '; do
    name=${name#"$prefix"}
  done
  name=${name%%(*}
  name=${name%%\[abi:*}
  name=${name%%<*}
  first=${name%%::*}
  last=${name##*::}
  count=$((count + 1))
  if ! grep -rqwF -- "$first" "$interfaces" || ! grep -rqwF -- "$last" "$interfaces"; then
    bad+=("$(printf '%s\n' "$mangled" | c++filt)")
  fi
done < <(nm -D --undefined-only "$lib" | awk '$1 == "U" && $2 !~ /@/ { print $2 }')

if [ ${#bad[@]} -gt 0 ]; then
  echo "module symbols not declared in host-interfaces/:" >&2
  printf '  %s\n' "${bad[@]}" >&2
  exit 1
fi
echo "module: $count platform symbols, all declared in host-interfaces/; no reference-host include"
