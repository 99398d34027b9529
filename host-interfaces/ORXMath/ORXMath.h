// Math values of the model (double) and of viewpoints and graphic primitives (float).
#pragma once

#include "ORXObjectModeler/ORXTypes.h"

#include <cmath>
#include <limits>

template <class T> struct ORXVec3 {
  T x = 0, y = 0, z = 0;

  constexpr ORXVec3() = default;
  constexpr ORXVec3(T ax, T ay, T az) : x(ax), y(ay), z(az) {}
  template <class U>
  explicit constexpr ORXVec3(const ORXVec3<U>& o)
      : x(static_cast<T>(o.x)), y(static_cast<T>(o.y)), z(static_cast<T>(o.z)) {}

  constexpr ORXVec3 operator+(const ORXVec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr ORXVec3 operator-(const ORXVec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr ORXVec3 operator-() const { return {-x, -y, -z}; }
  constexpr ORXVec3 operator*(T s) const { return {x * s, y * s, z * s}; }
  constexpr T Dot(const ORXVec3& o) const { return x * o.x + y * o.y + z * o.z; }
  constexpr ORXVec3 Cross(const ORXVec3& o) const {
    return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x};
  }
  constexpr T SquareNorm() const { return Dot(*this); }
  T Norm() const { return std::sqrt(SquareNorm()); }
  T DistanceTo(const ORXVec3& o) const { return (*this - o).Norm(); }
  constexpr T SquareDistanceTo(const ORXVec3& o) const { return (*this - o).SquareNorm(); }
  // Unit vector: a squared length of exactly 1 is kept, exactly 0 gives (1, 0, 0).
  ORXVec3 Normalized() const {
    const T n2 = SquareNorm();
    if (n2 == T(1)) return *this;
    if (n2 == T(0)) return {1, 0, 0};
    const T n = std::sqrt(n2);
    return {x / n, y / n, z / n};
  }
  friend constexpr bool operator==(const ORXVec3&, const ORXVec3&) = default;
};

using ORXMathPoint = ORXVec3<double>;
using ORXMathVector = ORXVec3<double>;
using ORXMathDirection = ORXVec3<double>;
using ORXMathPointf = ORXVec3<float>;
using ORXMathDirectionf = ORXVec3<float>;

struct ORXMathPoint2Df {
  float x = 0, y = 0;
};

struct ORXMathAxis {
  ORXMathPoint origin;
  ORXMathDirection first{1, 0, 0}, second{0, 1, 0}, third{0, 0, 1};
};

// A placement: 3x3 matrix by columns, then the translation.
struct ORXMathTransformation {
  ORXMathVector columns[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  ORXMathVector translation;

  ORXMathPoint Apply(const ORXMathPoint& p) const {
    return translation + columns[0] * p.x + columns[1] * p.y + columns[2] * p.z;
  }
};

inline constexpr double ORXPi = 3.14159265358979323846;
inline constexpr double ORXDegreeToRadian = ORXPi / 180.0;
// The host's infinite value (an aperture this large means no depth-of-field blur).
inline constexpr double ORXMathInfinite = 1.0e30;
