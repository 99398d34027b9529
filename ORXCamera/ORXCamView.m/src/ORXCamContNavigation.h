// The cameras container in the model tree: its node shows the catalogue's text and lists
// the container's cameras in order.
#pragma once

#include "ORXCamModule.h"
#include "ORXNavigation/ORXINavigateObject.h"
#include "ORXObjectModeler/ORXComponent.h"

class ORXCamContNavigation
    : public ORXImplements<ORXCamContNavigation, ORXComponent, ORXINavigateObject> {
public:
  static constexpr ORXClassInfo Info{"ORXCamContNavigation", 4, "ORXCameraContainer",
                                     ORXCamFramework};
  using MetaBase = ORXINavigateObject;

  explicit ORXCamContNavigation(ORXBaseUnknown* pObject) : ORXImplements(pObject) {}

  ORXListValORXUnicodeString* GetNodeTexts() override;
  // Null when the object is not a container.
  ORXListValORXBaseUnknown_var* GetChildObjects() override;

protected:
  ~ORXCamContNavigation() override = default;
};
