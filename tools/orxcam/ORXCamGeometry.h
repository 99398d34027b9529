// The line geometry of a representation tree, flattened in world coordinates: what the picture
// draws and the glTF export writes.
#pragma once

#include "ORXHost/ORXFrame/ORXHostScene.h"
#include "ORXVisualization/ORXRep.h"
#include "ORXVisualization/ORXViewpoint.h"

#include <array>
#include <string>
#include <vector>

namespace orxcam {

using Rgba = std::array<int, 4>;

// Colour of what has no colour of its own (camera symbols): a calm blue.
inline constexpr Rgba kCameraColour{31, 95, 191, 255};
// Colour of the product's wireframe.
inline constexpr Rgba kProductColour{140, 140, 140, 255};

// Colour of the compass's axes: X red, Y green, Z blue.
inline constexpr Rgba kCompassColours[3] = {
    {214, 39, 40, 255}, {44, 160, 44, 255}, {31, 119, 180, 255}};

struct Primitive {
  // Polyline: lines through the points; Marker: the eye marker of a point rep (one point); Square
  // and Cross: a custom rep's marker symbols 6 and 5, drawn at each point a few pixels wide
  // whatever the distance.
  enum class Kind { Polyline, Marker, Square, Cross };
  Kind kind = Kind::Polyline;
  std::vector<ORXMathPointf> points; // world coordinates
  bool closed = false;
  Rgba colour = kCameraColour;
  int width = 1; // pixels: a line's thickness, a marker symbol's outline
  bool filled = false;
};

// Fixed-size groups keep their size on screen: their content is scaled about the group's anchor
// so that one unit of it measures 1/100 of the view's half height at the anchor, i.e. 1/200 of
// the picture's height whatever the distance. For a perspective viewpoint that is the anchor's
// depth along the sight × tan(view angle) / 100; for a parallel one the visible half height
// (focus × tan(view angle) / zoom) / 100. The 12-unit pyramid of an unselected camera is thus
// 6% of the picture's height: 36 pixels on an 800×600 view. Answers 0 for an anchor at or behind
// the eye, which is not drawn.
double FixedSizeFactor(const ORX3DViewpoint& viewpoint, const ORXMathPointf& anchor);

// Every shown line and marker below rep (a hidden rep hides its children), coloured by the
// nearest rep that has a colour (fallback otherwise). With a viewpoint, fixed-size groups are
// scaled for it (FixedSizeFactor); without, their content stays as the module gave it.
std::vector<Primitive> CollectPrimitives(const ORXRep& rep, const ORX3DViewpoint* pViewpoint,
                                         const Rgba& fallback = kCameraColour);

// The interactive objects of the editor (the visual handles in its set of interactive objects),
// as the host shows them: each handle's rep placed by the handle's world position (its fathers'
// positions applied to its own), so that its fixed-size groups are anchored there and keep their
// size on screen (FixedSizeFactor, the host's screen unit); then the handles it gathers.
std::vector<Primitive> HandlePrimitives(ORXHostScene& scene, const ORX3DViewpoint* pViewpoint);

// The 3D compass standing on the axis: its three directions from the axis origin, X red, Y green,
// Z blue, kCompassLength screen units long (FixedSizeFactor) with a viewpoint, that many
// millimetres without.
inline constexpr double kCompassLength = 20;
std::vector<Primitive> CompassPrimitives(const ORXMathAxis& axis, const ORX3DViewpoint* pViewpoint);

// The twelve edges of the product's boxes.
std::vector<Primitive> ProductPrimitives(ORXHostScene& scene);

// Whether the viewer's environment looks through the camera.
bool IsLookedThrough(ORXViewer& viewer, const ORXHostCamera* pCamera);

// The camera each child of the cameras container's rep shows, by the children's indices; null
// for an empty symbol (the camera looked through, rebuilt in place) or a null child. The container
// gathers its cameras' symbols in their order, one each but for a camera that gives none (the one
// the main viewer looks through, when its symbol is built anew): both lists are walked once, so
// two cameras with the same eye keep their own symbols.
std::vector<const ORXHostCamera*> SymbolOwners(const ORX3DBagRep& container, ORXHostScene& scene);

} // namespace orxcam
