// The host's generic graphic properties of an object. The values live on the host object; a
// colour change is passed to the object's visualization with its representation, and a change of
// the show attribute is sent to the object as an ORXModifyShowAttribut. A derived class overrides
// what it needs.
#pragma once

#include "ORXObjectModeler/ORXComponent.h"
#include "ORXVisualization/ORXIVisProperties.h"

class ORX_HOST_API ORXExtIVisProperties
    : public ORXImplements<ORXExtIVisProperties, ORXComponent, ORXIVisProperties> {
public:
  static constexpr ORXClassInfo Info{"ORXExtIVisProperties", 2, "ORXNull", "ORXSystem"};
  using MetaBase = ORXBaseUnknown;

  explicit ORXExtIVisProperties(ORXBaseUnknown* pObject = nullptr) : ORXImplements(pObject) {}

  // E_FAIL when the extended object is not a host model object.
  HRESULT SetPropertiesAtt(ORXVisPropertiesValues& values, int propertyType, int option1,
                           int option2, int option3) override;
  // The kept values of the type and the object's show attribute.
  HRESULT GetPropertiesAtt(ORXVisPropertiesValues& values, int propertyType, int option1,
                           int option2, int option3) override;
  // Shown, no colour of its own.
  HRESULT GetStandardProperties(ORXVisPropertiesValues& values, int propertyType) override;
  // Every type, kind 0.
  HRESULT GetPropertyKind(ORXPathElement* pPath, int propertyType, unsigned int& kind) override;
  HRESULT CheckPropertyKind(unsigned int& kind) override;
  // The extended object (no reference added).
  HRESULT GetPropertyOwner(ORXPathElement* pPath, int propertyType,
                           ORXBaseUnknown*& pOwner) override;
  HRESULT IsPropertyDefined(int propertyIndex, int propertyType) override;

protected:
  ~ORXExtIVisProperties() override = default;
};
