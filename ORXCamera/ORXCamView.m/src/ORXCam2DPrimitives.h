// 2D primitives gathered, each with its attribute set, to become one custom rep. The list owns
// what it holds until it makes the rep, and deletes what it still holds when it goes, so that
// nothing leaks when a drawing stops half-way. It lives on the stack: gathering allocates nothing
// beyond the primitives themselves.
#pragma once

#include "ORXVisualization/ORX2DRep.h"

#include <array>

class ORXCam2DPrimitives {
public:
  // The most a wheel drawing gathers: two lines for each of the 40 grooves around the wheel.
  static constexpr int CAPACITY = 80;

  ORXCam2DPrimitives() = default;
  ~ORXCam2DPrimitives();
  ORXCam2DPrimitives(const ORXCam2DPrimitives&) = delete;
  ORXCam2DPrimitives& operator=(const ORXCam2DPrimitives&) = delete;

  // Takes the primitive over (null is skipped; one beyond the capacity is deleted).
  void Add(ORX2DGP* pPrimitive, const ORXGraphicAttributeSet& attributes);
  int Count() const { return _count; }
  // A new custom rep of every primitive held, in order, with no controller; the list is then
  // empty.
  ORX2DCustomRep* MakeRep();

private:
  std::array<ORX2DGP*, CAPACITY> _primitives{};
  std::array<ORXGraphicAttributeSet, CAPACITY> _attributes{};
  int _count = 0;
};
