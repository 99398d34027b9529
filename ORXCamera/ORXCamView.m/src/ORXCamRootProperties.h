// Which pages a camera's property dialog has: the lens and position pages, then the host's
// feature and graphic properties pages; a VMT camera outside its workbench has no feature page.
#pragma once

#include "ORXCamModule.h"
#include "ORXFrame/ORXIRootProperties.h"
#include "ORXObjectModeler/ORXComponent.h"

class ORXCamRootProperties
    : public ORXImplements<ORXCamRootProperties, ORXComponent, ORXIRootProperties> {
public:
  static constexpr ORXClassInfo Info{"ORXCamRootProperties", 4, "ORXCameraFeat", ORXCamFramework};
  using MetaBase = ORXIRootProperties;

  explicit ORXCamRootProperties(ORXBaseUnknown* pObject) : ORXImplements(pObject) {}

  ORXListValORXString GetEditorList() override;
  void GetRootPropertiesOptions() override {}

protected:
  ~ORXCamRootProperties() override = default;
};
