#!/usr/bin/env bash
# The platform's interfaces (host-interfaces/) declare; they keep no allocator, no storage sized
# for the module's symbol and no cache tuning of the reference host: none of the pool's names,
# no prefetching, no page advice, no alignment to cache lines, no lists held in place.
set -euo pipefail
interfaces=$1
pattern='ORXRepPool|ORXRepAllocat|ORXRepFree|ORXRepList|InlineList|FreeStack|TakeFree|GiveFree|__builtin_prefetch|_mm_prefetch|madvise|MADV_|hardware_destructive_interference|alignas[[:space:]]*\([[:space:]]*(64|128)|cache line'
if hits=$(grep -rniE "$pattern" "$interfaces"); then
  echo "host-interfaces/ holds the reference host's storage or cache tuning:" >&2
  printf '  %s\n' "$hits" >&2
  exit 1
fi
echo "host-interfaces/: no allocator, in-place list or cache tuning of the reference host"
