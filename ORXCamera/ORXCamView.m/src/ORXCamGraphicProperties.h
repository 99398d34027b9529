// A camera's graphic properties: which properties a camera has (colour, show and the line
// properties, no fill and no point properties), read from the scene description first.
#pragma once

#include "ORXCamModule.h"
#include "ORXVisualization/ORXExtIVisProperties.h"

class ORXCamGraphicProperties
    : public ORXImplements<ORXCamGraphicProperties, ORXExtIVisProperties> {
public:
  static constexpr ORXClassInfo Info{"ORXCamGraphicProperties", 2, "ORXCameraFeat",
                                     ORXCamFramework};
  using MetaBase = ORXExtIVisProperties;

  explicit ORXCamGraphicProperties(ORXBaseUnknown* pObject) : ORXImplements(pObject) {}

  HRESULT SetPropertiesAtt(ORXVisPropertiesValues& values, int propertyType, int option1,
                           int option2, int option3) override;
  HRESULT GetPropertiesAtt(ORXVisPropertiesValues& values, int propertyType, int option1,
                           int option2, int option3) override;
  HRESULT GetPropertyKind(ORXPathElement* pPath, int propertyType, unsigned int& kind) override;
  HRESULT CheckPropertyKind(unsigned int& kind) override;
  HRESULT IsPropertyDefined(int propertyIndex, int propertyType) override;

protected:
  ~ORXCamGraphicProperties() override = default;
};
