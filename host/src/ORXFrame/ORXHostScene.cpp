/*
 * Sets up a complete small session: a product, a camera container, and a window whose viewer and
 * editor are made current in the host frame. Cameras added here go into the container, and can
 * then be selected in the editor or shown in the viewer. The destructor undoes this in order,
 * since the objects refer to one another and to the shared host state.
 */
#include "ORXHost/ORXFrame/ORXHostScene.h"
#include "ORXHost/ORXServices/ORXHostSession.h"

ORXHostScene::ORXHostScene()
    : _spProduct(ORXMake<ORXHostProduct>("Product")),
      _spCameras(ORXMake<ORXHostContainer>("ORXCameraContainer", "Cameras")),
      _spLayout(ORXMake<ORXFrmLayout>()), _spWindow(ORXMake<ORXFrmWindow>("Main window")),
      _spViewer(ORXMake<ORX3DViewer>()), _spEnvironment(ORXMake<ORXHostEnvironment>()),
      _spEditor(ORXMake<ORXFrmEditor>()) {
  _spViewer->SetEnvironment(_spEnvironment.get());
  _spEnvironment->ShowIn(_spViewer.get());
  // The picker holds a plain pointer to the product, so the destructor removes it from the viewer
  // before the scene's members are released.
  _spViewer->SetPicker([pProduct = _spProduct.get()](const ORXMathPoint& start,
                                                     const ORXMathDirection& direction,
                                                     double& distance) {
    return pProduct->Intersect(start, direction, distance);
  });
  _spWindow->SetViewer(_spViewer.get());
  _spWindow->SetEditor(_spEditor.get());
  _spLayout->AddWindow(_spWindow.get());
  ORXHostFrame::Get().SetCurrentLayout(_spLayout.get());
  ORXHostFrame::Get().SetCurrentEditor(_spEditor.get());
  // The document is the product the user works in.
  ORXHostSession::Get().MakeUIActive(_spCameras.get());
}

ORXHostScene::~ORXHostScene() {
  ORXHostFrame& frame = ORXHostFrame::Get();
  // The frame takes down what it recorded while viewer and cameras still exist; the loop after it
  // handles reps added to the viewer by other means.
  frame.UnshowAll();
  // Walks a copy, because RemoveRep changes the viewer's list.
  for (ORXRep* pRep : std::vector<ORXRep*>(_spViewer->GetReps())) {
    _spViewer->RemoveRep(pRep);
    pRep->Destroy();
  }
  _spEditor->GetCSO() ? _spEditor->GetCSO()->Empty() : void();
  _spEditor->GetISO() ? _spEditor->GetISO()->Empty() : void();
  _spEnvironment->ShowIn(nullptr);
  _spEnvironment->SetActiveCamera(nullptr, 0);
  _spCameras->DeleteAll();
  _spProduct->Delete();
  _cameras.clear();
  frame.Reset();
  _spWindow->SetViewer(nullptr);
  _spWindow->SetEditor(nullptr);
  _spViewer->SetEnvironment(nullptr);
  _spViewer->SetPicker(nullptr);
}

ORXHostCamera* ORXHostScene::AddCamera(const ORXCameraState& state) {
  ORXSp<ORXHostCamera> spCamera = ORXMake<ORXHostCamera>(state);
  _spCameras->AddMember(spCamera.get());
  // The scene keeps its own reference besides the container's membership, for FindCamera; the
  // pointer returned is borrowed.
  _cameras.push_back(spCamera);
  return spCamera.get();
}

ORXHostCamera* ORXHostScene::FindCamera(std::string_view name) const {
  for (const ORXSp<ORXHostCamera>& sp : _cameras)
    if (sp->GetObjectName() == name) return sp.get();
  return nullptr;
}

// Replaces the selection. An empty list just clears it.
void ORXHostScene::Select(const std::vector<ORXHostCamera*>& cameras) {
  ORXCSO* pCSO = _spEditor->GetCSO();
  if (!pCSO) return;
  pCSO->Empty();
  for (ORXHostCamera* pCamera : cameras) {
    // Each camera is selected as a path from container to camera, so its leaf, which the property
    // dialog edits, is the camera.
    ORXSp<ORXPathElement> spPath = ORXMake<ORXPathElement>(std::vector<ORXBaseUnknown*>{
        static_cast<ORXComponent*>(_spCameras.get()), static_cast<ORXComponent*>(pCamera)});
    pCSO->AddElement(static_cast<ORXComponent*>(spPath.get()));
  }
}

ORXRep* ORXHostScene::ShowCameras() {
  return ORXHostFrame::Get().Show(_spViewer.get(), _spCameras.get());
}
