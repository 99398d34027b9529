/*
 * Does all its work in the constructor: it finds the current viewer's environment and the single
 * selected camera, then sets or clears the active camera. When a condition is not met the viewer
 * stays as it was, and the command still asks for its destruction.
 */
#include "ORXCamToggleActiveModeCmd.h"

#include "ORXCamSelection.h"
#include "ORXCameraModel/ORXICamInfinitEnvironment.h"
#include "ORXFrame/ORXFrame.h"
#include "ORXVisualization/ORXRbaUIServices.h"

ORXCamToggleActiveModeCmd::ORXCamToggleActiveModeCmd()
    : ORXImplements(nullptr, "ORXCamToggleActiveModeCmd", 1) {
  ORXSp<ORXICamInfinitEnvironment> spEnvironment =
      ORXQuery<ORXICamInfinitEnvironment>(ORXRbaUIServices::GetCurrentViewer());
  ORXFrmEditor* pEditor = ORXFrmEditor::GetCurrentEditor();
  ORXCSO* pCSO = pEditor ? pEditor->GetCSO() : nullptr;
  // Exactly one element must be selected; with several it would be unclear which camera to
  // activate. Elements are counted from 1.
  if (spEnvironment && pCSO && pCSO->GetSize() == 1) {
    if (ORXSp<ORXICamFeatCamera> spCamera =
            ORXCamSelection::DesignatedCamera(pCSO->GetElement(1))) {
      ORXSp<ORXICamFeatCamera> spActive;
      spEnvironment->GetActiveCamera(spActive);
      // A null camera clears the active one, which is how a second run on the same camera undoes
      // the first.
      spEnvironment->SetActiveCamera(spCamera->IsEqual(spActive.get()) ? nullptr : spCamera.get(),
                                     0);
    }
  }
  RequestDelayedDestruction();
}

ORXCamToggleActiveModeCmd::~ORXCamToggleActiveModeCmd() = default;

ORX_CAM_EXPORTED_OPERATIONS_OF(ORXCamToggleActiveModeCmd)
ORXBaseUnknown* ORXCamToggleActiveModeCmd::CreateItself() { return nullptr; }
