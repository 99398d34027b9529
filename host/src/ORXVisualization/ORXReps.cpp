#include "ORXVisualization/ORXRep.h"

#include "ORXHost/ORXHostFaults.h"

#include <algorithm>
#include <atomic>

namespace {
std::atomic<long> liveReps{0};
}

ORXRep::ORXRep() { ++liveReps; }
ORXRep::~ORXRep() { --liveReps; }
long ORXRep::LiveCount() { return liveReps.load(); }

void ORXRep::Destroy() { delete this; }

void ORXRep::SetColor(int red, int green, int blue, int alpha) {
  _color = {red, green, blue, alpha};
  _hasColor = true;
}

ORX3DBagRep* ORX3DBagRep::CreateRep() {
  ORXHostFaults::Point("ORX3DBagRep::CreateRep");
  return new ORX3DBagRep();
}

ORX3DBagRep::~ORX3DBagRep() {
  for (ORXRep* p : _children)
    p->Destroy();
}

void ORX3DBagRep::AddChild(ORXRep* pChild) {
  if (pChild) _children.push_back(pChild);
}

void ORX3DBagRep::RemoveChild(ORXRep* pChild) {
  auto it = std::find(_children.begin(), _children.end(), pChild);
  if (it != _children.end()) _children.erase(it);
}

void ORX3DBagRep::SetToUpdate(int) { ++_updates; }

ORX3DFixedSizeNodeGroupRep* ORX3DFixedSizeNodeGroupRep::CreateRep(const ORXMathPointf& anchor) {
  ORXHostFaults::Point("ORX3DFixedSizeNodeGroupRep::CreateRep");
  return new ORX3DFixedSizeNodeGroupRep(anchor);
}

ORX3DPointRep* ORX3DPointRep::CreateRep(const ORXMathPointf& point, int symbol) {
  ORXHostFaults::Point("ORX3DPointRep::CreateRep");
  return new ORX3DPointRep(point, symbol);
}

ORX3DLineRep* ORX3DLineRep::CreateRep() {
  ORXHostFaults::Point("ORX3DLineRep::CreateRep");
  return new ORX3DLineRep();
}

ORX3DGP::ORX3DGP(const float* pCoordinates, int pointCount) {
  for (int i = 0; pCoordinates && i < pointCount; ++i)
    _points.push_back({pCoordinates[3 * i], pCoordinates[3 * i + 1], pCoordinates[3 * i + 2]});
}

ORX3DLineGP::ORX3DLineGP(const float* pCoordinates, int pointCount, int type, int mode)
    : ORX3DGP(pCoordinates, pointCount), _type(type), _mode(mode) {}

ORX3DMarkerGP::ORX3DMarkerGP(const float* pCoordinates, int pointCount, int symbol, int filled)
    : ORX3DGP(pCoordinates, pointCount), _symbol(symbol), _filled(filled) {}

ORX3DCustomRep* ORX3DCustomRep::CreateRep() {
  ORXHostFaults::Point("ORX3DCustomRep::CreateRep");
  return new ORX3DCustomRep();
}

ORX3DCustomRep* ORX3DCustomRep::CreateRep(ORX3DGP* pPrimitive,
                                          const ORXGraphicAttributeSet& attributes) {
  // The primitive is the host's from the call on, also when making the rep fails.
  std::unique_ptr<ORX3DGP> spPrimitive(pPrimitive);
  ORX3DCustomRep* pRep = CreateRep();
  if (spPrimitive) pRep->Add(spPrimitive.release(), attributes);
  return pRep;
}

void ORX3DCustomRep::Add(ORX3DGP* pPrimitive, const ORXGraphicAttributeSet& attributes) {
  if (pPrimitive) _primitives.push_back({std::unique_ptr<ORX3DGP>(pPrimitive), attributes});
}
