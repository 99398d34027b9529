// Navigating in the main viewer as a person does with the mouse: the view turns about the
// vertical through its target and the eye moves along the sight, as in a camera window.
#include "ORXCamSteps.h"

#include "ORXHost/ORXHostWindows.h"

namespace orxcam {

namespace {

// {"step": "navigate", "orbit": 40, "dolly": 500}: the main viewer's viewpoint turns about the
// vertical through its target (degrees, counter-clockwise seen from above), then the eye moves
// along the sight towards the target (millimetres); at least one of the two. A camera the viewer
// looks through follows as the module keeps it in step.
void Navigate(Session& session, Fields& step) {
  const bool orbit = step.Has("orbit"), dolly = step.Has("dolly");
  const double degrees = step.NumberBetween("orbit", 0, -3600, 3600, "degrees");
  const double millimetres = step.NumberBetween("dolly", 0, -1e9, 1e9, "millimetres");
  step.Finish();
  if (!orbit && !dolly)
    throw InputError(step.Path(), "navigate needs \"orbit\" (degrees) or \"dolly\" (millimetres)");
  ORXViewer& viewer = session.scene.Viewer();
  std::string how;
  if (orbit) {
    if (!ORXHostWindows::Orbit(viewer, degrees))
      throw Error(step.Path() + " navigate: the orbit was aborted by a null handle");
    how = "orbit " + NumberText(degrees) + "\xC2\xB0";
  }
  if (dolly) {
    if (!ORXHostWindows::Dolly(viewer, millimetres))
      throw Error(step.Path() + " navigate: the dolly was aborted by a null handle");
    how += (how.empty() ? "dolly " : ", dolly ") + NumberText(millimetres) + " mm";
  }
  const ORX3DViewpoint& viewpoint = session.scene.Viewer().GetMain3DViewpoint();
  session.Report("navigate", "navigated in the main viewer (" + how + "): eye at " +
                                 DescribePoint(ORXMathPoint(viewpoint.GetOrigin())));
}

} // namespace

void AddStepsNavigate(StepTable& table) { table.emplace("navigate", Navigate); }

} // namespace orxcam
