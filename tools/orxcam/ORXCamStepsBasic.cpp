// The basic steps: select cameras, and write the picture, the representation dump or the glTF
// of the scene as it is at that point of the session.
#include "ORXCamGltf.h"
#include "ORXCamPicture.h"
#include "ORXCamRepDump.h"
#include "ORXCamSteps.h"

#include <algorithm>

namespace orxcam {

namespace {

// {"step": "select", "cameras": ["Cam2"]}: the editor's selection becomes these cameras (an empty
// list selects none), and every camera's selection state follows; the module rebuilds the
// symbols whose state changed.
void Select(Session& session, Fields& step) {
  const std::vector<std::string> names = step.Strings("cameras");
  std::vector<ORXHostCamera*> chosen;
  for (std::size_t i = 0; i < names.size(); ++i) {
    ORXHostCamera* pCamera = &session.Camera(names[i], Index(step.PathOf("cameras"), i));
    if (std::find(chosen.begin(), chosen.end(), pCamera) == chosen.end()) chosen.push_back(pCamera);
  }
  session.scene.Select(chosen);
  std::vector<std::string> rebuilt;
  for (const ORXSp<ORXHostCamera>& spCamera : session.scene.CameraList()) {
    const int state =
        std::find(chosen.begin(), chosen.end(), spCamera.get()) != chosen.end() ? 1 : 0;
    if (spCamera->GetState() == state) continue;
    spCamera->SetState(state);
    session.NotifyChanged(*spCamera, ORXICamStateSelect::IID);
    rebuilt.push_back(spCamera->GetObjectName());
  }
  std::vector<std::string> selected;
  for (ORXHostCamera* p : chosen)
    selected.push_back(p->GetObjectName());
  session.Report("select", "selected " + Join(selected) + "; states changed: " + Join(rebuilt));
}

// {"step": "render", "output": "after.png", "labels": false}; with "window": "Cam3", the picture
// of that camera's window instead of the main viewer.
void Render(Session& session, Fields& step) {
  PictureOptions options{session.title, step.Bool("labels", session.labels), session.compass};
  std::string what = "the main viewer";
  if (step.Has("window")) {
    const std::string name = step.String("window");
    ORXFrmAuxWindow& window =
        session.CameraWindow(session.Camera(name, step.PathOf("window")), step.PathOf("window"));
    options.pViewer = window.GetViewer();
    if (!options.pViewer) throw Error(step.Path() + " render: " + name + "'s window has no viewer");
    options.viewerName = "camera window \"";
    options.viewerName.append(window.GetTitle().ConvertToStdString()).append("\"");
    what = name + "'s camera window";
  }
  const std::string path = session.OutputPath(step, ".png");
  WritePicture(session.scene, path, options);
  session.Report("render", "wrote the picture of " + what + " to " + path);
}

// {"step": "dump-reps", "output": "reps.json"}
void DumpReps(Session& session, Fields& step) {
  const std::string path = session.OutputPath(step, ".json");
  WriteRepDump(session.scene, path, session.title, session.compass);
  session.Report("dump-reps", "wrote the representation tree to " + path);
}

// {"step": "export", "output": "cameras.gltf"}
void Export(Session& session, Fields& step) {
  const std::string path = session.OutputPath(step, ".gltf");
  WriteGltf(session.scene, path, session.title, session.compass);
  session.Report("export", "wrote the line geometry and the cameras as glTF to " + path);
}

} // namespace

void AddStepsBasic(StepTable& table) {
  table.emplace("select", Select);
  table.emplace("render", Render);
  table.emplace("dump-reps", DumpReps);
  table.emplace("export", Export);
}

} // namespace orxcam
