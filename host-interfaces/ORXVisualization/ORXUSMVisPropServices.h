// The host's scene-description service: graphic properties and named properties of the objects
// that take part in the scene description. Modes are the host's own (the module asks with 2).
#pragma once

#include "ORXObjectModeler/ORXComponent.h"
#include "ORXServices/ORXString.h"
#include "ORXVisualization/ORXVisPropertiesValues.h"

// A named property of an object in the scene description.
class ORX_HOST_API ORXUSMProperty : public ORXImplements<ORXUSMProperty, ORXComponent> {
public:
  static constexpr ORXClassInfo Info{"ORXUSMProperty", 1, "ORXNull", "ORXSystem"};
  using MetaBase = ORXComponent;

  ORXUSMProperty(ORXString name, ORXUnicodeString value)
      : _name(std::move(name)), _value(std::move(value)) {}
  const ORXString& GetName() const { return _name; }
  const ORXUnicodeString& GetValue() const { return _value; }

protected:
  ~ORXUSMProperty() override = default;

private:
  ORXString _name;
  ORXUnicodeString _value;
};

class ORX_HOST_API ORXUSMVisPropServices {
public:
  // E_FAIL when the object has no scene description.
  static HRESULT SetPropertiesAtt(ORXBaseUnknown* pObject, ORXVisPropertiesValues& values,
                                  int propertyType, int option1, int option2, int option3);
  // E_FAIL when the scene description holds no values of that type for the object.
  static HRESULT GetPropertiesAtt(ORXBaseUnknown* pObject, ORXVisPropertiesValues& values,
                                  int propertyType, int option1, int option2, int option3,
                                  int mode);
  // The named property with one reference for the caller, or null and E_FAIL.
  static HRESULT GetProperty(ORXBaseUnknown* pObject, const char* name, ORXUSMProperty*& pProperty,
                             int mode);
};
