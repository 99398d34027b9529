// A camera in the model tree: its node shows the camera's name and has no children.
#pragma once

#include "ORXCamModule.h"
#include "ORXNavigation/ORXINavigateObject.h"
#include "ORXObjectModeler/ORXComponent.h"

class ORXCamNavigation : public ORXImplements<ORXCamNavigation, ORXComponent, ORXINavigateObject> {
public:
  static constexpr ORXClassInfo Info{"ORXCamNavigation", 4, "ORXCameraFeat", ORXCamFramework};
  using MetaBase = ORXINavigateObject;

  explicit ORXCamNavigation(ORXBaseUnknown* pObject) : ORXImplements(pObject) {}

  ORXListValORXUnicodeString* GetNodeTexts() override;
  ORXListValORXBaseUnknown_var* GetChildObjects() override { return nullptr; }

protected:
  ~ORXCamNavigation() override = default;
};
