// The host's null-handle assertion: a used null handle is recorded and the current host entry point
// is left through this exception, which the host catches at that entry point.
#pragma once

#include "ORXObjectModeler/ORXTypes.h"

#include <exception>

class ORX_HOST_API ORXHostAbort : public std::exception {
public:
  const char* what() const noexcept override;
};

// Records the use of a null handle of the named interface and throws ORXHostAbort.
[[noreturn]] ORX_HOST_API void ORXNullHandleAssert(const char* interfaceName);
