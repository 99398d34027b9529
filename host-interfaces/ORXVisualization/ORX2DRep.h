// 2D representations: what a 2D viewer draws, in its model coordinates (x to the right, y up).
// A custom rep owns its primitives; each primitive is drawn with its own attribute set, in order.
#pragma once

#include "ORXVisualization/ORXRep.h"

#include <memory>
#include <vector>

// A 2D graphic primitive: a list of points (x, y).
class ORX_HOST_API ORX2DGP {
public:
  enum class Shape { Polyline, Outline, Filled };

  virtual ~ORX2DGP() = default;
  const std::vector<ORXMathPoint2Df>& GetPoints() const { return _points; }
  // An open polyline, a closed outline, or a filled area.
  virtual Shape GetShape() const = 0;

protected:
  // pCoordinates holds pointCount pairs x, y.
  ORX2DGP(const float* pCoordinates, int pointCount);
  explicit ORX2DGP(std::vector<ORXMathPoint2Df> points) : _points(std::move(points)) {}

private:
  std::vector<ORXMathPoint2Df> _points;
};

// A polyline through the points, as thick as its attributes say (square ends on the points).
class ORX_HOST_API ORX2DLineGP : public ORX2DGP {
public:
  ORX2DLineGP(const float* pCoordinates, int pointCount) : ORX2DGP(pCoordinates, pointCount) {}
  Shape GetShape() const override { return Shape::Polyline; }
};

// A polygon: mode 0 fills it, any other mode draws its closed outline.
class ORX_HOST_API ORX2DPolygonGP : public ORX2DGP {
public:
  ORX2DPolygonGP(const float* pCoordinates, int pointCount, int mode)
      : ORX2DGP(pCoordinates, pointCount), _mode(mode) {}
  Shape GetShape() const override { return _mode == 0 ? Shape::Filled : Shape::Outline; }
  int GetMode() const { return _mode; }

private:
  int _mode;
};

// An axis-aligned rectangle between two corners: mode 2 fills it, any other mode draws its
// outline. Its points are the four corners, counter-clockwise from the first.
class ORX_HOST_API ORX2DRectangleGP : public ORX2DGP {
public:
  ORX2DRectangleGP(float xMin, float yMin, float xMax, float yMax, int mode);
  Shape GetShape() const override { return _mode == 2 ? Shape::Filled : Shape::Outline; }
  int GetMode() const { return _mode; }

private:
  int _mode;
};

class ORX_HOST_API ORX2DRep : public ORXRep {
protected:
  ORX2DRep() = default;
  ~ORX2DRep() override = default;
};

class ORX_HOST_API ORX2DCustomRep : public ORX2DRep {
public:
  struct Primitive {
    std::unique_ptr<ORX2DGP> gp;
    ORXGraphicAttributeSet attributes;
  };

  // A rep of count primitives (taken over; null entries are skipped), the i-th drawn with the
  // i-th attribute set.
  static ORX2DCustomRep* CreateRep(int count, ORX2DGP* const* ppPrimitives,
                                   const ORXGraphicAttributeSet* pAttributes);
  const char* GetKind() const override { return "ORX2DCustomRep"; }
  const std::vector<Primitive>& GetPrimitives() const { return _primitives; }

protected:
  ORX2DCustomRep() = default;
  ~ORX2DCustomRep() override = default;

private:
  std::vector<Primitive> _primitives;
};
