// A 2D viewer's colour map: 256 entries, each red, green, blue (0 to 255), that attribute sets
// name by index. Entry 249 is predefined as a marker colour; the others start black.
#pragma once

#include "ORXObjectModeler/ORXTypes.h"

#include <array>

class ORX_HOST_API ORXColorMap {
public:
  static constexpr int SIZE = 256;
  static constexpr int MARKER = 249;
  static constexpr std::array<int, 3> MARKER_COLOR = {230, 30, 30};

  ORXColorMap();
  // An index outside 0 to 255 is ignored; components are kept within 0 to 255.
  void SetColor(int index, int red, int green, int blue);
  // Black for an index outside 0 to 255.
  std::array<int, 3> GetColor(int index) const;

private:
  std::array<std::array<int, 3>, SIZE> _entries{};
};
