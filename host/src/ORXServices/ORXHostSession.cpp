/*
 * Holds the state from which the platform services answer: workbench context, UI-active product,
 * command headers, texts, resources, refused frameworks and editability results. One instance
 * serves the whole process, and its constructor fills it through Reset, so the defaults are
 * written in one place. Setters change single entries, lookups return borrowed pointers or null,
 * and the static service functions near the end forward to these lookups.
 */
#include "ORXHost/ORXServices/ORXHostSession.h"
#include "ORXHost/ORXFrame/ORXHostSceneDescription.h"
#include "ORXHost/ORXServices/ORXHostServices.h"
#include "ORXVisualization/ORXCamServices.h"

ORXHostSession& ORXHostSession::Get() {
  static ORXHostSession session;
  return session;
}

// Code reached from here must not call Get, because the static session is still being initialised
// and entering that initialisation again is undefined.
ORXHostSession::ORXHostSession() { Reset(); }

// A new context takes the place of the old one, so nothing set on the old context carries over.
void ORXHostSession::SetWorkbench(std::string name) { _context.emplace(std::move(name)); }

// Builds the chain that the camera services walk, so the keys "Rendering" and "ORXCameraContainer"
// must match the ones they look up. With null pCameras the representation has no container, and
// IsCameraInUIActiveContext then answers false for every path. The session keeps the occurrence
// until the next call or Reset; the returned pointer is borrowed.
ORXHostPrdOccurrence* ORXHostSession::MakeUIActive(ORXHostContainer* pCameras) {
  ORXSp<ORXHostTechnoRep> spRep = ORXMake<ORXHostTechnoRep>("Rendering");
  spRep->SetContainer("ORXCameraContainer", pCameras);
  ORXSp<ORXHostProductObject> spProduct = ORXMake<ORXHostProductObject>("Product");
  spProduct->SetActiveTechnoRep("Rendering", spRep.get());
  _spUIActive = ORXMake<ORXHostPrdOccurrence>(spProduct.get());
  return _spUIActive.get();
}

ORXCommandHeader& ORXHostSession::AddHeader(const std::string& name, const std::string& commandName,
                                            const std::string& title) {
  auto& spHeader = _headers[name];
  // A header already stored under this name is destroyed here, which invalidates pointers that
  // FindHeader or an earlier AddHeader returned for it.
  spHeader = std::make_unique<ORXCommandHeader>(name, commandName);
  // An empty title keeps the constructor's default, which is the header's name.
  if (!title.empty()) spHeader->SetTitle(ORXUnicodeString(title));
  return *spHeader;
}

void ORXHostSession::RemoveHeader(std::string_view name) {
  // Erasing goes through the iterator because std::map accepts a string_view key for find before
  // it does for erase, which needs C++23. An unknown name changes nothing.
  if (auto it = _headers.find(name); it != _headers.end()) _headers.erase(it);
}

ORXCommandHeader* ORXHostSession::FindHeader(std::string_view name) const {
  auto it = _headers.find(name);
  return it == _headers.end() ? nullptr : it->second.get();
}

void ORXHostSession::SetMessage(const std::string& catalog, const std::string& key,
                                std::string text) {
  _messages[{catalog, key}] = std::move(text);
}

void ORXHostSession::RemoveMessage(const std::string& catalog, const std::string& key) {
  _messages.erase({catalog, key});
}

// A null result means that there is no entry, which callers can tell apart from an entry with
// empty text. The pointer refers to the stored string and ends with RemoveMessage or Reset.
const std::string* ORXHostSession::FindMessage(std::string_view catalog,
                                               std::string_view key) const {
  // The map is keyed by a pair of strings, so both views are copied to form the search key.
  auto it = _messages.find(std::pair<std::string, std::string>(catalog, key));
  return it == _messages.end() ? nullptr : &it->second;
}

void ORXHostSession::SetResource(const std::string& catalog, const std::string& key,
                                 std::string resource) {
  _resources[{catalog, key}] = std::move(resource);
}

const std::string* ORXHostSession::FindResource(std::string_view catalog,
                                                std::string_view key) const {
  auto it = _resources.find(std::pair<std::string, std::string>(catalog, key));
  return it == _resources.end() ? nullptr : &it->second;
}

// Only refusals are stored, so a framework that was never mentioned counts as authorized and Reset
// authorizes all of them by clearing the set.
void ORXHostSession::SetFrameworkAuthorized(const std::string& framework, bool authorized) {
  if (authorized)
    _refusedFrameworks.erase(framework);
  else
    _refusedFrameworks.insert(framework);
}

bool ORXHostSession::IsFrameworkAuthorized(std::string_view framework) const {
  return !_refusedFrameworks.contains(framework);
}

void ORXHostSession::Reset() {
  _context.emplace(DEFAULT_WORKBENCH);
  _spUIActive.reset();
  _currentCameraVMT = false;
  _givesInitialMenu = true;
  // Cleared before the defaults are added, so headers from earlier use do not survive next to
  // them.
  _headers.clear();
  // The host's own entry and the commands the camera entries start.
  AddHeader("Properties", "Properties");
  // No title is given here, so the header's title equals its name.
  AddHeader("ORXCamToggleActiveModeCmd", "ORXCamToggleActiveModeCmd");
  AddHeader("ORXCamToggleLockedCmd", "ORXCamToggleLockedCmd");
  AddHeader("ORXNavigation4DUpdateCameraFromView", "ORXNavigation4DUpdateCameraFromView",
            "Update From View");
  AddHeader("ViewAngle", "ViewAngle", "Focal Length");
  AddHeader("VoodooManipulator2", "VoodooManipulator2", "Manipulator");
  _messages.clear();
  SetMessage("ORXCam", "CameraTree", "Cameras");
  SetMessage("ORXCamToggleActiveModeCmd", "Activate", "Look Through");
  SetMessage("ORXCamToggleActiveModeCmd", "Deactivate", "Stop Looking Through");
  SetMessage("UndoRedo", "UndoRedo.StartCommandTxt", "Start");
  SetMessage("ORXRscDefaultCmdHeader", "CameraManipulation.UndoTitle", "Camera Manipulation");
  SetMessage("ORXHostCompass", "CompassMove.UndoTitle", "Move with compass");
  SetMessage("ORXCamWheel", "resetBtn.Title", "0");
  SetMessage("ORXCamWheel", "resetBtn.Help", "Sets the value to 0");
  SetMessage("ORXCamLensPropertyFrame", "typeSepLabel.Title", "Projection");
  SetMessage("ORXCamLensPropertyFrame", "conicalRadio.Title", "Conical");
  SetMessage("ORXCamLensPropertyFrame", "cylindricalRadio.Title", "Cylindrical");
  SetMessage("ORXCamLensPropertyFrame", "focalSepLabel.Title", "Lens");
  SetMessage("ORXCamLensPropertyFrame", "focalLabel.Title", "Focal length");
  SetMessage("ORXCamLensPropertyFrame", "zoomLabel.Title", "Zoom");
  SetMessage("ORXCamLensPropertyFrame", "previewSepLabel.Title", "Preview");
  SetMessage("ORXCamPositionPropertyFrame", "originSepLabel.Title", "Origin");
  SetMessage("ORXCamPositionPropertyFrame", "targetSepLabel.Title", "Target");
  SetMessage("ORXCamPositionPropertyFrame", "optionSepLabel.Title", "Option");
  SetMessage("ORXCamPositionPropertyFrame", "xOriginLabel.Title", "X");
  SetMessage("ORXCamPositionPropertyFrame", "yOriginLabel.Title", "Y");
  SetMessage("ORXCamPositionPropertyFrame", "zOriginLabel.Title", "Z");
  SetMessage("ORXCamPositionPropertyFrame", "xTargetLabel.Title", "X");
  SetMessage("ORXCamPositionPropertyFrame", "yTargetLabel.Title", "Y");
  SetMessage("ORXCamPositionPropertyFrame", "zTargetLabel.Title", "Z");
  SetMessage("ORXCamPositionPropertyFrame", "updateFromViewBut.Title", "Update from view");
  SetMessage("ORXCamLensPropertyEditor", "ModelTitle", "Lens");
  SetMessage("ORXCamPositionPropertyEditor", "PositionTitle", "Position");
  _resources.clear();
  // This key occurs in both catalogs and keeps two separate values, because entries are identified
  // by catalog and key together.
  SetResource("ORXCamLensPropertyEditor", "TabPage.Default.LongHelpId", "ORXCamLensPage");
  SetResource("ORXCamPositionPropertyEditor", "TabPage.Default.LongHelpId", "ORXCamPositionPage");
  _refusedFrameworks.clear();
  _editabilityStatus = S_OK;
  _lockStatus = S_OK;
  _hasApplicationFrame = true;
  _spActivated.reset();
  // The scene description is a separate singleton. Resetting it here lets one call put both back
  // to their starting state.
  ORXHostSceneDescription::Get().Reset();
}

// Services answered from the session.

ORXFrmContext* ORXFrmContext::GetContext() { return ORXHostSession::Get().GetContext(); }

bool ORXCamServices::IsCurrentCameraVMT() {
  ORXHostServices::Get().Enter("ORXCamServices::IsCurrentCameraVMT");
  return ORXHostSession::Get().IsCurrentCameraVMT();
}

// The unnamed integer has no influence on the lookup. The header stays owned by the session, and
// an unknown name gives null.
ORXCommandHeader* ORXCommandHeader::GetHeaderFromList(const ORXString& name, int) {
  return ORXHostSession::Get().FindHeader(name);
}

// The title starts from the member _name because the parameter has already been moved from. This
// relies on _name being declared before _title, since members are initialised in declaration
// order.
ORXCommandHeader::ORXCommandHeader(ORXString name, ORXString commandName)
    : _name(std::move(name)), _commandName(std::move(commandName)), _title(_name) {}

void ORXCommandHeader::SetIconName(const ORXString& icon, int) { _icon = icon; }
void ORXCommandHeader::SetTitle(const ORXUnicodeString& title) { _title = title; }
void ORXCommandHeader::SetResourceFile(const ORXString& file) { _resourceFile = file; }
