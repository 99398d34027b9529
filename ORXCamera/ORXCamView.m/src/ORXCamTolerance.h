// When a camera value and a viewer value are the same: viewers hold single precision.
#pragma once

#include <algorithm>
#include <cmath>

class ORXCamTolerance {
public:
  // Two single-precision values within 1e-8 or within a ten-thousandth of the larger one.
  static bool Matches(float a, float b) {
    const float d = std::fabs(a - b);
    return d <= 1e-8 || d <= 1e-4 * std::max(std::fabs(a), std::fabs(b));
  }
  // A dot product of two unit directions that is 1: the directions agree.
  static bool IsOne(double dot) {
    const double d = std::fabs(dot - 1.0);
    return d <= 1e-12 || d <= 1e-8 * std::max(1.0, std::fabs(dot));
  }
};
