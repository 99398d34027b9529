#include "ORXCamActiveMode.h"

#include <cstdlib>

bool ORXCamActiveMode::IsAllowed() {
  // A function-local static is initialised once, also when two threads ask at once.
  static const bool allowed = std::getenv("ORXRdgNoActiveCamera") == nullptr;
  return allowed;
}
