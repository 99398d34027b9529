// The value controls as a person uses them: a slider-spinner built at given limits, its wheel
// dragged along a pointer path (and held beyond an end while the value runs), what it told its
// parent, and its picture.
#include "ORXCamSteps.h"

#include "ORXCamSliderSpinner.h"
#include "ORXHost/ORXHostDialog.h"
#include "ORXHost/ORXHostServices.h"

namespace orxcam {

namespace {

// The control's own window, and everything it made, gone when the step ends however it ends.
class ControlWindow {
public:
  ControlWindow() : _spWindow(ORXMake<ORXDlgFrame>(nullptr, "wheelWindow", 0)) {}
  ~ControlWindow() {
    // The reference goes first, and then the host carries out the destructions it had put off, so
    // that nothing of the window waits until a later step.
    _spWindow.reset();
    ORXHostFrame::Get().ProcessDelayedDestructions();
  }
  ControlWindow(const ControlWindow&) = delete;
  ControlWindow& operator=(const ControlWindow&) = delete;
  ORXDlgFrame* get() const { return _spWindow.get(); }

private:
  ORXSp<ORXDlgFrame> _spWindow;
};

std::string Number(double value) { return ORXHostServices::Text(value); }

// "3 drag notifications (0.1, 0.2, 0.3)": the values the parent read at each.
std::string Heard(const std::vector<double>& values, const char* kind) {
  // At most eight values are listed, followed by the last one: twelve values print as the first
  // eight, then "... " and the twelfth. With no values the text ends at "0 drag notifications",
  // without parentheses.
  constexpr std::size_t kListed = 8;
  std::string text = std::to_string(values.size()) + " " + kind + " notification" +
                     (values.size() == 1 ? "" : "s");
  if (values.empty()) return text;
  text += " (";
  for (std::size_t i = 0; i < values.size() && i < kListed; ++i)
    text += (i ? ", " : "") + Number(values[i]);
  if (values.size() > kListed) text += ", ... " + Number(values.back());
  return text + ")";
}

// {"step": "wheel", "output": "wheel.png", "min": -10, "max": 10, "increment": 1, "value": 0,
//  "path": [63, 93], "holdTicks": 0, "sensitive": true, "resetButton": true, "width": 120,
//  "height": 16, "decimals": 3, "scale": 4}
void Wheel(Session& session, Fields& step) {
  // The fields are read and checked first, then the control is built, dragged and drawn, with a
  // report line after each stage. A bad value therefore stops the step before any window exists.
  const double min = step.Number("min", -10);
  const double max = step.Number("max", 10);
  // The negated form refuses equal limits as well as a NaN, for which max > min is false.
  if (!(max > min))
    throw InputError(step.PathOf("max"),
                     "must be above min (" + Number(min) + "), got " + Number(max));
  const double increment = step.Number("increment", 1);
  if (!(increment > 0))
    throw InputError(step.PathOf("increment"),
                     "must be above 0 (the value per radian of turn), got " + Number(increment));
  const double value = step.Number("value", 0);
  std::vector<float> path;
  const nlohmann::json& points = step.Array("path");
  for (std::size_t i = 0; i < points.size(); ++i) {
    const std::string field = Index(step.PathOf("path"), i);
    // The bound is tested on the double, before the value is narrowed to float. Negative positions
    // are allowed, since a pointer may leave the wheel on either side.
    if (!points[i].is_number() || !(std::abs(points[i].get<double>()) <= 1e5))
      throw InputError(field, "must be a pointer x in the wheel's pixels, at most 100000 in "
                              "magnitude, got " +
                                  Describe(points[i]));
    path.push_back(points[i].get<float>());
  }
  const int holdTicks = step.Integer("holdTicks", 0, 0, 100000, "ticks");
  if (holdTicks > 0 && path.empty())
    throw InputError(step.PathOf("holdTicks"), "needs a path, held at its last point");
  const bool sensitive = step.Bool("sensitive", true);
  const bool resetButton = step.Bool("resetButton", true);
  int width = step.Integer("width", 120, 8, 1000, "pixels");
  int height = step.Integer("height", 16, 4, 200, "pixels");
  const int decimals = step.Integer("decimals", 3, 0, 12, "decimals");
  const int scale = step.Integer("scale", 4, 1, 16, "times");
  const std::string output = session.OutputPath(step, ".png");

  // The parent hears the control; it goes after the control.
  std::vector<double> drags, modifies;
  // The order of these declarations sets the teardown: the window with its control goes first,
  // then the parent, and last the vectors, which the callbacks below fill by reference.
  ORXSp<ORXCommand> spParent = ORXMake<ORXCommand>(nullptr, "parent");
  ControlWindow window;
  // The button is there by default; the style bit takes it away.
  const unsigned long style =
      ORXCamSliderSpinner::DOUBLE_MODE | (resetButton ? 0 : ORXCamWheel::NO_RESET_BUTTON);
  auto* pControl = new ORXCamSliderSpinner(window.get(), "demo", width, height, style);
  pControl->SetMinMaxStep(min, max, increment);
  pControl->SetPrecision(decimals, 1);
  pControl->SetValue(value, 0);
  if (!sensitive) pControl->SetSensitivity(ORXDlgDisable);
  // Reports the value read back from the control, not the field, so the line shows what the
  // control made of it.
  session.Report("wheel", "slider-spinner " + std::to_string(width) + "x" + std::to_string(height) +
                              ", limits " + Number(min) + " to " + Number(max) + ", " +
                              Number(increment) + " per radian, value " +
                              Number(pControl->GetValue()) + (sensitive ? "" : ", insensitive"));

  // Registered after the set-up calls above, so whatever those send is not counted as part of the
  // drag. The callback reads the control at the moment of the notification, which gives the value
  // as the parent would see it then.
  spParent->AddAnalyseNotificationCB(
      pControl, pControl->GetSliderDragNotification(),
      [&](ORXCommand*, ORXNotification*, void*) { drags.push_back(pControl->GetValue()); },
      nullptr);
  spParent->AddAnalyseNotificationCB(
      pControl, pControl->GetSliderModifyNotification(),
      [&](ORXCommand*, ORXNotification*, void*) { modifies.push_back(pControl->GetValue()); },
      nullptr);

  // Without a path the control is left as built, and the step goes straight on to its value and
  // picture.
  if (!path.empty()) {
    // The parts are found by name: "demo", given to the constructor, followed by "Slider" here and
    // "Spinner" further down. Changing that name means changing these lookups with it.
    ORXCommand* pWheel = pControl->FindChild("demoSlider");
    auto* pViewer = pWheel ? dynamic_cast<ORX2DViewer*>(pWheel->FindChild("wheelViewer")) : nullptr;
    const bool dragged = pViewer && ORXHostDialog::Drag(*pViewer, path, holdTicks);
    // The first point is where the drag starts, so the moves are one fewer than the points: [63,
    // 93] is "1 move", and a single point is "0 moves".
    std::string what = "dragged from x " + Number(path.front()) + " to x " + Number(path.back()) +
                       " in " + std::to_string(path.size() - 1) +
                       (path.size() == 2 ? " move" : " moves");
    if (holdTicks > 0) what += ", then held there for " + std::to_string(holdTicks) + " ticks";
    what += dragged ? ": " + Heard(drags, "drag") + ", " + Heard(modifies, "modify")
                    : ": the wheel is insensitive and did not move";
    session.Report("wheel", what);
  }
  // The spinner's text is reported beside the control's value, as the two are kept apart and the
  // text is a formatted form. A spinner that is not found shows as an empty text.
  const ORXDlgSpinner* pSpinner = dynamic_cast<ORXDlgSpinner*>(pControl->FindChild("demoSpinner"));
  session.Report("wheel", "value " + Number(pControl->GetValue()) + ", the spinner shows \"" +
                              (pSpinner ? pSpinner->GetText() : std::string()) + "\"");

  // Drawn after the drag, so the picture has the wheel where the drag left it. A failure comes
  // back as a text and is turned into an Error, which stops the session.
  if (const std::string error = ORXHostDialog::WritePicture(*pControl, output, scale);
      !error.empty())
    throw Error(error);
  session.Report("wheel", "wrote the control's picture, " + std::to_string(scale) +
                              " times enlarged, to " + output);
}

} // namespace

void AddStepsControls(StepTable& table) { table.emplace("wheel", Wheel); }

} // namespace orxcam
