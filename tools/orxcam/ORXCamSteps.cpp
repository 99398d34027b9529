/*
 * Holds the table of step kinds, the loop that runs a session's steps, and the helpers that step
 * handlers share. RunSession first checks the kinds of the whole list, then hands each step to
 * RunStep, which looks up its handler in Steps() and calls it with the session and the step's
 * fields. Handlers come back here to find cameras and windows, to turn an "output" field into a
 * path, to announce changes and to report. What carries over from one step to the next sits in
 * Session, and EndSession gives up the handles and windows once the last step is done.
 */
#include "ORXCamSteps.h"

#include "ORXEvents/ORXIModelEvents.h"
#include "ORXEvents/ORXNotification.h"
#include "ORXHost/ORXFrame/ORXHostWindows.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace orxcam {

// The groups of steps: one declaration and one call per group, side by side.
void AddStepsBasic(StepTable& table);
void AddStepsView(StepTable& table);
void AddStepsTree(StepTable& table);
void AddStepsManipulate(StepTable& table);
void AddStepsControls(StepTable& table);
void AddStepsWindow(StepTable& table);
void AddStepsProperties(StepTable& table);
void AddStepsNavigate(StepTable& table);

// The table is built on the first call and shared from then on. Rows go in with emplace, so if two
// groups use one kind, the group called first keeps it.
const StepTable& Steps() {
  static const StepTable table = [] {
    StepTable t;
    AddStepsBasic(t);
    AddStepsView(t);
    AddStepsTree(t);
    AddStepsManipulate(t);
    AddStepsControls(t);
    AddStepsWindow(t);
    AddStepsProperties(t);
    AddStepsNavigate(t);
    return t;
  }();
  return table;
}

// Millimetres to the hundredth, without a "-0".
std::string Coordinate(double v) {
  double rounded = std::round(v * 100.0) / 100.0;
  // Rounding -0.004 gives -0.0, which compares equal to 0 and is replaced here by a plain 0.
  if (rounded == 0) rounded = 0;
  char text[32];
  // Ten significant digits drop trailing zeros (12.50 prints as "12.5") and keep the hundredths up
  // to 99999999.99.
  std::snprintf(text, sizeof text, "%.10g", rounded);
  return text;
}

bool IsActive(ORXHostScene& scene, ORXHostCamera& camera) {
  ORXSp<ORXICamFeatCamera> spActive;
  scene.Environment().GetActiveCamera(spActive);
  // The two pointers may reach one object through different interfaces, so identity is asked of
  // the objects and not of the addresses.
  return spActive && ORXOmxAreCOMEqual(spActive.get(), ObjectOf(camera));
}

std::vector<ORXBaseUnknown*> SelectedLeaves(ORXHostScene& scene) {
  std::vector<ORXBaseUnknown*> leaves;
  ORXCSO* pCSO = scene.Editor().GetCSO();
  // The selection set counts from 1, the path elements from 0. An element that is no path still
  // adds a null, so entry i - 1 of the result matches element i.
  for (int i = 1; pCSO && i <= pCSO->GetSize(); ++i) {
    auto* pPath = dynamic_cast<ORXPathElement*>(pCSO->GetElement(i)->GetComponent());
    leaves.push_back(pPath && pPath->GetSize() > 0 ? (*pPath)[pPath->GetSize() - 1] : nullptr);
  }
  return leaves;
}

ORXCommand* FindControl(ORXCommand* pRoot, std::string_view name) {
  if (!pRoot) return nullptr;
  if (ORXCommand* pChild = pRoot->FindChild(name)) return pChild;
  // Goes deeper after the node's own FindChild found nothing, one branch at a time; the first
  // branch with a match wins.
  for (ORXCommand* pChild : pRoot->GetChildren())
    if (ORXCommand* pFound = FindControl(pChild, name)) return pFound;
  return nullptr;
}

std::string Join(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& n : names)
    text += (text.empty() ? "" : ", ") + n;
  return text.empty() ? "none" : text;
}

std::string DescribePoint(const ORXMathPoint& p) {
  std::string text = "(";
  text.append(Coordinate(p.x)).append(", ").append(Coordinate(p.y)).append(", ");
  return text.append(Coordinate(p.z)).append(")");
}

// Works on copies of the viewpoint's values, so a throw leaves the viewpoint as it was. The steps
// must stay in line with the moves OrbitAndDolly makes: orbit first, then a dolly from the turned
// eye.
void CheckNavigation(const ORX3DViewpoint& viewpoint, Fields& step) {
  ORXMathPointf targetf;
  viewpoint.GetTarget(targetf);
  const ORXMathPoint target(targetf);
  ORXMathPoint eye(viewpoint.GetOrigin());
  ORXMathDirection sight = ORXMathDirection(viewpoint.GetSightDirection()).Normalized();
  double focus = viewpoint.GetFocus();
  const auto check = [&step](const char* field, const ORXMathPoint& e, const ORXMathPoint& t) {
    for (const auto& [what, p] : {std::pair{"eye", e}, std::pair{"target", t}}) {
      // Phrased as "inside" and then negated so that a NaN coordinate, which fails each
      // comparison, is refused too.
      const bool inside = std::abs(p.x) <= kMaxCoordinate && std::abs(p.y) <= kMaxCoordinate &&
                          std::abs(p.z) <= kMaxCoordinate;
      if (!inside)
        throw InputError(step.PathOf(field),
                         std::string("would put the ") + what + " at (" + Format(p.x) + ", " +
                             Format(p.y) + ", " + Format(p.z) + ") mm, beyond " +
                             Format(kMaxCoordinate) +
                             " mm from the origin on an axis, the most a scene file accepts; the "
                             "camera keeps its values");
    }
  };
  if (step.Has("orbit")) {
    // The axis passes through the target, so the turn moves the eye and the sight while the target
    // stays, up to rounding, at eye + sight * focus.
    const ORXMathTransformation turn = ORXMathTransformation::Rotation(
        target, ORXMathK, step.Number("orbit", 0) * ORXDegreeToRadian);
    eye = turn * eye;
    sight = turn.Rotate(sight);
    check("orbit", eye, eye + sight * focus);
  }
  if (step.Has("dolly")) {
    // A forward move stops 1 mm short of the target: with a focus of 500, a dolly of 800 becomes
    // 499 and leaves a focus of 1. A backward move is not limited here: -200 gives a focus of 700.
    // Shortening the focus by the same amount keeps the target in place.
    const double move = std::min(step.Number("dolly", 0), focus - 1);
    eye = eye + sight * move;
    focus -= move;
    check("dolly", eye, eye + sight * focus);
  }
}

std::string OrbitAndDolly(ORXViewer& viewer, std::optional<double> degrees,
                          std::optional<double> millimetres, const std::string& what) {
  std::string how;
  if (degrees) {
    if (!ORXHostWindows::Orbit(viewer, *degrees))
      throw Error(what + ": the orbit was aborted by a null handle");
    how = "orbit " + NumberText(*degrees) + "\xC2\xB0";
  }
  // The orbit has already been applied when this part runs, so an error here leaves the viewer
  // turned.
  if (millimetres) {
    if (!ORXHostWindows::Dolly(viewer, *millimetres))
      throw Error(what + ": the dolly was aborted by a null handle");
    how += (how.empty() ? "dolly " : ", dolly ") + NumberText(*millimetres) + " mm";
  }
  return how;
}

void MakeParentDirectory(const std::string& file) {
  const std::filesystem::path parent = std::filesystem::path(file).parent_path();
  std::error_code error;
  // A bare file name has an empty parent and needs no directory. One that exists already is no
  // error, so the error code stays clear in both cases.
  if (!parent.empty()) std::filesystem::create_directories(parent, error);
  if (error) throw Error("cannot make the directory " + parent.string() + ": " + error.message());
}

std::string OverwritesInput(const std::string& file,
                            const std::vector<std::filesystem::path>& inputs) {
  for (const std::filesystem::path& input : inputs) {
    std::error_code error; // a file that does not exist yet is none of them
    // Compares the files themselves and not their spelling, so a link to an input or a detour
    // through another directory is caught.
    if (std::filesystem::equivalent(file, input, error))
      return file + " is a file this run reads (" + input.string() + "); outputs never replace it";
  }
  return {};
}

std::string WrongExtension(const std::string& file, const char* extension) {
  // A device or a pipe (/dev/stdout) takes what it is given, whatever its name.
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(file, error);
  // Directories are left to the extension test below, as are names that do not exist yet.
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status) &&
      !std::filesystem::is_directory(status))
    return {};
  const std::string_view wanted(extension);
  // The extension includes its dot and starts at the last one: "a.b.PNG" gives ".PNG", lowered to
  // ".png". A file called just ".png" has no extension and is refused.
  std::string given = std::filesystem::path(file).extension().string();
  // Taking the characters as unsigned matters: std::tolower is undefined for the negative values
  // that non-ASCII bytes can have as plain char.
  std::transform(given.begin(), given.end(), given.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (given == wanted) return {};
  const char* what = wanted == ".png" ? "a PNG picture" : wanted == ".json" ? "JSON" : "glTF";
  return "\"" + file + "\": orxcam writes " + what + " there, so the name must end in " + extension;
}

std::string Session::OutputPath(Fields& step, const char* extension) const {
  const std::string name = step.String("output");
  if (const std::string why = WrongExtension(name, extension); !why.empty())
    throw InputError(step.PathOf("output"), why);
  // System calls end a name at the first NUL, so "a\0.png" would pass the extension test and yet
  // be opened as "a".
  if (name.find('\0') != std::string::npos)
    throw InputError(step.PathOf("output"),
                     "must not hold a NUL character, got " + step.Given("output"));
  const std::filesystem::path path(name);
  bool escapes = name.empty() || path.is_absolute() || path.has_root_name();
  // Compares whole path components: "a/../b.png" is refused, "a..b.png" is accepted.
  for (const std::filesystem::path& part : path)
    escapes = escapes || part == "..";
  if (escapes)
    throw InputError(step.PathOf("output"),
                     "must be a file name inside the output directory (relative, without \"..\"), "
                     "got \"" +
                         name + "\"");
  const std::string full = (outputDir / path).string();
  if (const std::string why = OverwritesInput(full, inputs); !why.empty())
    throw InputError(step.PathOf("output"), why);
  // Comes after the checks, so a refused name leaves no new directory behind.
  MakeParentDirectory(full);
  return full;
}

ORXHostCamera& Session::Camera(const std::string& name, const std::string& fieldPath) const {
  if (ORXHostCamera* pCamera = scene.FindCamera(name)) return *pCamera;
  std::string known;
  for (const ORXSp<ORXHostCamera>& sp : scene.CameraList())
    known += (known.empty() ? "" : ", ") + sp->GetObjectName();
  throw InputError(fieldPath, "no camera named \"" + name +
                                  "\" (cameras: " + (known.empty() ? "none" : known) + ")");
}

ORXFrmAuxWindow& Session::CameraWindow(ORXHostCamera& camera, const std::string& fieldPath) {
  auto it = windows.find(&camera);
  if (it != windows.end()) {
    const std::vector<ORXFrmAuxWindow*> open = ORXHostWindows::Get().GetWindows();
    // Holding a window keeps the object alive but not open, so the host's list of open windows
    // decides. An entry missing from that list is erased before the error is thrown.
    if (std::find(open.begin(), open.end(), it->second.get()) != open.end()) return *it->second;
    windows.erase(it);
  }
  throw InputError(fieldPath, camera.GetObjectName() + " has no camera window open");
}

void Session::NotifyChanged(ORXHostCamera& camera, const ORXIID& iid) const {
  ORXHostFrame::Get().Call([&] {
    ORXBaseUnknown* pObject = static_cast<ORXComponent*>(&camera);
    ORXSp<ORXNotification> spModify = ORXMakeAs<ORXNotification, ORXModify>(pObject, iid, 1);
    // An object that does not offer ORXIModelEvents gets no event, without an error.
    if (ORXSp<ORXIModelEvents> spEvents = ORXQuery<ORXIModelEvents>(pObject))
      spEvents->Dispatch(spModify.get());
  });
}

void Session::Report(const std::string& kind, const std::string& what) const {
  out << "orxcam: " << stepPath << ' ' << kind << ": " << Printable(what) << '\n';
}

void CheckStepKinds(const nlohmann::json& steps, std::size_t first) {
  const StepTable& table = Steps();
  for (std::size_t i = 0; i < steps.size(); ++i) {
    // The offset serves the messages: with first = 3, the element at i = 1 is named "session[4]".
    // Finish is not called on these fields, since the handler's own fields are still unread here.
    Fields step(steps[i], Index("session", first + i));
    const std::string kind = step.String("step");
    if (table.contains(kind)) continue;
    std::string known;
    for (const auto& [name, handler] : table)
      known += (known.empty() ? "" : ", ") + name;
    throw InputError(step.PathOf("step"), "unknown step \"" + kind + "\" (steps: " + known + ")");
  }
}

void RunStep(Session& session, const nlohmann::json& step, std::size_t index) {
  Fields fields(step, Index("session", index));
  session.stepPath = fields.Path();
  // The lookup result is used unchecked, which is why the kind must have passed CheckStepKinds.
  // stepPath is set before the call because Report prints it.
  Steps().find(fields.String("step"))->second(session, fields);
  // Rejects fields the handler left unread. Unless the handler called Finish itself, its work is
  // already done by then.
  fields.Finish();
  // The step may have changed the selection, the visibility or the active camera, so the held
  // handles are examined again after it.
  session.handles.ReleaseUnlessShown(session.scene);
}

void EndSession(Session& session) {
  session.stepPath.clear();
  session.handles.Release();
  session.windows.clear();
}

void RunSession(Session& session, const nlohmann::json& steps) {
  CheckStepKinds(steps);
  for (std::size_t i = 0; i < steps.size(); ++i)
    RunStep(session, steps[i], i);
  // Reached when the steps all succeed. After a throw, the handles are given up by the destructor
  // of HeldHandles instead.
  EndSession(session);
}

} // namespace orxcam
