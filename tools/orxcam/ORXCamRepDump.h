// The representation tree the module handed to the main viewer, as JSON: the integrator's view
// of what the module produced.
#pragma once

#include "ORXHost/ORXFrame/ORXHostScene.h"

#include <map>
#include <optional>
#include <string>

namespace orxcam {

class Progress;

// Adds the rep and everything below it to the count of reps by kind.
void CountReps(const ORXRep& rep, std::map<std::string, int>& counts);
// Writes the viewer's reps, each camera symbol named by its camera ("camera"), and a count of reps
// by kind; then, when there are any, the editor's interactive objects ("handles": each visual
// handle's name, style, world position and rep, then the handles it gathers) and where the compass
// stands ("compass"). A rep holds its kind, shown, colour (when it has one), inheritance mode,
// points in world coordinates as the module gave them (fixed-size groups unscaled), the custom
// primitives with their attribute words, children. The JSON is indented, each array of plain
// values (a point, a colour) on one line, and written as it is produced (OutputFile).
// With a progress, each camera symbol dumped is counted. Throws Error when the file cannot be
// written.
void WriteRepDump(ORXHostScene& scene, const std::string& path, const std::string& title,
                  const std::optional<ORXMathAxis>& compass = std::nullopt,
                  Progress* pProgress = nullptr);

} // namespace orxcam
