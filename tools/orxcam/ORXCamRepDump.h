// The representation tree the module handed to the main viewer, as JSON: the integrator's view
// of what the module produced.
#pragma once

#include "ORXHost/ORXFrame/ORXHostScene.h"

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>

namespace orxcam {

class Progress;

// One rep and everything below it: kind, shown, colour (when it has one), inheritance mode,
// points in world coordinates as the module gave them (fixed-size groups unscaled), the custom
// primitives with their attribute words, children.
// With a progress, each of the rep's own children dumped is counted.
nlohmann::ordered_json DumpRep(const ORXRep& rep, Progress* pProgress = nullptr);
// Adds the rep and everything below it to the count of reps by kind.
void CountReps(const ORXRep& rep, std::map<std::string, int>& counts);
// The viewer's reps, each camera symbol named by its camera, and a count of reps by kind; then,
// when there are any, the editor's interactive objects ("handles": each visual handle's name,
// style, world position and rep, then the handles it gathers) and where the compass stands
// ("compass").
// With a progress, each camera symbol dumped is counted.
nlohmann::ordered_json DumpViewer(ORXHostScene& scene, const std::string& title,
                                  const std::optional<ORXMathAxis>& compass = std::nullopt,
                                  Progress* pProgress = nullptr);
// Throws Error when the file cannot be written.
void WriteRepDump(ORXHostScene& scene, const std::string& path, const std::string& title,
                  const std::optional<ORXMathAxis>& compass = std::nullopt,
                  Progress* pProgress = nullptr);

} // namespace orxcam
