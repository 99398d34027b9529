#include "ORXCamGeometry.h"

#include <cmath>

namespace orxcam {

namespace {

// p -> offset + p × scale: the placement of a fixed-size group's content (identity outside).
struct Placement {
  ORXMathPoint offset;
  double scale = 1;
  ORXMathPointf operator()(const ORXMathPointf& p) const {
    return ORXMathPointf(offset + ORXMathPoint(p) * scale);
  }
};

void Collect(const ORXRep& rep, const ORX3DViewpoint* pViewpoint, Rgba colour, Placement placement,
             std::vector<Primitive>& out) {
  if (!rep.IsShown()) return;
  if (rep.HasColor()) colour = rep.GetColor();

  if (auto* pPoint = dynamic_cast<const ORX3DPointRep*>(&rep)) {
    out.push_back({Primitive::Kind::Marker, {placement(pPoint->GetPoint())}, false, colour, 1});
  } else if (auto* pLine = dynamic_cast<const ORX3DLineRep*>(&rep)) {
    out.push_back({Primitive::Kind::Polyline,
                   {placement(pLine->GetStart()), placement(pLine->GetEnd())},
                   false,
                   colour,
                   1});
  } else if (auto* pCustom = dynamic_cast<const ORX3DCustomRep*>(&rep)) {
    for (const ORX3DCustomRep::Primitive& gp : pCustom->GetPrimitives()) {
      Primitive p{Primitive::Kind::Polyline, {}, gp.gp->IsClosed(), colour, 1};
      // Line thickness in pixels in bits 8 to 11 of the first attribute word.
      p.width = std::max(1, static_cast<int>((gp.attributes.words[0] >> 8) & 0xFu));
      for (const ORXMathPointf& q : gp.gp->GetPoints())
        p.points.push_back(placement(q));
      out.push_back(std::move(p));
    }
  } else if (auto* pBag = dynamic_cast<const ORX3DBagRep*>(&rep)) {
    if (auto* pFixed = dynamic_cast<const ORX3DFixedSizeNodeGroupRep*>(&rep);
        pFixed && pViewpoint) {
      const ORXMathPointf anchor = placement(pFixed->GetAnchor());
      const double factor = FixedSizeFactor(*pViewpoint, anchor);
      if (factor <= 0) return;
      // Scale about the (placed) anchor, after the enclosing placement.
      const ORXMathPoint a(anchor);
      placement = {a * (1 - factor) + placement.offset * factor, placement.scale * factor};
    }
    for (const ORXRep* pChild : pBag->GetChildren())
      if (pChild) Collect(*pChild, pViewpoint, colour, placement, out);
  }
}

} // namespace

double FixedSizeFactor(const ORX3DViewpoint& viewpoint, const ORXMathPointf& anchor) {
  constexpr double kUnitsPerHalfHeight = 100;
  const double tangent = std::tan(viewpoint.GetAngle() * ORXDegreeToRadian);
  if (viewpoint.GetProjectionType() == ORX3DViewpoint::CONIC) {
    const ORXMathDirection sight = ORXMathDirection(viewpoint.GetSightDirection()).Normalized();
    const double depth = (ORXMathPoint(anchor) - ORXMathPoint(viewpoint.GetOrigin())).Dot(sight);
    return depth > 0 ? depth * tangent / kUnitsPerHalfHeight : 0;
  }
  const double zoom = viewpoint.GetZoom() > 0 ? viewpoint.GetZoom() : 1.0;
  return viewpoint.GetFocus() * tangent / zoom / kUnitsPerHalfHeight;
}

std::vector<Primitive> CollectPrimitives(const ORXRep& rep, const ORX3DViewpoint* pViewpoint,
                                         const Rgba& fallback) {
  std::vector<Primitive> out;
  Collect(rep, pViewpoint, fallback, {}, out);
  return out;
}

std::vector<Primitive> ProductPrimitives(ORXHostScene& scene) {
  std::vector<Primitive> out;
  for (const ORXBox& b : scene.Product().GetBoxes()) {
    auto corner = [&](int i) {
      return ORXMathPointf(ORXMathPoint{i & 1 ? b.max.x : b.min.x, i & 2 ? b.max.y : b.min.y,
                                        i & 4 ? b.max.z : b.min.z});
    };
    // Corners by bits (x, y, z); an edge joins corners that differ in one bit.
    for (int i = 0; i < 8; ++i)
      for (int bit = 1; bit < 8; bit <<= 1)
        if (!(i & bit))
          out.push_back(
              {Primitive::Kind::Polyline, {corner(i), corner(i | bit)}, false, kProductColour, 1});
  }
  return out;
}

std::string SymbolOwner(const ORXRep& symbolRoot, ORXHostScene& scene) {
  // The first point of the symbol: its eye marker, or a fixed-size group's anchor (the apex).
  const ORXRep* pRep = &symbolRoot;
  ORXMathPointf eye;
  bool found = false;
  while (pRep && !found) {
    if (auto* pPoint = dynamic_cast<const ORX3DPointRep*>(pRep)) {
      eye = pPoint->GetPoint();
      found = true;
    } else if (auto* pFixed = dynamic_cast<const ORX3DFixedSizeNodeGroupRep*>(pRep)) {
      eye = pFixed->GetAnchor();
      found = true;
    } else if (auto* pBag = dynamic_cast<const ORX3DBagRep*>(pRep)) {
      pRep = pBag->GetChildren().empty() ? nullptr : pBag->GetChildren().front();
    } else {
      pRep = nullptr;
    }
  }
  if (!found) return {};
  for (const ORXSp<ORXHostCamera>& spCamera : scene.CameraList())
    if (ORXMathPoint(eye).DistanceTo(spCamera->State().origin) <
        1e-3 * (1 + spCamera->State().origin.Norm()))
      return spCamera->GetObjectName();
  return {};
}

} // namespace orxcam
