// The tree, menu and command steps: run a command by name on the selection, print the
// model tree, open a camera's contextual menu, and hide or show a camera, each as the
// host's frame does it; what the module changed shows in the pictures that follow.
#include "ORXCamSteps.h"

#include "ORXCameraModel/ORXICamEvents.h"
#include "ORXFrame/ORXCommandHeader.h"
#include "ORXFrame/ORXIContextualMenu.h"
#include "ORXHost/ORXNavigation/ORXHostSpecTree.h"
#include "ORXHost/ORXObjectModeler/ORXDictionary.h"
#include "ORXHost/ORXServices/ORXHostSession.h"
#include "ORXHost/ORXTesting/ORXHostRecorder.h"
#include "ORXHost/ORXVisualization/ORXHostVisProperties.h"

#include <algorithm>

namespace orxcam {

namespace {

// The cameras the editor's selection holds, by name ("something else" for other elements).
std::vector<std::string> SelectionNames(Session& session) {
  std::vector<std::string> names;
  for (ORXBaseUnknown* pLeaf : SelectedLeaves(session.scene)) {
    auto* pCamera = pLeaf ? dynamic_cast<ORXHostCamera*>(pLeaf->GetComponent()) : nullptr;
    names.push_back(pCamera ? pCamera->GetObjectName() : "something else");
  }
  return names;
}

// The text padded to a width in characters (UTF-8: the branches of the tree take one each).
std::string Pad(const std::string& text, std::size_t width) {
  const auto characters =
      static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
      }));
  return text + std::string(characters < width ? width - characters : 1, ' ');
}

// {"step": "command", "name": "ORXCamToggleLockedCmd"}: a command made by name from the host's
// command registry, as a menu or toolbar starts it; it acts on the current selection. The cameras
// it changed are told so, as the host's camera objects do, and their symbols follow.
void Command(Session& session, Fields& step) {
  const std::string name = step.String("name");
  ORXDictionary& dictionary = ORXDictionary::Get();
  if (!dictionary.HasCommand(name))
    throw InputError(step.PathOf("name"), "no command named \"" + name + "\" (commands: " +
                                              Join(dictionary.CommandNames()) + ")");
  struct Before {
    ORXHostCamera* pCamera;
    bool active;
    int locked;
  };
  std::vector<Before> before;
  for (const ORXSp<ORXHostCamera>& sp : session.scene.CameraList())
    before.push_back({sp.get(), IsActive(session.scene, *sp), sp->IsLocked()});
  const std::string selection = Join(SelectionNames(session));

  bool made = false;
  if (!ORXHostFrame::Get().Call([&] { made = dictionary.CreateCommand(name) != nullptr; }))
    throw Error(step.Path() + " command: " + name + " was aborted by a null handle");
  if (!made) throw Error(step.Path() + " command: the module could not make " + name);

  std::vector<std::string> changes;
  for (const Before& b : before) {
    ORXHostCamera& camera = *b.pCamera;
    const std::string& cameraName = camera.GetObjectName();
    const bool active = IsActive(session.scene, camera);
    bool changed = false;
    if (active != b.active) {
      changes.push_back(cameraName + (active ? " is now the active camera of the main viewer"
                                             : " is no longer the active camera"));
      changed = true;
    }
    if (camera.IsLocked() != b.locked) {
      changes.push_back(cameraName + (camera.IsLocked() ? " locked" : " unlocked"));
      changed = true;
    }
    if (changed) session.NotifyChanged(camera, ORXICamFeatCamera::IID);
  }
  session.Report("command", "ran " + name + " on the selection (" + selection +
                                "): " + (changes.empty() ? "nothing changed" : Join(changes)));
}

// {"step": "tree"}: the model tree over the cameras container, built and refreshed as
// the host's tree does it, printed with each node's icon and the active mark.
void Tree(Session& session, Fields&) {
  ORXHostSpecTree tree(&session.scene.Cameras());
  const std::size_t eventsBefore = ORXHostRecorder::Get().events.size();
  if (!tree.Refresh())
    throw Error(session.stepPath + " tree: a refresh was aborted by a null handle");
  const std::vector<ORXRecordedEvent>& events = ORXHostRecorder::Get().events;
  const auto announced = std::count_if(
      events.begin() + static_cast<std::ptrdiff_t>(eventsBefore), events.end(),
      [](const ORXRecordedEvent& e) { return e.event == ORXICamEvents::CAMERA_ICON_UPDATE; });
  session.Report("tree",
                 "the model tree (" + std::to_string(announced) + " icon updates announced):");

  // Siblings drawn with branches; a node's icon in brackets, then its marks.
  std::vector<bool> lastAtDepth;
  std::vector<std::pair<ORXHostGraphNode*, int>> nodes;
  tree.Walk([&](ORXHostGraphNode& node, int depth) { nodes.emplace_back(&node, depth); });
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    auto [pNode, depth] = nodes[i];
    bool last = true;
    for (std::size_t j = i + 1; j < nodes.size() && nodes[j].second >= depth; ++j)
      if (nodes[j].second == depth) {
        last = false;
        break;
      }
    lastAtDepth.resize(static_cast<std::size_t>(depth) + 1);
    lastAtDepth[static_cast<std::size_t>(depth)] = last;
    std::string prefix;
    for (int d = 1; d < depth; ++d)
      prefix += lastAtDepth[static_cast<std::size_t>(d)] ? "   " : "│  ";
    if (depth > 0) prefix += last ? "└─ " : "├─ ";
    std::string marks;
    if (pNode->GetActiveState()) marks += "  (active camera of the main viewer)";
    auto* pObject =
        dynamic_cast<ORXHostObject*>(pNode->GetNavigInstance()->GetReference()
                                         ? pNode->GetNavigInstance()->GetReference()->GetComponent()
                                         : nullptr);
    if (pObject && pObject->GetShow() == ORXNoShowAttr) marks += "  (hidden)";
    session.out << "    " << Pad(prefix + Printable(pNode->GetText().ConvertToStdString()), 20)
                << "[" << Printable(pNode->GetIconName().ConvertToStdString()) << "]" << marks
                << '\n';
  }
}

// One menu entry as a person reads it: the title the host shows, its icon, the command it starts.
std::string DescribeEntry(ORXCmdAccess& entry) {
  if (dynamic_cast<ORXCmdSeparator*>(&entry)) return "    ──────────";
  const std::string& headerName = entry.GetCommandHeaderName();
  ORXCommandHeader* pHeader =
      headerName.empty() ? nullptr : ORXCommandHeader::GetHeaderFromList(headerName, 0);
  std::string line = "    " +
                     Pad(pHeader ? pHeader->GetTitle().ConvertToStdString() : entry.GetName(), 22) +
                     Pad(pHeader ? pHeader->GetIconName() : std::string(), 22) + "starts " +
                     (headerName.empty() ? std::string("nothing") : headerName);
  if (!pHeader && !headerName.empty()) line += " (the host has no header for it)";
  if (pHeader && !pHeader->GetResourceFile().empty())
    line += " (" + pHeader->GetResourceFile() + ")";
  return line;
}

// {"step": "menu", "camera": "Cam1", "workbench": "KestrelWorkbench"}: a right click on the
// camera. A camera outside the selection becomes the one selected first (as the "select" step
// does it); "workbench", when given, is the frame's workbench for this request only. Prints the
// menu the module gives and its sub-menu.
void Menu(Session& session, Fields& step) {
  const std::string name = step.String("camera");
  ORXHostCamera& camera = session.Camera(name, step.PathOf("camera"));
  std::vector<std::string> selection = SelectionNames(session);
  if (std::find(selection.begin(), selection.end(), name) == selection.end()) {
    nlohmann::json select = {{"cameras", {name}}};
    Fields selectFields(select, step.Path());
    Steps().at("select")(session, selectFields);
    selection = {name};
  }
  ORXHostSession& host = ORXHostSession::Get();
  const ORXFrmContext* pContext = host.GetContext();
  const std::string previous = pContext ? pContext->GetWorkbenchName() : "";
  const std::string workbench = step.String("workbench", previous);
  host.SetWorkbench(workbench);

  ORXSp<ORXIContextualMenu> spMenu = ORXQuery<ORXIContextualMenu>(ObjectOf(camera));
  ORXSp<ORXIContextualSubMenu> spSubMenu = ORXQuery<ORXIContextualSubMenu>(ObjectOf(camera));
  ORXCmdContainer* pMenu = nullptr;
  ORXCmdAccess* pSubMenu = nullptr;
  const bool completed = ORXHostFrame::Get().Call([&] {
    if (spMenu) spMenu->GetContextualMenu(pMenu);
    if (spSubMenu) pSubMenu = spSubMenu->GetContextualSubMenu();
  });
  if (pContext)
    host.SetWorkbench(previous);
  else
    host.RemoveContext();
  if (!completed) throw Error(step.Path() + " menu: the request was aborted by a null handle");

  session.Report("menu", "contextual menu of " + name + " (selection: " + Join(selection) +
                             "; workbench " + (workbench.empty() ? "none" : workbench) + "):");
  if (!pMenu)
    session.out << "    (no menu)\n";
  else if (pMenu->GetChildren().empty())
    session.out << "    (empty: " << Printable(pMenu->GetName()) << ")\n";
  for (const ORXSp<ORXCmdAccess>& spEntry :
       pMenu ? pMenu->GetChildren() : std::vector<ORXSp<ORXCmdAccess>>{})
    session.out << Printable(DescribeEntry(*spEntry)) << '\n';
  std::vector<std::string> starters;
  for (ORXCmdAccess* p = pSubMenu; p; p = p->GetNext())
    starters.push_back(p->GetName());
  session.out << "    sub-menu: " << Printable(Join(starters)) << '\n';
}

// {"step": "hide", "camera": "Cam2"} and {"step": "show", ...}: the host's hide/show command on
// the camera's path in the tree; the active camera of the main viewer stays as it is.
void HideShow(Session& session, Fields& step, bool hide) {
  const char* kind = hide ? "hide" : "show";
  const std::string name = step.String("camera");
  ORXHostCamera& camera = session.Camera(name, step.PathOf("camera"));
  const int wanted = hide ? ORXNoShowAttr : ORXShowAttr;
  if (camera.GetShow() == wanted) {
    session.Report(kind, name + " is already " + (hide ? "hidden" : "shown"));
    return;
  }
  ORXSp<ORXPathElement> spPath = ORXMake<ORXPathElement>(
      std::vector<ORXBaseUnknown*>{ObjectOf(session.scene.Cameras()), ObjectOf(camera)});
  const HRESULT hr =
      ORXHostVisProperties::HideShow(spPath.get(), hide ? ORXHostVisProperties::ShowMode::Hide
                                                        : ORXHostVisProperties::ShowMode::Show);
  if (FAILED(hr) || camera.GetShow() != wanted) {
    session.Report(kind,
                   std::string("refused: ") + name +
                       (IsActive(session.scene, camera) ? " is the active camera of the main viewer"
                                                        : " has no graphic properties to change"));
    return;
  }
  session.Report(kind, name + (hide ? " is hidden" : " is shown"));
}

void Hide(Session& session, Fields& step) { HideShow(session, step, true); }
void Show(Session& session, Fields& step) { HideShow(session, step, false); }

} // namespace

void AddStepsTree(StepTable& table) {
  table.emplace("command", Command);
  table.emplace("tree", Tree);
  table.emplace("menu", Menu);
  table.emplace("hide", Hide);
  table.emplace("show", Show);
}

} // namespace orxcam
