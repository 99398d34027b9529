// The cameras container's graphic properties: the container offers only the show property.
#pragma once

#include "ORXCamModule.h"
#include "ORXVisualization/ORXExtIVisProperties.h"

// The two overrides must agree on the kind: the 0 that GetPropertyKind reports is the one value
// CheckPropertyKind accepts.
class ORXCamContGraphicProperties
    : public ORXImplements<ORXCamContGraphicProperties, ORXExtIVisProperties> {
public:
  static constexpr ORXClassInfo Info{"ORXCamContGraphicProperties", 2, "ORXCameraContainer",
                                     ORXCamFramework};
  using MetaBase = ORXExtIVisProperties;

  explicit ORXCamContGraphicProperties(ORXBaseUnknown* pObject) : ORXImplements(pObject) {}

  // Writes kind only on success, so the result has to be tested before kind is used.
  HRESULT GetPropertyKind(ORXPathElement* pPath, int propertyType, unsigned int& kind) override;
  HRESULT CheckPropertyKind(unsigned int& kind) override;

protected:
  ~ORXCamContGraphicProperties() override = default;
};
