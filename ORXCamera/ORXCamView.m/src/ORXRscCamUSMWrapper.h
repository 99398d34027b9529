// A camera's named properties for the host's scene-description layer: each request goes to the
// host's scene-description service.
#pragma once

#include "ORXCamModule.h"
#include "ORXVisualization/ORXIUSMWrapper.h"

class ORXRscCamUSMWrapper
    : public ORXImplements<ORXRscCamUSMWrapper, ORXComponent, ORXIUSMWrapper> {
public:
  static constexpr ORXClassInfo Info{"ORXRscCamUSMWrapper", 2, "ORXCameraFeat", ORXCamFramework};
  using MetaBase = ORXIUSMWrapper;

  explicit ORXRscCamUSMWrapper(ORXBaseUnknown* pObject) : ORXImplements(pObject) {}

  HRESULT GetProperty(const char* name, ORXUSMProperty*& pProperty) override;
  // Not supported.
  HRESULT SetProperty(const char* name, ORXUSMProperty* pProperty) override;

protected:
  ~ORXRscCamUSMWrapper() override = default;
};
