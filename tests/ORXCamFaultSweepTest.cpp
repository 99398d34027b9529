// The fault sweep. Each public operation of each extension the module registers runs in a small
// document, first cleanly, then with the host throwing at its 1st, 2nd, ... call until the
// operation no longer reaches that call, then with each interface it asked of a host object
// withheld in turn, then with each current object absent in turn. Every run is one host request
// (ORXHostFrame::Call). After each: no camera modification and no viewpoint update group left
// open; once the document has ended, nothing left alive and no subscription or registration that
// outlived its subscriber or listener. A failure names the row, the fault and what was left.
// A new extension adds its operations as rows of the table; a new current object, as a row of
// the absences.
#include "ORXHostTest.h"

#include "ORXCameraModel/ORXICamEvents.h"
#include "ORXCameraModel/ORXICamPropertyEditorFactory.h"
#include "ORXCameraModel/ORXICamSettings.h"
#include "ORXCameraModel/ORXICamViewerServices.h"
#include "ORXCameraModel/ORXICamViewpointServices.h"
#include "ORXCameraModel/ORXICamWindow.h"
#include "ORXCameraModel/ORXICameraIconUpdateNotification.h"
#include "ORXFrame/ORXCommandSelector.h"
#include "ORXFrame/ORXIContextualMenu.h"
#include "ORXFrame/ORXIEdit.h"
#include "ORXFrame/ORXIRootProperties.h"
#include "ORXHost/ORXFrame/ORXHostApplication.h"
#include "ORXHost/ORXFrame/ORXHostPropertyDialog.h"
#include "ORXHost/ORXFrame/ORXHostSceneDescription.h"
#include "ORXHost/ORXFrame/ORXHostWindows.h"
#include "ORXHost/ORXManipulation/ORXHostCompass.h"
#include "ORXHost/ORXManipulation/ORXHostManipulation.h"
#include "ORXHost/ORXNavigation/ORXHostSpecTree.h"
#include "ORXHost/ORXServices/ORXHostServices.h"
#include "ORXHost/ORXServices/ORXHostSession.h"
#include "ORXHost/ORXTesting/ORXHostFaults.h"
#include "ORXHost/ORXUndo/ORXHostUndo.h"
#include "ORXHost/ORXVisualization/ORXHostVisProperties.h"
#include "ORXManipulation/ORX3DVisuHandle.h"
#include "ORXNavigation/ORXINavigElement.h"
#include "ORXNavigation/ORXINavigateObject.h"
#include "ORXProduct/ORXIPrdObject.h"
#include "ORXVisualization/ORXISelectShow.h"
#include "ORXVisualization/ORXIUSMWrapper.h"
#include "ORXVisualization/ORXIVisProperties.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <sstream>

namespace {

// Drives a table of host operations through repeated runs and turns what they leave behind into at
// most one report per row. Sweep makes two clean runs of a row; the second supplies the call
// count, call points and interface queries from which the throws and withheld interfaces are
// built. RunOnce builds a fresh ORXSweepStage, runs the set-up, arms one ORXSweepFault, runs the
// operation and fills an ORXSweepOutcome. ORXSweepReport merges equal problems and fails the test
// when its scope ends. The fault injector is shared by all runs, so each run must disarm it before
// checking and cleaning up.
ORXBaseUnknown* Object(ORXComponent* p) { return p; }

// One run's document: a box, Cam1 (perspective, in front of the box, looking at it, selected)
// and Cam2 (parallel, from the side), the main viewer looking at them from behind; and the host
// pieces a row asks for. Ends what it made, then the document.
class ORXSweepStage {
public:
  ORXSweepStage() {
    _scene.Product().AddBox({{-200, -200, -200}, {200, 200, 200}});
    // The viewer stands at y = -5000 and Cam1 at y = -1000, both outside the box, which ends at y
    // = -200. Their placements therefore differ, and a synchronisation has something to change.
    ORX3DViewpoint& viewpoint = _scene.Viewer().GetMain3DViewpoint();
    viewpoint.SetOrigin({0, -5000, 0});
    viewpoint.SetSightDirection({0, 1, 0}, {0, 0, 1});
    ORXCameraState first;
    first.name = "Cam1";
    first.origin = {0, -1000, 0};
    first.target = {0, 0, 0};
    first.selectState = 1;
    _pCam1 = _scene.AddCamera(first);
    ORXCameraState second;
    second.name = "Cam2";
    second.origin = {2000, 0, 0};
    second.target = {0, 0, 0};
    // The unit vector from (2000, 0, 0) towards (0, 0, 0), so the sight agrees with the origin and
    // the target given above.
    second.sight = {-1, 0, 0};
    second.projection = 1;
    _pCam2 = _scene.AddCamera(second);
    _scene.Select({_pCam1});
  }
  // The body runs before any member is destroyed, so the document is still whole while the dialog,
  // the compass and the tree go. End comes before the compass is released, because a row may
  // prepare handles and never let them go.
  ~ORXSweepStage() {
    _pDialog.reset();
    if (_spCompass) _spCompass->End();
    _spCompass.reset();
    _pTree.reset();
    _kept.clear();
  }
  ORXSweepStage(const ORXSweepStage&) = delete;
  ORXSweepStage& operator=(const ORXSweepStage&) = delete;

  ORXHostScene& Scene() { return _scene; }
  ORXHostCamera* Cam1() const { return _pCam1; }
  ORXHostCamera* Cam2() const { return _pCam2; }
  ORXViewer& Viewer() { return _scene.Viewer(); }
  ORXBaseUnknown* Container() { return Object(&_scene.Cameras()); }
  // The path (container, camera), or (container) alone, as a selection holds it.
  ORXSp<ORXPathElement> PathTo(ORXHostCamera* pCamera) {
    std::vector<ORXBaseUnknown*> objects{Container()};
    if (pCamera) objects.push_back(Object(pCamera));
    return ORXMake<ORXPathElement>(objects);
  }
  // Holds a reference until the stage ends, for an object that a step makes and that must outlive
  // the step.
  void Keep(ORXSp<ORXBaseUnknown> sp) { _kept.push_back(std::move(sp)); }

  // The host shows the object in the main viewer.
  void Show(ORXHostObject* pObject) { ORXHostFrame::Get().Show(&Viewer(), pObject); }
  // The host sends the object a change of its own.
  static void Modify(ORXHostCamera* pCamera) {
    // The smart pointer holds the notification until Dispatch has returned. The event goes
    // straight to the camera's own model events.
    ORXSp<ORXNotification> spModify =
        ORXMakeAs<ORXNotification, ORXModify>(Object(pCamera), ORXBaseUnknown::IID, 1);
    Ask<ORXIModelEvents>(pCamera)->Dispatch(spModify.get());
  }

  ORXHostSpecTree& Tree() {
    // Made on first use, so a row chooses where the tree is built: in its set-up, free of faults,
    // or in its operation, under them.
    if (!_pTree) _pTree = std::make_unique<ORXHostSpecTree>(&_scene.Cameras());
    return *_pTree;
  }

  // The property dialog, opened on the selection (Cam1) by the first call.
  ORXHostPropertyDialog& Dialog() {
    // The stage owns the dialog before Open runs. If a fault interrupts the opening, the dialog is
    // still destroyed with the stage, and a later call returns it without opening it again.
    if (!_pDialog) {
      _pDialog = std::make_unique<ORXHostPropertyDialog>();
      _pDialog->Open();
    }
    return *_pDialog;
  }

  ORXHostCompass& Compass() {
    if (!_spCompass) _spCompass = ORXMake<ORXHostCompass>();
    return *_spCompass;
  }
  // A compass move of Cam1 is prepared: its handles go to the compass.
  void PrepareHandles() {
    // The compass is passed as the configuration of the move. The handles made for the move end up
    // there, and Handle looks for them there.
    ORXBaseUnknown* pConfiguration = Object(&Compass());
    Ask<ORXISelectMove3D>(Cam1())->PrepareMove(pConfiguration);
  }
  // The compass lets the handles go and Cam1 releases its handle command.
  void ReleaseHandles() {
    Compass().End();
    Ask<ORXISelectMove3D>(Cam1())->ReleaseMove();
  }
  // A sub-handle of Cam1's "originHandle" or "targetHandle", or null.
  ORX3DVisuHandle* Handle(const char* point, const char* sub) {
    // Reads the member and not Compass(), so that looking for a handle never makes a compass. The
    // list must also be non-empty before front() is called.
    if (!_spCompass || _spCompass->GetCustomHandles().empty()) return nullptr;
    // The component of the first custom handle is the command that holds the points. The search
    // goes down two levels, for example "targetHandle" and then "planeTranslationHandle", and
    // gives null as soon as one level is missing.
    auto* pCommand =
        dynamic_cast<ORXCommand*>(_spCompass->GetCustomHandles().front()->GetComponent());
    ORXCommand* pPoint = pCommand ? pCommand->FindChild(point) : nullptr;
    return pPoint ? dynamic_cast<ORX3DVisuHandle*>(pPoint->FindChild(sub)) : nullptr;
  }
  bool Drag(const char* point, const char* sub) {
    // Every drag follows the same five points, from (400, 300) to (500, 320), so a run with a
    // fault repeats the gesture of the clean run up to the fault.
    static const std::vector<ORXMathPoint2Df> path = {
        {400, 300}, {420, 290}, {450, 280}, {470, 310}, {500, 320}};
    return ORXHostManipulation::Drag(Handle(point, sub), Viewer(), path);
  }

private:
  // Declared first and so destroyed last. The tree is built on this scene's camera container, and
  // the camera pointers below lead into the scene too.
  ORXHostScene _scene;
  // Plain pointers to cameras the scene made. An absence may use both of them right after the
  // set-up, so a set-up must leave both in place; only an operation may delete one.
  ORXHostCamera* _pCam1 = nullptr;
  ORXHostCamera* _pCam2 = nullptr;
  std::unique_ptr<ORXHostSpecTree> _pTree;
  std::unique_ptr<ORXHostPropertyDialog> _pDialog;
  ORXSp<ORXHostCompass> _spCompass;
  std::vector<ORXSp<ORXBaseUnknown>> _kept;
};

using Step = void (*)(ORXSweepStage&);

// An operation of an extension, as the host runs it, after a set-up made without faults.
struct ORXSweepRow {
  const char* name;    // "extension: operation"
  // EveryRegisteredClassHasARow splits this text at white space and compares whole names, so a
  // misspelt name leaves its class reported as having no row.
  const char* classes; // the module's registered classes it runs, separated by spaces
  // Both steps are plain function pointers, so a lambda in the table cannot capture anything. What
  // the set-up prepares for the operation has to live in the stage or in the host.
  Step setUp;
  Step operation;
};

void Nothing(ORXSweepStage&) {}

// A command made by name, as a menu makes it: it runs when made and gives itself up.
void RunCommand(const char* name) { static_cast<void>(ORXDictionary::Get().CreateCommand(name)); }

ORXSp<ORXICamViewerServices> ViewerServices(ORXSweepStage& s) {
  return Ask<ORXICamViewerServices>(s.Cam1());
}

// The main viewer differs from Cam1 in rendering settings too (its placement always does).
void ViewerDiffers(ORXSweepStage& s) { s.Scene().Environment().SetISO(400); }

ORXSp<ORXICamWindow> CameraWindow(ORXSweepStage& s) { return Ask<ORXICamWindow>(s.Cam1()); }
void OpenCameraWindow(ORXSweepStage& s) { CameraWindow(s)->OpenWindow(); }

// Serves as the set-up of the rows that need a camera already following the view. The row about
// the start of tracking sets the same state itself and leaves StartTracking to its operation,
// where the faults apply.
void StartTracking(ORXSweepStage& s) {
  s.Cam1()->State().moveUpdate = 1;
  Ask<ORXICamViewpointServices>(s.Cam1())->StartTracking();
}

// The property dialog's pages: the editor list, then each page's factory and editor.
constexpr const char* PropertyPages =
    "ORXCamRootProperties ORXCamLensPropertyEditorFactory ORXCamLensPropertyEditor "
    "ORXCamPositionPropertyEditorFactory ORXCamPositionPropertyEditor";

// Only the operation is counted and faulted. A row about a shown camera that changes therefore
// shows it in the set-up, so that each throw falls within the handling of the change and not
// within the first display.
const ORXSweepRow rows[] = {
    {"visualization: the host shows the selected camera", "ORXCam3DGeoVisu", Nothing,
     [](ORXSweepStage& s) { s.Show(s.Cam1()); }},
    {"visualization: the host shows an unselected camera", "ORXCam3DGeoVisu", Nothing,
     [](ORXSweepStage& s) { s.Show(s.Cam2()); }},
    {"visualization: a shown camera changes", "ORXCam3DGeoVisu",
     [](ORXSweepStage& s) { s.Show(s.Cam1()); },
     [](ORXSweepStage& s) { ORXSweepStage::Modify(s.Cam1()); }},
    {"visualization: a shown camera's show attribute changes", "ORXCam3DGeoVisu",
     [](ORXSweepStage& s) { s.Show(s.Cam1()); },
     [](ORXSweepStage& s) {
       ORXSp<ORXNotification> spShow =
           ORXMakeAs<ORXNotification, ORXModifyShowAttribut>(Object(s.Cam1()), ORXNoShowAttr, 1, 0);
       Ask<ORXIModelEvents>(s.Cam1())->Dispatch(spShow.get());
     }},
    {"visualization: the host lets the shown cameras go", "ORXCam3DGeoVisu",
     [](ORXSweepStage& s) {
       s.Show(s.Cam1());
       s.Show(s.Cam2());
     },
     [](ORXSweepStage&) { ORXHostFrame::Get().UnshowAll(); }},
    {"visualization: a shown camera is deleted", "ORXCam3DGeoVisu",
     [](ORXSweepStage& s) { s.Show(s.Cam1()); }, [](ORXSweepStage& s) { s.Cam1()->Delete(); }},
    {"container visualization: the host shows the cameras", "ORXCamCont3DGeoVisu ORXCam3DGeoVisu",
     Nothing, [](ORXSweepStage& s) { s.Scene().ShowCameras(); }},
    {"container visualization: the cameras are hidden",
     "ORXCamCont3DGeoVisu ORXCamContGraphicProperties ORXCam3DGeoVisu",
     [](ORXSweepStage& s) { s.Scene().ShowCameras(); },
     [](ORXSweepStage& s) {
       ORXHostVisProperties::HideShow(s.PathTo(nullptr).get(),
                                      ORXHostVisProperties::ShowMode::Hide);
     }},
    {"graphic properties: a shown camera is coloured", "ORXCamGraphicProperties ORXCam3DGeoVisu",
     [](ORXSweepStage& s) { s.Show(s.Cam1()); },
     [](ORXSweepStage& s) {
       ORXHostVisProperties::SetColor(s.PathTo(s.Cam1()).get(), 0, 255, 0, 0);
     }},
    {"graphic properties: what a camera and the container offer",
     "ORXCamGraphicProperties ORXCamContGraphicProperties", Nothing,
     [](ORXSweepStage& s) {
       // The answers are ignored here: the sweep looks at what the questions leave behind, not at
       // what is offered.
       for (int type : {0, 3, 7}) {
         ORXHostVisProperties::OffersProperty(s.PathTo(s.Cam1()).get(), type);
         ORXHostVisProperties::OffersProperty(s.PathTo(nullptr).get(), type);
       }
     }},
    {"graphic properties: a camera's show property read from the scene description",
     "ORXCamGraphicProperties ORXCam3DGeoVisu",
     [](ORXSweepStage& s) {
       ORXVisPropertiesValues values;
       values.SetShowAttr(ORXShowAttr);
       // Stored for type 7, the same type the operation reads and then writes back.
       ORXHostSceneDescription::Get().SetValues(Object(s.Cam1()), 7, values);
     },
     [](ORXSweepStage& s) {
       ORXVisPropertiesValues values;
       Ask<ORXIVisProperties>(s.Cam1())->GetPropertiesAtt(values, 7, 0, 0, 0);
       Ask<ORXIVisProperties>(s.Cam1())->SetPropertiesAtt(values, 7, 0, 0, 0);
     }},
    {"select-show: a shown camera is hidden", "ORXCamCameraSelectShow ORXCamGraphicProperties",
     [](ORXSweepStage& s) { s.Scene().ShowCameras(); },
     [](ORXSweepStage& s) {
       ORXHostVisProperties::HideShow(s.PathTo(s.Cam2()).get(),
                                      ORXHostVisProperties::ShowMode::Hide);
     }},
    {"select-show: the camera looked through is refused",
     "ORXCamCameraSelectShow ORXCamGraphicProperties",
     [](ORXSweepStage& s) { s.Scene().Environment().SetActiveCamera(s.Cam2()); },
     [](ORXSweepStage& s) {
       ORXHostVisProperties::HideShow(s.PathTo(s.Cam2()).get(),
                                      ORXHostVisProperties::ShowMode::Swap);
     }},
    {"navigation: the host builds the cameras' tree", "ORXCamContNavigation ORXCamNavigation",
     Nothing, [](ORXSweepStage& s) { s.Tree(); }},
    {"nodes: the host refreshes the tree, Cam2 looked through", "ORXCamContNavigModify ORXCamNode",
     [](ORXSweepStage& s) {
       // The tree is built while no camera has yet been made active by this row, so the refresh
       // meets a change that came after the nodes were made.
       s.Tree();
       s.Scene().Environment().SetActiveCamera(s.Cam2());
     },
     [](ORXSweepStage& s) { s.Tree().Refresh(); }},
    {"contextual menu: two right clicks on the selected camera", "ORXCamContextualMenu", Nothing,
     [](ORXSweepStage& s) {
       ORXSp<ORXIContextualMenu> spMenu = Ask<ORXIContextualMenu>(s.Cam1());
       ORXCmdContainer* pMenu = nullptr;
       // The same pointer goes into both calls, so the second click meets what the first one left
       // in it.
       spMenu->GetContextualMenu(pMenu);
       spMenu->GetContextualMenu(pMenu);
     }},
    {"contextual sub-menu: two right clicks on the selected camera", "ORXCamSubMenu", Nothing,
     [](ORXSweepStage& s) {
       ORXSp<ORXIContextualSubMenu> spMenu = Ask<ORXIContextualSubMenu>(s.Cam1());
       spMenu->GetContextualSubMenu();
       spMenu->GetContextualSubMenu();
     }},
    {"edit: a double-click brings the viewer to the camera", "ORXCamEdit ORXCamViewerServices",
     Nothing,
     [](ORXSweepStage& s) { Ask<ORXIEdit>(s.Cam1())->Activate(s.PathTo(s.Cam1()).get()); }},
    {"edit: a double-click in application 19 looks through the camera",
     "ORXCamEdit ORXCamToggleActiveModeCmd",
     [](ORXSweepStage&) { ORXHostServices::Get().SetCurrentApp(19); },
     [](ORXSweepStage& s) { Ask<ORXIEdit>(s.Cam1())->Activate(s.PathTo(s.Cam1()).get()); }},
    {"active-mode command: the selected camera becomes looked through", "ORXCamToggleActiveModeCmd",
     Nothing, [](ORXSweepStage&) { RunCommand("ORXCamToggleActiveModeCmd"); }},
    {"lock command: the selected cameras flip their lock", "ORXCamToggleLockedCmd",
     [](ORXSweepStage& s) {
       // Replaces the stage's selection of Cam1 alone. With two cameras, a fault can also fall
       // after the first has been handled and before the second.
       s.Scene().Select({s.Cam1(), s.Cam2()});
     },
     [](ORXSweepStage&) { RunCommand("ORXCamToggleLockedCmd"); }},
    {"scene-property wrapper: a named property read, one written", "ORXRscCamUSMWrapper",
     [](ORXSweepStage& s) {
       ORXHostSceneDescription::Get().SetNamedProperty(Object(s.Cam1()), "lens", "35mm");
     },
     [](ORXSweepStage& s) {
       ORXSp<ORXIUSMWrapper> spWrapper = Ask<ORXIUSMWrapper>(s.Cam1());
       ORXUSMProperty* pProperty = nullptr;
       spWrapper->GetProperty("lens", pProperty);
       // Takes over the pointer that GetProperty handed out, so it is released when the operation
       // ends. A reference kept here would be reported as a component left alive.
       ORXSp<ORXUSMProperty> spProperty = ORXSp<ORXUSMProperty>::Attach(pProperty);
       spWrapper->SetProperty("lens", spProperty.get());
     }},
    {"viewer services: the synchronisation status", "ORXCamViewerServices", ViewerDiffers,
     [](ORXSweepStage& s) { ViewerServices(s)->GetSynchronizationStatus(&s.Viewer()); }},
    {"viewer services: a viewer that differs is synchronised", "ORXCamViewerServices",
     ViewerDiffers, [](ORXSweepStage& s) { ViewerServices(s)->SynchronizeViewer(&s.Viewer()); }},
    {"viewer services: a manual focus applied", "ORXCamViewerServices", Nothing,
     [](ORXSweepStage& s) { ViewerServices(s)->ApplyFocusToViewer(&s.Viewer()); }},
    {"viewer services: a focus on a 2D point applied", "ORXCamViewerServices",
     [](ORXSweepStage& s) { s.Cam1()->State().focusMode = 1; },
     [](ORXSweepStage& s) { ViewerServices(s)->ApplyFocusToViewer(&s.Viewer()); }},
    {"viewer services: a focus on a 3D point applied", "ORXCamViewerServices",
     [](ORXSweepStage& s) { s.Cam1()->State().focusMode = 2; },
     [](ORXSweepStage& s) { ViewerServices(s)->ApplyFocusToViewer(&s.Viewer()); }},
    {"viewer services: the camera updated from the viewer", "ORXCamViewerServices", ViewerDiffers,
     [](ORXSweepStage& s) { ViewerServices(s)->UpdateCameraFromViewer(&s.Viewer()); }},
    {"viewer services: the camera applied to the viewer", "ORXCamViewerServices", ViewerDiffers,
     [](ORXSweepStage& s) { ViewerServices(s)->ApplyCameraToViewer(&s.Viewer()); }},
    {"viewer services: the rendering settings applied to the viewer", "ORXCamViewerServices",
     ViewerDiffers,
     [](ORXSweepStage& s) { ViewerServices(s)->ApplyRenderingSettingsToViewer(&s.Viewer()); }},
    {"viewpoint services: tracking starts", "ORXCamViewpointServices",
     [](ORXSweepStage& s) { s.Cam1()->State().moveUpdate = 1; },
     [](ORXSweepStage& s) { Ask<ORXICamViewpointServices>(s.Cam1())->StartTracking(); }},
    {"viewpoint services: an animation of the followed viewpoint ends", "ORXCamViewpointServices",
     StartTracking, [](ORXSweepStage& s) { s.Viewer().GetMain3DViewpoint().StopAnimation(); }},
    {"viewpoint services: tracking stops", "ORXCamViewpointServices", StartTracking,
     [](ORXSweepStage& s) { Ask<ORXICamViewpointServices>(s.Cam1())->StopTracking(); }},
    {"viewpoint services: the camera following the view is deleted", "ORXCamViewpointServices",
     StartTracking, [](ORXSweepStage& s) { s.Cam1()->Delete(); }},
    {"icon update notification: made through its registration", "ORXCameraIconUpdateNotification",
     Nothing,
     [](ORXSweepStage& s) {
       ORXSp<ORXHostObject> spObject = ORXMake<ORXHostObject>("ORXNull", "Listener");
       // The local pointer ends with this step. The stage keeps the object until the document is
       // taken down, so that it outlives the notification made from it.
       s.Keep(ORXSp<ORXBaseUnknown>(Object(spObject.get())));
       ORXSp<ORXICameraIconUpdateNotification> spUpdate =
           Ask<ORXICameraIconUpdateNotification>(spObject.get());
       spUpdate->GetObject();
       spUpdate->GetIconName();
     }},
    {"compass snap: the compass dropped near the selected camera's target", "ORXCam3DCompassSnap",
     Nothing,
     [](ORXSweepStage& s) {
       // The point is about 100 units from Cam1's target at (0, 0, 0) and about 900 from its
       // origin at (0, -1000, 0), so the target is clearly the nearer of the two.
       s.Compass().Snap(Object(s.PathTo(s.Cam1()).get()), {0, -100, 10});
     }},
    {"select-move: the compass moves the selected camera with its handles",
     "ORXCamSelectMove3D ORXCamHandle", Nothing,
     [](ORXSweepStage& s) {
       // The rotation is centred on Cam1's starting origin, (0, -1000, 0). The moves below are a
       // translation alone, this turn alone and a product of both, so each kind of change passes
       // through the handles.
       const ORXMathTransformation turn =
           ORXMathTransformation::Rotation({0, -1000, 0}, ORXMathK, 0.2);
       s.Compass().Move(Object(s.Cam1()), {ORXMathTransformation::Translation({10, 0, 0}), turn,
                                           ORXMathTransformation::Translation({30, 0, 50}) * turn});
     }},
    {"camera handles: made for a compass move", "ORXCamSelectMove3D ORXCamHandle", Nothing,
     [](ORXSweepStage& s) { s.PrepareHandles(); }},
    {"camera handles: the target dragged in its plane", "ORXCamHandle",
     [](ORXSweepStage& s) { s.PrepareHandles(); },
     [](ORXSweepStage& s) { s.Drag("targetHandle", "planeTranslationHandle"); }},
    {"camera handles: the origin dragged along its axis", "ORXCamHandle",
     [](ORXSweepStage& s) { s.PrepareHandles(); },
     [](ORXSweepStage& s) { s.Drag("originHandle", "axisTranslationHandle"); }},
    {"camera handles: the target turned about the origin", "ORXCamHandle",
     [](ORXSweepStage& s) { s.PrepareHandles(); },
     [](ORXSweepStage& s) { s.Drag("targetHandle", "pointRotationHandle"); }},
    {"camera handles: the camera announced as moved", "ORXCamHandle",
     [](ORXSweepStage& s) {
       s.PrepareHandles();
       // Moved after the handles were made, from y = -1000 to y = -2000, so the announcement finds
       // handles that still stand for the old place.
       s.Cam1()->SetOrigin({0, -2000, 0});
     },
     [](ORXSweepStage& s) {
       // The manager can be null: the absence "no layout events" removes it between the set-up and
       // this step. The row then has nothing to announce, and the run still checks what is left.
       if (ORXCallbackManager* pManager = s.Scene().Layout().GetCallbackManager())
         pManager->DispatchCallbacks(ORXCamEvents::CAMERA_MOVED, nullptr, Object(s.Cam1()));
     }},
    {"camera handles: a drag undone", "ORXCamHandle",
     [](ORXSweepStage& s) {
       s.PrepareHandles();
       // Gives the undo in the operation a finished drag to take back.
       s.Drag("targetHandle", "planeTranslationHandle");
     },
     [](ORXSweepStage&) { ORXHostUndo::Get().Undo(); }},
    {"camera handles: let go after the move", "ORXCamHandle",
     [](ORXSweepStage& s) { s.PrepareHandles(); }, [](ORXSweepStage& s) { s.ReleaseHandles(); }},
    {"root properties: the editor list of a camera", "ORXCamRootProperties", Nothing,
     [](ORXSweepStage& s) {
       static_cast<void>(Ask<ORXIRootProperties>(s.Cam1())->GetEditorList());
     }},
    {"property dialog: opened on Cam1", PropertyPages, Nothing,
     [](ORXSweepStage& s) { s.Dialog(); }},
    {"property dialog: OK", PropertyPages, [](ORXSweepStage& s) { s.Dialog(); },
     [](ORXSweepStage& s) { s.Dialog().Ok(); }},
    {"property dialog: Apply", PropertyPages, [](ORXSweepStage& s) { s.Dialog(); },
     [](ORXSweepStage& s) { s.Dialog().Apply(); }},
    {"property dialog: Cancel", PropertyPages, [](ORXSweepStage& s) { s.Dialog(); },
     [](ORXSweepStage& s) { s.Dialog().Cancel(); }},
    {"camera window: opened", "ORXCamWindowCamera", Nothing,
     [](ORXSweepStage& s) { CameraWindow(s)->OpenWindow(); }},
    {"camera window: the camera announced as moved", "ORXCamWindowCamera", OpenCameraWindow,
     [](ORXSweepStage& s) {
       // The same guard as in the camera handles' row, for runs in which the layout has lost its
       // callback manager.
       if (ORXCallbackManager* pManager = s.Scene().Layout().GetCallbackManager())
         pManager->DispatchCallbacks(ORXCamEvents::CAMERA_MOVED, nullptr, Object(s.Cam1()));
     }},
    {"camera window: the user navigates in it", "ORXCamWindowCamera", OpenCameraWindow,
     [](ORXSweepStage&) {
       // The windows are taken from the host's list and not from the camera, as a user would find
       // them. A window without a viewer is passed over.
       for (ORXFrmAuxWindow* pWindow : ORXHostWindows::Get().GetWindows())
         if (ORXViewer* pViewer = pWindow->GetViewer()) ORXHostWindows::Orbit(*pViewer, 30);
     }},
    {"camera window: the camera renamed", "ORXCamWindowCamera", OpenCameraWindow,
     [](ORXSweepStage& s) { s.Cam1()->Rename("Front"); }},
    {"camera window: the user deletes it", "ORXCamWindowCamera", OpenCameraWindow,
     [](ORXSweepStage&) {
       for (ORXFrmAuxWindow* pWindow : ORXHostWindows::Get().GetWindows())
         ORXHostWindows::Get().DeleteWindow(*pWindow);
     }},
    {"camera window: closed", "ORXCamWindowCamera", OpenCameraWindow,
     [](ORXSweepStage& s) { CameraWindow(s)->CloseWindow(); }},
    {"camera window: the camera deleted while it is open", "ORXCamWindowCamera", OpenCameraWindow,
     [](ORXSweepStage& s) { s.Cam1()->Delete(); }},
};

// A current object made absent after the set-up.
struct ORXSweepAbsence {
  const char* name;
  // Runs between the set-up and the operation: the set-up still finds the object, and only the
  // operation has to do without it.
  Step apply;
};

// Every absence is tried with every row, whether or not the row's operation asks for that object.
// A new entry therefore adds one run per row to each sweep.
const ORXSweepAbsence absences[] = {
    {"no current layout", [](ORXSweepStage&) { ORXHostFrame::Get().SetCurrentLayout(nullptr); }},
    {"no current window", [](ORXSweepStage& s) { s.Scene().Layout().SetCurrentWindow(nullptr); }},
    {"no viewer in the current window",
     [](ORXSweepStage& s) { s.Scene().Window().SetViewer(nullptr); }},
    {"no rendering environment", [](ORXSweepStage& s) { s.Viewer().SetEnvironment(nullptr); }},
    {"no current editor", [](ORXSweepStage&) { ORXHostFrame::Get().SetCurrentEditor(nullptr); }},
    {"no current selection", [](ORXSweepStage& s) { s.Scene().Editor().SetCSO(nullptr); }},
    {"no interactive-object set", [](ORXSweepStage& s) { s.Scene().Editor().SetISO(nullptr); }},
    {"no main application",
     [](ORXSweepStage&) { ORXHostApplication::Get().RemoveMainApplication(); }},
    {"no frame context", [](ORXSweepStage&) { ORXHostSession::Get().RemoveContext(); }},
    {"no UI-active product",
     [](ORXSweepStage&) { ORXHostSession::Get().SetUIActiveProduct(nullptr); }},
    {"no layout events", [](ORXSweepStage& s) { s.Scene().Layout().SetCallbackManager(nullptr); }},
    {"no object events on the cameras",
     [](ORXSweepStage& s) {
       // Both cameras lose their manager, because some rows work on Cam2 or on the two together.
       s.Cam1()->SetCallbackManager(nullptr);
       s.Cam2()->SetCallbackManager(nullptr);
     }},
};

// What a run injects: nothing, a throw at a call, a withheld interface or an absent object.
struct ORXSweepFault {
  // Calls are numbered from 1, so 0 means that no call throws.
  long throwAt = 0;
  std::optional<ORXHostFaults::Query> withheld;
  // Points into the constant table above, which outlives every run. Null means that nothing is
  // absent.
  const ORXSweepAbsence* pAbsence = nullptr;

  // Each of these makers sets at most one member, so a run carries a single fault and a problem
  // can be traced to it.
  static ORXSweepFault None() { return {}; }
  static ORXSweepFault ThrowAt(long k) { return {k, std::nullopt, nullptr}; }
  static ORXSweepFault Withhold(const ORXHostFaults::Query& query) { return {0, query, nullptr}; }
  static ORXSweepFault Absent(const ORXSweepAbsence& absence) {
    return {0, std::nullopt, &absence};
  }
};

struct ORXSweepOutcome {
  // The host calls made by the operation alone; those of the set-up and of the checks are not in
  // it.
  long calls = 0;
  // Whether the armed throw was reached. A false value under ThrowAt tells Sweep that it has gone
  // past the operation's last call.
  bool thrown = false;
  std::vector<std::string> points;           // listed in a clean run
  std::vector<ORXHostFaults::Query> queries; // recorded in a clean run
  std::vector<std::string> problems;         // what the run left
};

// The interfaces of host-interfaces, declared so that the host names each one a report shows.
template <class... Interfaces> void DeclareInterfaces() { (ORXMetaOf<Interfaces>(), ...); }
// The template expands the list with a fold over the comma operator, so the meta object of each
// interface is asked for once and the results are dropped.
void DeclareHostInterfaces() {
  DeclareInterfaces<
      ORXI3DCamera, ORXI3DCompassSnap, ORXI3DCustomHandle, ORXI3DCustomHandleManager, ORXI3DGeoVisu,
      ORXI3DMoveConfiguration, ORXICamAutoExposureSettings, ORXICamBloomSettings, ORXICamFeatCamera,
      ORXICamInfinitEnvironment, ORXICamMoveUpdate, ORXICamServices, ORXICamStateSelect,
      ORXICamToneMappingSettings, ORXICamViewerServices, ORXICamViewpointServices, ORXICamWindow,
      ORXICamera, ORXICameraIconUpdateNotification, ORXICamLensPropertyEditorFactory,
      ORXICamPositionPropertyEditorFactory, ORXIEditorFactory, ORXIEditProperties, ORXIHelp,
      ORXIContainer, ORXIContextualMenu, ORXIContextualSubMenu, ORXIEdit, ORXIFeatCamera,
      ORXIGraphNode, ORXIModelEvents, ORXIMovable, ORXINavigElement, ORXINavigModify,
      ORXINavigateObject, ORXIRootProperties, ORXIPrdObject, ORXIPrdOccurrence, ORXISearchObject,
      ORXISelectMove3D, ORXISelectShow, ORXISpecEvents, ORXIUSMWrapper, ORXIVisProperties>();
}

ORXSweepOutcome RunOnce(const ORXSweepRow& row, const ORXSweepFault& fault, bool clean = false) {
  ORXHostFaults& faults = ORXHostFaults::Get();
  ORXSweepOutcome outcome;
  // Both counts are taken before the stage exists and compared as differences at the end. Objects
  // that were already alive, such as those made once per process, are then not blamed on this run.
  const long components = ORXLiveComponentCount();
  const long reps = ORXRep::LiveCount();
  ORXHostRecorder::Get().Clear();
  // The list belongs to the shared injector and could still hold entries of an earlier run.
  faults.ClearLeftBehind();
  {
    // The inner block bounds the document's life. Open modifications and update groups have to be
    // read while it exists, live objects and subscriptions only after it has gone.
    ORXSweepStage stage;
    // Reported as a problem, because an operation on a half-made stage would not test what the
    // row's name says. The run goes on all the same, so its clean-up is checked too.
    if (!ORXHostFrame::Get().Call([&] { row.setUp(stage); }))
      outcome.problems.push_back("the set-up was aborted");
    if (fault.pAbsence) fault.pAbsence->apply(stage);
    // Armed only now, so the set-up can still get every interface it asks for.
    if (fault.withheld) faults.Withhold(*fault.withheld);
    // The queries are needed from clean runs only: Sweep makes one run for each of them, with that
    // interface withheld.
    if (clean) faults.StartRecording();
    // A clean run passes 0 here, which counts without throwing. The second argument asks for the
    // list of call points, which is read back below only for such a run.
    faults.StartCounting(fault.throwAt, clean);
    // The result is not used: with a fault injected, an aborted request is an ordinary outcome.
    // What counts is the state it leaves.
    ORXHostFrame::Get().Call([&] { row.operation(stage); });
    // Stopped before the checks below, which call the host themselves and would otherwise add to
    // the number.
    outcome.calls = faults.StopCounting();
    outcome.thrown = faults.HasThrown();
    if (clean) {
      outcome.points = faults.GetPoints();
      outcome.queries = faults.StopRecording();
    }
    // Must come before the checks and before the stage ends. An interface still withheld would
    // also be refused to them, and their failures would look like the operation's.
    faults.Disarm();
    // Goes through the scene's own list and not through Cam1 and Cam2, since the operation may
    // have deleted a camera.
    for (const ORXSp<ORXHostCamera>& spCamera : stage.Scene().CameraList())
      if (const int depth = spCamera->GetModificationDepth())
        outcome.problems.push_back(spCamera->GetObjectName() + ": " + std::to_string(depth) +
                                   " modification(s) left open");
    ORXViewer& viewer = stage.Viewer();
    // The depth is 0 when each group that was begun has been ended. Two begun and one ended leave
    // 1, reported as "3D viewpoint: 1 update group(s) left open".
    if (const int depth = viewer.GetMain3DViewpoint().GetUpdateDepth())
      outcome.problems.push_back("3D viewpoint: " + std::to_string(depth) +
                                 " update group(s) left open");
    if (const int depth = viewer.GetMain2DViewpoint().GetUpdateDepth())
      outcome.problems.push_back("2D viewpoint: " + std::to_string(depth) +
                                 " update group(s) left open");
  }
  // Placed after the end of the stage and before the counts, so that what the frame holds from
  // this run is not taken for something the operation left.
  ORXHostFrame::Get().Reset();
  // Any difference is a problem, in either direction. With 40 components before, 42 afterwards
  // give "2 component(s) left alive", and 39 give "-1 component(s) left alive".
  if (const long left = ORXLiveComponentCount() - components)
    outcome.problems.push_back(std::to_string(left) + " component(s) left alive");
  if (const long left = ORXRep::LiveCount() - reps)
    outcome.problems.push_back(std::to_string(left) + " rep(s) left alive");
  for (const std::string& what : faults.GetLeftBehind())
    outcome.problems.push_back(what);
  return outcome;
}

// What the runs of one row left: each problem once, with the first fault that caused it and the
// number of runs that met it.
class ORXSweepReport {
public:
  // Keeps the pointer without copying the text, which is enough because row names are literals in
  // the constant table.
  explicit ORXSweepReport(const char* row) : _row(row) {}
  void Add(const std::string& fault, const ORXSweepOutcome& outcome) {
    for (const std::string& problem : outcome.problems) {
      // Problems are matched by their full text, so a message must not carry details that change
      // from run to run. The same leak after throws at calls 3, 4 and 7 becomes one entry that
      // names the throw at call 3 and counts 3 runs.
      auto it = std::find_if(_entries.begin(), _entries.end(),
                             [&](const Entry& e) { return e.problem == problem; });
      // A new entry starts at 0 because the increment below counts this run too. The iterator is
      // taken from insert, since growing the vector invalidates the old one.
      if (it == _entries.end()) it = _entries.insert(_entries.end(), {problem, fault, 0});
      ++it->runs;
    }
  }
  // Reports when the row's turn in Sweep ends, whichever way it ends. The failure is not fatal, so
  // the following rows are still swept.
  ~ORXSweepReport() {
    if (_entries.empty()) return;
    std::ostringstream message;
    message << _row << ":";
    for (const Entry& e : _entries)
      message << "\n  " << e.problem << "\n    after " << e.fault << " (" << e.runs
              << (e.runs == 1 ? " run)" : " runs)");
    ADD_FAILURE() << message.str();
  }
  // A copy would report the same entries a second time from its own destructor.
  ORXSweepReport(const ORXSweepReport&) = delete;
  ORXSweepReport& operator=(const ORXSweepReport&) = delete;

private:
  struct Entry {
    std::string problem;
    std::string fault;
    int runs;
  };
  const char* _row;
  std::vector<Entry> _entries;
};

class ORXCamFaultSweepTest : public ORXHostTest {
protected:
  // Every row, cleanly and under every fault.
  static void Sweep() {
    for (const ORXSweepRow& row : rows) {
      // Lives for one turn of the loop, so a row's findings are printed before the next row
      // starts.
      ORXSweepReport report(row.name);
      // The first run settles what the module makes once per process; the second is the reference.
      report.Add("a first clean run", RunOnce(row, ORXSweepFault::None(), true));
      const ORXSweepOutcome clean = RunOnce(row, ORXSweepFault::None(), true);
      report.Add("a clean run", clean);
      // Without a host call the loop below would stop at k = 1 with nothing thrown, and the row
      // would pass without having tested a throw.
      EXPECT_GT(clean.calls, 0) << row.name << ": the operation makes no host call";

      // Ends at the first run whose throw is not reached. If the operation makes 12 calls in every
      // run, k = 1 to 12 throw and k = 13 ends the loop; that last run met no fault, so it is not
      // added to the report.
      for (long k = 1;; ++k) {
        const ORXSweepOutcome outcome = RunOnce(row, ORXSweepFault::ThrowAt(k));
        if (!outcome.thrown) break;
        // The points are indexed from 0 and k counts from 1. A faulted run may take another path
        // and make more calls than the clean one, and those have no point to name.
        const std::string point =
            k <= static_cast<long>(clean.points.size()) ? clean.points[k - 1] : "a later call";
        report.Add("a throw at call " + std::to_string(k) + " of " + std::to_string(clean.calls) +
                       ", " + point,
                   outcome);
        // Keeps the sweep finite when each throw leads to further calls, as a retry would. With 12
        // clean calls the limit is 10 * 12 + 100 = 220, so the run at k = 221 is the last. The
        // added 100 leaves room for operations with few calls.
        if (k > 10 * clean.calls + 100) {
          ADD_FAILURE() << row.name << ": the operation keeps reaching new calls";
          break;
        }
      }
      // The list comes from the reference run, so an interface that only a faulted run asks for is
      // not withheld.
      for (const ORXHostFaults::Query& query : clean.queries)
        report.Add(query.object + " withholding " + ORXInterfaceName(query.iid),
                   RunOnce(row, ORXSweepFault::Withhold(query)));
      for (const ORXSweepAbsence& absence : absences)
        report.Add(absence.name, RunOnce(row, ORXSweepFault::Absent(absence)));
    }
  }

  void SetUp() override {
    ORXHostTest::SetUp();
    // Each run makes its own document.
    EndScene();
    DeclareHostInterfaces();
    // Begins before the first run, so that each subscription a run makes is seen from its start.
    ORXHostFaults::Get().StartTracking();
  }
  void TearDown() override {
    // Undoes the set-up in reverse: tracking stops before the base fixture takes down its own
    // part.
    ORXHostFaults::Get().StopTracking();
    ORXHostTest::TearDown();
  }
};

TEST_F(ORXCamFaultSweepTest, NoFaultOfTheHostLeavesAnythingBehind) {
  ORX_REQUIRE_NO_ACTIVE_CAMERA_UNSET();
  Sweep();
}

// The same where a camera may not become the active camera (edit and menu take other roads).
TEST_F(ORXCamFaultSweepTest, NoActiveCameraSetNoFaultOfTheHostLeavesAnythingBehind) {
  ORX_REQUIRE_NO_ACTIVE_CAMERA_SET();
  Sweep();
}

// A class the module registers (a row of ORXCamRegistry.def) without a row here would go unswept.
TEST_F(ORXCamFaultSweepTest, EveryRegisteredClassHasARow) {
  // Commands and extensions are registered in separate lists, so the two are joined before the
  // check.
  std::vector<std::string> registered = ORXDictionary::Get().CommandNames();
  // The dictionary also answers for other modules. Only the rows of ORXCamView are this sweep's
  // concern.
  for (const ORXDictionaryRow& row : ORXDictionary::Get().GetRows())
    if (row.module == "ORXCamView") registered.push_back(row.pImplMeta->className);
  // With an empty list the loop below would check nothing and the test would pass.
  ASSERT_FALSE(registered.empty());
  for (const std::string& name : registered) {
    const bool swept = std::any_of(std::begin(rows), std::end(rows), [&](const ORXSweepRow& row) {
      // Split into words, because a search for part of the text would accept too much:
      // "ORXCamLensPropertyEditor" is also the beginning of "ORXCamLensPropertyEditorFactory", so
      // the factory alone would seem to cover both.
      std::istringstream classes(row.classes);
      for (std::string c; classes >> c;)
        if (c == name) return true;
      return false;
    });
    EXPECT_TRUE(swept) << name << " has no row in the sweep";
  }
}

} // namespace
