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
  friend constexpr bool operator==(const ORXMathPoint2Df&, const ORXMathPoint2Df&) = default;
};

struct ORXMathVector2D {
  double x = 0, y = 0;
  friend constexpr bool operator==(const ORXMathVector2D&, const ORXMathVector2D&) = default;
};

// A 2D placement: 2x2 matrix by columns, then the translation.
struct ORXMathTransformation2D {
  ORXMathVector2D columns[2] = {{1, 0}, {0, 1}};
  ORXMathVector2D translation;

  static ORXMathTransformation2D Translation(const ORXMathVector2D& v) {
    ORXMathTransformation2D t;
    t.translation = v;
    return t;
  }
  const ORXMathVector2D& GetVector() const { return translation; }
};

inline constexpr ORXMathPoint ORXMathO{0, 0, 0};
inline constexpr ORXMathDirection ORXMathI{1, 0, 0};
inline constexpr ORXMathDirection ORXMathJ{0, 1, 0};
inline constexpr ORXMathDirection ORXMathK{0, 0, 1};

// An axis system: an origin and three directions (not necessarily unit or orthogonal).
struct ORXMathAxis {
  ORXMathPoint origin;
  ORXMathDirection first = ORXMathI, second = ORXMathJ, third = ORXMathK;

  const ORXMathPoint& GetOrigin() const { return origin; }
  void SetOrigin(const ORXMathPoint& o) { origin = o; }
  void SetDirections(const ORXMathDirection& d1, const ORXMathDirection& d2,
                     const ORXMathDirection& d3) {
    first = d1;
    second = d2;
    third = d3;
  }
  friend constexpr bool operator==(const ORXMathAxis&, const ORXMathAxis&) = default;
};

// A plane through a point with a normal.
struct ORXMathPlane {
  ORXMathPoint origin;
  ORXMathDirection normal = ORXMathK;

  constexpr ORXMathPlane() = default;
  constexpr ORXMathPlane(const ORXMathPoint& o, const ORXMathDirection& n) : origin(o), normal(n) {}
  friend constexpr bool operator==(const ORXMathPlane&, const ORXMathPlane&) = default;
};

// The line through two points.
struct ORXMathLine {
  ORXMathPoint origin;
  ORXMathDirection direction = ORXMathI;

  constexpr ORXMathLine() = default;
  ORXMathLine(const ORXMathPoint& p1, const ORXMathPoint& p2)
      : origin(p1), direction((p2 - p1).Normalized()) {}
  // The foot of the perpendicular from p.
  ORXMathPoint Projection(const ORXMathPoint& p) const {
    return origin + direction * (p - origin).Dot(direction);
  }
};

// A placement: 3x3 matrix by columns, then the translation.
struct ORXMathTransformation {
  ORXMathVector columns[3] = {ORXMathI, ORXMathJ, ORXMathK};
  ORXMathVector translation;

  static ORXMathTransformation Translation(const ORXMathVector& v) {
    ORXMathTransformation t;
    t.translation = v;
    return t;
  }
  // Rotation by an angle in radians about the axis through a point along a direction.
  static ORXMathTransformation Rotation(const ORXMathPoint& centre, const ORXMathDirection& axis,
                                        double radians) {
    const ORXMathDirection k = axis.Normalized();
    const double c = std::cos(radians), s = std::sin(radians);
    ORXMathTransformation t;
    for (int i = 0; i < 3; ++i) {
      const ORXMathVector e{i == 0 ? 1.0 : 0.0, i == 1 ? 1.0 : 0.0, i == 2 ? 1.0 : 0.0};
      // Rodrigues: e cos + (k x e) sin + k (k.e)(1 - cos).
      t.columns[i] = e * c + k.Cross(e) * s + k * (k.Dot(e) * (1 - c));
    }
    t.translation = centre - t.Rotate(centre);
    return t;
  }

  const ORXMathVector& GetVector() const { return translation; }
  bool IsIdentity() const {
    return columns[0] == ORXMathI && columns[1] == ORXMathJ && columns[2] == ORXMathK &&
           translation == ORXMathVector{};
  }
  // The matrix alone, for directions.
  ORXMathVector Rotate(const ORXMathVector& v) const {
    return columns[0] * v.x + columns[1] * v.y + columns[2] * v.z;
  }
  ORXMathPoint Apply(const ORXMathPoint& p) const { return translation + Rotate(p); }

  // This placement applied after the other one.
  ORXMathTransformation operator*(const ORXMathTransformation& o) const {
    ORXMathTransformation t;
    for (int i = 0; i < 3; ++i)
      t.columns[i] = Rotate(o.columns[i]);
    t.translation = Apply(o.translation);
    return t;
  }
  ORXMathPoint operator*(const ORXMathPoint& p) const { return Apply(p); }
  ORXMathAxis operator*(const ORXMathAxis& a) const {
    return {Apply(a.origin), Rotate(a.first), Rotate(a.second), Rotate(a.third)};
  }
  friend bool operator==(const ORXMathTransformation& a, const ORXMathTransformation& b) {
    return a.columns[0] == b.columns[0] && a.columns[1] == b.columns[1] &&
           a.columns[2] == b.columns[2] && a.translation == b.translation;
  }
};

inline constexpr double ORXPi = 3.14159265358979323846;
inline constexpr double ORXDegreeToRadian = ORXPi / 180.0;
inline constexpr double ORXRadianToDegree = 180.0 / ORXPi;
// The host's infinite value (an aperture this large means no depth-of-field blur).
inline constexpr double ORXMathInfinite = 1.0e30;
