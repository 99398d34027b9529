/*
 * Walks the current selection inside the constructor and inverts the lock of the camera each path
 * designates. Each camera flips on its own, so a mixed selection stays mixed: locked and unlocked
 * become unlocked and locked.
 */
#include "ORXCamToggleLockedCmd.h"

#include "ORXCamSelection.h"
#include "ORXFrame/ORXFrame.h"

ORXCamToggleLockedCmd::ORXCamToggleLockedCmd()
    : ORXImplements(nullptr, "ORXCamToggleLockedCmd", 1) {
  ORXFrmEditor* pEditor = ORXFrmEditor::GetCurrentEditor();
  if (ORXCSO* pCSO = pEditor ? pEditor->GetCSO() : nullptr) {
    // The walk restarts from the first element. A null from NextElement also ends it, while a path
    // without a camera is only skipped.
    pCSO->InitElementList();
    // The walk ends at the first element that is not a path element.
    for (ORXBaseUnknown* pElement = pCSO->NextElement(); ORXCamSelection::IsPathElement(pElement);
         pElement = pCSO->NextElement())
      if (ORXSp<ORXICamFeatCamera> spCamera = ORXCamSelection::DesignatedCamera(pElement))
        spCamera->SetLocked(spCamera->IsLocked() == 0 ? 1 : 0);
  }
  // Requested even without an editor or a selection, so the command does not linger.
  RequestDelayedDestruction();
}

ORXCamToggleLockedCmd::~ORXCamToggleLockedCmd() = default;

ORX_CAM_EXPORTED_OPERATIONS_OF(ORXCamToggleLockedCmd)
ORXBaseUnknown* ORXCamToggleLockedCmd::CreateItself() { return nullptr; }
