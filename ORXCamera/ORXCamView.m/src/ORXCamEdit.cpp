/*
 * Brings the current window's viewer to the edited camera in one of three ways and returns null in
 * every case. Where the active mode is allowed, a toggle command makes the camera active in one
 * particular application, and elsewhere the camera's viewer services synchronize the viewer. Where
 * it is not allowed, the camera is applied to the viewer directly.
 */
#include "ORXCamEdit.h"

#include "ORXCamActiveMode.h"
#include "ORXCamSelection.h"
#include "ORXCamToggleActiveModeCmd.h"
#include "ORXCameraModel/ORXICamInfinitEnvironment.h"
#include "ORXCameraModel/ORXICamViewerServices.h"
#include "ORXFrame/ORXApplicationUtils.h"
#include "ORXFrame/ORXCamViewsToolsPanels.h"
#include "ORXFrame/ORXFrame.h"

#include <new>

namespace {

constexpr const char* SourceFile = "ORXCamera/ORXCamView.m/src/ORXCamEdit";
// The application in which editing a camera makes it the viewer's active camera.
constexpr int ActiveCameraApplication = 19;
constexpr const char* AmbienceEnvironment = "PCCMemAmbienceEnvironment";

} // namespace

ORXCamEdit::ORXCamEdit(ORXBaseUnknown* pObject) : ORXImplements(pObject) {}

ORXCamEdit::~ORXCamEdit() = default;

bool ORXCamEdit::IsSelectedInAmbience() {
  ORXFrmEditor* pEditor = ORXFrmEditor::GetCurrentEditor();
  ORXCSO* pCSO = pEditor ? pEditor->GetCSO() : nullptr;
  if (!pCSO || pCSO->GetSize() != 1) return false;
  ORXBaseUnknown* pElement = pCSO->GetElement(1);
  ORXPathElement* pPath = ORXCamSelection::PathElementOf(pElement);
  if (!pPath) return false;
  // The walk goes from the leaf upwards, and the first step yields the leaf itself: for a path of
  // environment then camera, the first call gives the camera and the second the environment. The
  // order of the two calls therefore matters.
  pPath->InitToLeafElement();
  if (!ORXOmxAreCOMEqual(pPath->NextFatherElement(), static_cast<ORXComponent*>(this)))
    return false;
  ORXBaseUnknown* pFather = pPath->NextFatherElement();
  return pFather && pFather->IsAKindOf(AmbienceEnvironment);
}

ORXCommand* ORXCamEdit::Activate(ORXPathElement*) {
  ORXFrmLayout* pCurrentLayout = ORXFrmLayout::GetCurrentLayout();
  if (!pCurrentLayout) {
    ORXCamFatal("pCurrentLayout", SourceFile);
    return nullptr;
  }
  ORXFrmWindow* pWindow = pCurrentLayout->GetCurrentWindow();
  if (!pWindow) {
    ORXCamFatal("pWindow", SourceFile);
    return nullptr;
  }
  ORXViewer* pViewer = pWindow->GetViewer();
  if (!pViewer) {
    ORXCamFatal("pViewer", SourceFile);
    return nullptr;
  }
  ORXComponent* pSelf = this;
  // Required before a way is chosen although only the last one uses it, so an object that is no
  // ORXICamera stops here in all three.
  ORXSp<ORXICamera> spCamera = ORXQuery<ORXICamera>(pSelf);
  if (!spCamera) {
    ORXCamFatal("spCamera", SourceFile);
    return nullptr;
  }

  const bool inAmbience = IsSelectedInAmbience();
  ORXSp<ORXICamInfinitEnvironment> spEnvironment = ORXQuery<ORXICamInfinitEnvironment>(pViewer);
  const bool activeModeAllowed = ORXCamActiveMode::IsAllowed();
  // A camera selected below an ambience environment, or a viewer without an infinite environment,
  // is not toggled but falls through to the synchronization.
  if (activeModeAllowed && !inAmbience && spEnvironment &&
      ORXApplicationUtils::IsCurrentApp(ActiveCameraApplication)) {
    // The command toggles when it is made and hands itself to the host's delayed destruction.
    static_cast<void>(new (std::nothrow) ORXCamToggleActiveModeCmd());
    return nullptr;
  }
  if (activeModeAllowed) {
    ORXSp<ORXICamViewerServices> spCamViewerServices = ORXQuery<ORXICamViewerServices>(pSelf);
    if (!spCamViewerServices) {
      ORXCamFatal("spCamViewerServices", SourceFile);
      return nullptr;
    }
    spCamViewerServices->SynchronizeViewer(pViewer);
    return nullptr;
  }
  ORXCamViewsToolsPanels::ApplyCameraToViewer(spCamera.get(), pViewer);
  return nullptr;
}
