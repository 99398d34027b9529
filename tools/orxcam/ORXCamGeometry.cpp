#include "ORXCamGeometry.h"

#include "ORXManipulation/ORX3DVisuHandle.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace orxcam {

namespace {

// Where a rep's points go in the world: the placement of the handle that shows it, then of the
// fixed-size groups above it (identity outside both).
struct Placement {
  ORXMathTransformation t;
  ORXMathPointf operator()(const ORXMathPointf& p) const {
    return ORXMathPointf(t.Apply(ORXMathPoint(p)));
  }
};

// A uniform scaling about a point.
ORXMathTransformation ScaleAbout(const ORXMathPoint& centre, double factor) {
  ORXMathTransformation s;
  for (ORXMathVector& column : s.columns)
    column = column * factor;
  s.translation = centre - centre * factor;
  return s;
}

// The colour a custom primitive's attribute words give: the second word's red, green and blue
// when the first word's high byte is 0xFF; otherwise the enclosing group's (0xFD) or, for an
// entry of the colour map, the inherited one too.
Rgba AttributeColour(const ORXGraphicAttributeSet& attributes, const Rgba& inherited) {
  if ((attributes.words[0] >> 24) != 0xFFu) return inherited;
  const std::uint32_t rgb = attributes.words[1];
  return {static_cast<int>(rgb & 0xFFu), static_cast<int>((rgb >> 8) & 0xFFu),
          static_cast<int>((rgb >> 16) & 0xFFu), 255};
}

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
      const std::uint32_t first = gp.attributes.words[0];
      Primitive p{Primitive::Kind::Polyline,
                  {},
                  gp.gp->IsClosed(),
                  AttributeColour(gp.attributes, colour),
                  1};
      // Line thickness in pixels in bits 8 to 11 of the first word, a marker's outline in bits 12
      // to 15.
      p.width = std::max(1, static_cast<int>((first >> 8) & 0xFu));
      if (const int symbol = gp.gp->GetMarkerSymbol(); symbol != 0) {
        p.kind = symbol == 6 ? Primitive::Kind::Square : Primitive::Kind::Cross;
        p.width = std::max(1, static_cast<int>((first >> 12) & 0xFu));
        if (auto* pMarker = dynamic_cast<const ORX3DMarkerGP*>(gp.gp.get()))
          p.filled = pMarker->IsFilled() != 0;
      }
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
      placement.t = ScaleAbout(ORXMathPoint(anchor), factor) * placement.t;
    }
    for (const ORXRep* pChild : pBag->GetChildren())
      if (pChild) Collect(*pChild, pViewpoint, colour, placement, out);
  }
}

// A handle's rep at its world position, then the handles it gathers.
void CollectHandle(ORX3DVisuHandle& handle, const ORX3DViewpoint* pViewpoint,
                   std::vector<Primitive>& out) {
  if (const ORXRep* pRep = handle.GetRep()) {
    const ORXMathAxis world = handle.GetWorldPosition();
    Placement placement;
    placement.t.columns[0] = world.first;
    placement.t.columns[1] = world.second;
    placement.t.columns[2] = world.third;
    placement.t.translation = world.origin;
    Collect(*pRep, pViewpoint, kCameraColour, placement, out);
  }
  for (ORXCommand* pChild : handle.GetChildren())
    if (auto* pSub = dynamic_cast<ORX3DVisuHandle*>(pChild)) CollectHandle(*pSub, pViewpoint, out);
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

std::vector<Primitive> HandlePrimitives(ORXHostScene& scene, const ORX3DViewpoint* pViewpoint) {
  std::vector<Primitive> out;
  ORXISO* pISO = scene.Editor().GetISO();
  for (const ORXSp<ORXBaseUnknown>& spObject :
       pISO ? pISO->GetObjects() : std::vector<ORXSp<ORXBaseUnknown>>{})
    if (auto* pHandle = dynamic_cast<ORX3DVisuHandle*>(spObject->GetComponent()))
      CollectHandle(*pHandle, pViewpoint, out);
  return out;
}

std::vector<Primitive> CompassPrimitives(const ORXMathAxis& axis,
                                         const ORX3DViewpoint* pViewpoint) {
  const double unit = pViewpoint ? FixedSizeFactor(*pViewpoint, ORXMathPointf(axis.origin)) : 1;
  if (unit <= 0) return {};
  std::vector<Primitive> out;
  const ORXMathDirection directions[3] = {axis.first, axis.second, axis.third};
  for (int i = 0; i < 3; ++i) {
    const ORXMathPoint tip = axis.origin + directions[i].Normalized() * (kCompassLength * unit);
    out.push_back({Primitive::Kind::Polyline,
                   {ORXMathPointf(axis.origin), ORXMathPointf(tip)},
                   false,
                   kCompassColours[i],
                   2});
  }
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
