// What the benchmark executable asks of the global heap: it replaces operator new and delete, so
// every allocation of the host, the module and the benchmark itself is counted.
#pragma once

#include <cstddef>

struct ORXHeapCount {
  std::size_t calls = 0; // operator new calls
  std::size_t bytes = 0; // bytes those calls asked for
  std::size_t live = 0;  // bytes asked for and not yet given back
};

// The counts since the process started.
ORXHeapCount ORXHeapNow();
