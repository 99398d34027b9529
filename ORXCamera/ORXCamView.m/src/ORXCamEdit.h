// Editing a camera (a double-click on it) looks through it: the camera becomes the active camera
// of the current viewer, or the viewer is brought to the camera's view.
#pragma once

#include "ORXCamModule.h"
#include "ORXFrame/ORXExtIEdit.h"

class ORXCamEdit : public ORXImplements<ORXCamEdit, ORXExtIEdit> {
public:
  static constexpr ORXClassInfo Info{"ORXCamEdit", 2, "ORXCameraFeat", ORXCamFramework};
  using MetaBase = ORXBaseUnknown;

  explicit ORXCamEdit(ORXBaseUnknown* pObject);

  // No command goes on editing in a panel: null.
  ORXCommand* Activate(ORXPathElement* pPath) override;

protected:
  ~ORXCamEdit() override;

private:
  // The camera is the one selected thing, and is selected below an ambience environment.
  bool IsSelectedInAmbience();
};
