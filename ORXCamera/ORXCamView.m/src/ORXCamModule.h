// What every class of the module shares: its framework name and the fatal-error report.
#pragma once

#include "ORXServices/ORXFatalError.h"

#include <source_location>

inline constexpr const char* ORXCamFramework = "ORXCamera";

// Reports a broken host contract with the expression, the class's source file and the caller's
// line; the caller then goes no further.
inline void ORXCamFatal(const char* expression, const char* sourceFile,
                        std::source_location where = std::source_location::current()) {
  ORXFatalErrorSimple(expression, sourceFile, static_cast<int>(where.line()));
}
