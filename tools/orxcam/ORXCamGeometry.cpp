#include "ORXCamGeometry.h"

#include "ORXCameraModel/ORXICamInfinitEnvironment.h"
#include "ORXManipulation/ORX3DVisuHandle.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>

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

// The first point of a camera symbol: its eye marker, or a fixed-size group's anchor (the apex);
// none for an empty symbol.
std::optional<ORXMathPointf> SymbolEye(const ORXRep& symbolRoot) {
  const ORXRep* pRep = &symbolRoot;
  while (pRep) {
    if (auto* pPoint = dynamic_cast<const ORX3DPointRep*>(pRep)) return pPoint->GetPoint();
    if (auto* pFixed = dynamic_cast<const ORX3DFixedSizeNodeGroupRep*>(pRep))
      return pFixed->GetAnchor();
    auto* pBag = dynamic_cast<const ORX3DBagRep*>(pRep);
    pRep = pBag && !pBag->GetChildren().empty() ? pBag->GetChildren().front() : nullptr;
  }
  return std::nullopt;
}

// The camera the viewer's environment looks through, if any.
ORXSp<ORXICamFeatCamera> LookedThrough(ORXViewer& viewer) {
  ORXSp<ORXICamInfinitEnvironment> spEnvironment = ORXQuery<ORXICamInfinitEnvironment>(&viewer);
  ORXSp<ORXICamFeatCamera> spActive;
  if (spEnvironment) spEnvironment->GetActiveCamera(spActive);
  return spActive;
}

// Whether a symbol's single-precision point stands at the camera's eye.
bool IsAt(const ORXMathPointf& point, const ORXMathPoint& eye) {
  return ORXMathPoint(point).DistanceTo(eye) < 1e-3 * (1 + eye.Norm());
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

bool IsLookedThrough(ORXViewer& viewer, const ORXHostCamera* pCamera) {
  const ORXSp<ORXICamFeatCamera> spActive = LookedThrough(viewer);
  return spActive && spActive.get() == static_cast<const ORXICamFeatCamera*>(pCamera);
}

std::vector<const ORXHostCamera*> SymbolOwners(const ORX3DBagRep& container, ORXHostScene& scene) {
  const std::span<ORXRep* const> children = container.GetChildren();
  const std::vector<ORXSp<ORXHostCamera>>& cameras = scene.CameraList();
  const std::size_t symbols =
      children.size() -
      static_cast<std::size_t>(std::count(children.begin(), children.end(), nullptr));
  // The cameras that gave no symbol, passed over on the way.
  std::size_t missing = cameras.size() > symbols ? cameras.size() - symbols : 0;
  std::vector<const ORXHostCamera*> owners(children.size(), nullptr);
  const ORXSp<ORXICamFeatCamera> spActive = LookedThrough(scene.Viewer());
  std::size_t next = 0;
  for (std::size_t i = 0; i < children.size() && next < cameras.size(); ++i) {
    if (!children[i]) continue;
    const std::optional<ORXMathPointf> eye = SymbolEye(*children[i]);
    // The camera looked through gives none; so does one whose eye the symbol does not show.
    while (missing > 0 && next < cameras.size() &&
           (spActive.get() == static_cast<const ORXICamFeatCamera*>(cameras[next].get()) ||
            (eye && !IsAt(*eye, cameras[next]->State().origin)))) {
      ++next;
      --missing;
    }
    if (next == cameras.size()) break;
    if (eye) owners[i] = cameras[next].get();
    ++next;
  }
  return owners;
}

} // namespace orxcam
