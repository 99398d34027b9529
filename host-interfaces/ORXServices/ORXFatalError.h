// The host's fatal-error service: reports a broken host contract. It records the report and
// returns; the caller then goes no further.
#pragma once

#include "ORXObjectModeler/ORXTypes.h"

ORX_HOST_API void ORXFatalErrorSimple(const char* expression, const char* sourceFile, int line);
