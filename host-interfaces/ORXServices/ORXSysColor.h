// The system colours of the desktop, as COLORREF values: red in the low byte, then green, then
// blue.
#pragma once

#include "ORXObjectModeler/ORXTypes.h"

#include <cstdint>

using COLORREF = std::uint32_t;

inline constexpr int COLOR_BTNFACE = 15;
inline constexpr int COLOR_BTNSHADOW = 16;
inline constexpr int COLOR_BTNHIGHLIGHT = 20;

// The colour of a display element (black for an index the host does not know).
ORX_HOST_API COLORREF GetSysColor(int index);
