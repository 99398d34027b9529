// What the reference host's rep pool holds, for benchmarks and tests that count memory.
#pragma once

#include "ORXObjectModeler/ORXTypes.h"

struct ORXRepPoolUsage {
  std::size_t handedOut = 0; // bytes of the blocks handed out since the process started
  std::size_t bytes = 0;     // bytes of the blocks handed out and not given back
  std::size_t reserved = 0;  // bytes the pool took from the heap for its chunks
};

ORX_HOST_API ORXRepPoolUsage ORXRepPoolNow();
