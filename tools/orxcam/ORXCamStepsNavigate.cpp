// Navigating in the main viewer as a person does with the mouse: the view turns about the
// vertical through its target and the eye moves along the sight, as in a camera window.
#include "ORXCamSteps.h"

#include "ORXHost/ORXFrame/ORXHostWindows.h"

#include <cmath>

namespace orxcam {

namespace {

// {"step": "navigate", "orbit": 40, "dolly": 500, "pan": [100, -50]}: the main viewer's viewpoint
// turns about the vertical through its target (degrees, counter-clockwise seen from above), then
// the eye moves along the sight towards the target (millimetres), then eye and target move across
// the view (millimetres to the right and up); at least one of the three. A camera the viewer looks
// through follows as the module keeps it in step.
void Navigate(Session& session, Fields& step) {
  const bool orbit = step.Has("orbit"), dolly = step.Has("dolly");
  const double degrees = step.NumberBetween("orbit", 0, -3600, 3600, "degrees");
  const double millimetres = step.NumberBetween("dolly", 0, -1e9, 1e9, "millimetres");
  const bool pan = step.Has("pan");
  const nlohmann::json& across = step.Array("pan");
  double shift[2] = {0, 0};
  if (pan && across.size() != 2)
    throw InputError(step.PathOf("pan"),
                     "must be [right, up] in millimetres, got " + Describe(across));
  for (std::size_t k = 0; pan && k < 2; ++k) {
    if (!across[k].is_number() || !(std::abs(across[k].get<double>()) <= 1e9))
      throw InputError(Index(step.PathOf("pan"), k),
                       "must be a number of millimetres, at most 1e9 in magnitude, got " +
                           Describe(across[k]));
    shift[k] = across[k].get<double>();
  }
  step.Finish();
  if (!orbit && !dolly && !pan)
    throw InputError(step.Path(), "navigate needs \"orbit\" (degrees), \"dolly\" or \"pan\" "
                                  "(millimetres)");
  ORXViewer& viewer = session.scene.Viewer();
  std::string how =
      OrbitAndDolly(viewer, orbit ? std::optional(degrees) : std::nullopt,
                    dolly ? std::optional(millimetres) : std::nullopt, step.Path() + " navigate");
  if (pan) {
    if (!ORXHostWindows::Pan(viewer, shift[0], shift[1]))
      throw Error(step.Path() + " navigate: the pan was aborted by a null handle");
    how += (how.empty() ? "pan " : ", pan ") + NumberText(shift[0]) + " mm right, " +
           NumberText(shift[1]) + " mm up";
  }
  const ORX3DViewpoint& viewpoint = session.scene.Viewer().GetMain3DViewpoint();
  session.Report("navigate", "navigated in the main viewer (" + how + "): eye at " +
                                 DescribePoint(ORXMathPoint(viewpoint.GetOrigin())));
}

} // namespace

void AddStepsNavigate(StepTable& table) { table.emplace("navigate", Navigate); }

} // namespace orxcam
