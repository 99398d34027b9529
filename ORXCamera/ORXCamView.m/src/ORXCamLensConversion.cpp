/*
 * Converts between half view angle, focal length and zoom through the tangent of the angle. Angles
 * come and go in degrees, and each result passes a finiteness check before it is returned.
 */
#include "ORXCamLensConversion.h"

#include <cmath>

namespace {
constexpr double kMillimetresPerMetre = 1000.0;

std::optional<double> Finite(double value) {
  return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}
} // namespace

// The half height of the film over the tangent, brought from millimetres to metres: 45 degrees on
// a 24 mm film gives 12 mm, returned as 0.012.
std::optional<double> ORXCamLensConversion::FocalFromAngle(double degrees, double filmHeight) {
  return Finite(filmHeight / (2.0 * std::tan(degrees * ORXDegreeToRadian)) / kMillimetresPerMetre);
}

// atan2 needs no division, so a focal length of 0 gives 90 degrees.
std::optional<double> ORXCamLensConversion::AngleFromFocal(double focal, double filmHeight) {
  return Finite(std::atan2(filmHeight * 0.5, focal * kMillimetresPerMetre) * ORXRadianToDegree);
}

std::optional<double> ORXCamLensConversion::ZoomFromAngle(double degrees, double focusDistance) {
  return Finite(1.0 / (std::tan(degrees * ORXDegreeToRadian) * focusDistance));
}

std::optional<double> ORXCamLensConversion::AngleFromZoom(double zoom, double focusDistance) {
  // atan of an infinite ratio is a finite 90 degrees: the product itself must not be 0.
  const double product = focusDistance * zoom;
  // An infinite product is refused too: its inverse would be 0 and pass as a finite angle of 0.
  if (product == 0 || !std::isfinite(product)) return std::nullopt;
  return Finite(std::atan(1.0 / product) * ORXRadianToDegree);
}

std::optional<ORXMathDirection>
ORXCamLensConversion::UnitDirection(const ORXMathDirection& direction) {
  const ORXMathDirection unit = direction.Normalized();
  if (!std::isfinite(unit.x) || !std::isfinite(unit.y) || !std::isfinite(unit.z))
    return std::nullopt;
  return unit;
}
