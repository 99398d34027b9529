// The lens page's conversions between a camera's half view angle (degrees), the focal length on
// a film of a given height (shown in metres), and the zoom at a focus distance. A conversion
// without a finite answer (an angle of 0, a focus distance or a zoom of 0) gives nothing, so that
// the caller leaves the dependent value as it is.
#pragma once

#include "ORXMath/ORXMath.h"

#include <optional>

class ORXCamLensConversion {
public:
  static constexpr double FILM_HEIGHT = 24.0; // millimetres

  static std::optional<double> FocalFromAngle(double degrees, double filmHeight = FILM_HEIGHT);
  static std::optional<double> AngleFromFocal(double focal, double filmHeight = FILM_HEIGHT);
  static std::optional<double> ZoomFromAngle(double degrees, double focusDistance);
  static std::optional<double> AngleFromZoom(double zoom, double focusDistance);
  // A unit direction as the camera handles make it (exactly 0 gives (1, 0, 0)); nothing when a
  // component is not finite.
  static std::optional<ORXMathDirection> UnitDirection(const ORXMathDirection& direction);
};
