// The line geometry of a representation tree, flattened in world coordinates: what the picture
// draws and the glTF export writes.
#pragma once

#include "ORXHost/ORXHostScene.h"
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

struct Primitive {
  enum class Kind { Polyline, Marker };
  Kind kind = Kind::Polyline;
  std::vector<ORXMathPointf> points; // world coordinates; a marker has one
  bool closed = false;
  Rgba colour = kCameraColour;
  int width = 1; // pixels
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

// The twelve edges of the product's boxes.
std::vector<Primitive> ProductPrimitives(ORXHostScene& scene);

// The camera a symbol's root rep shows: the one whose eye is where the symbol's eye marker or
// fixed-size anchor is; empty when none is (an empty symbol).
std::string SymbolOwner(const ORXRep& symbolRoot, ORXHostScene& scene);

} // namespace orxcam
