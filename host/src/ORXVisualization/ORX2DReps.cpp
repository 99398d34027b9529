/*
 * Builds 2D point primitives and groups them, with their attributes, into a representation that
 * owns them.
 */
#include "ORXHostReps.h"
#include "ORXVisualization/ORX2DRep.h"

ORX2DGP::ORX2DGP(const float* pCoordinates, int pointCount) {
  if (!pCoordinates || pointCount <= 0) return;
  _points.reserve(static_cast<std::size_t>(pointCount));
  // Coordinates come in pairs: point 2 reads elements 4 and 5, so the array needs twice pointCount
  // values.
  for (int i = 0; i < pointCount; ++i)
    _points.push_back({pCoordinates[2 * i], pCoordinates[2 * i + 1]});
}

ORX2DRectangleGP::ORX2DRectangleGP(float xMin, float yMin, float xMax, float yMax, int mode)
    : ORX2DGP({{xMin, yMin}, {xMax, yMin}, {xMax, yMax}, {xMin, yMax}}), _mode(mode) {}

ORX2DCustomRep* ORX2DCustomRep::CreateRep(int count, ORX2DGP* const* ppPrimitives,
                                          const ORXGraphicAttributeSet* pAttributes) {
  ORX2DCustomRep* pRep = new ORXHostRepOf<ORX2DCustomRep>();
  if (!ppPrimitives || count <= 0) return pRep;
  pRep->_primitives.reserve(static_cast<std::size_t>(count));
  // Null primitives are skipped, but attributes are still read by original index, so each
  // primitive keeps its own.
  for (int i = 0; i < count; ++i)
    if (ppPrimitives[i])
      pRep->_primitives.push_back({std::unique_ptr<ORX2DGP>(ppPrimitives[i]),
                                   pAttributes ? pAttributes[i] : ORXGraphicAttributeSet{}});
  return pRep;
}
