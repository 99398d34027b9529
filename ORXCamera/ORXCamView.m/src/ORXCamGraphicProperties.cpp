/*
 * Puts the scene description and the generic properties behind one interface for a camera. A write
 * goes to both, while a read stops at the scene description if that succeeds. The kind and
 * definition checks depend only on their arguments, not on the camera's state.
 */
#include "ORXCamGraphicProperties.h"

#include "ORXVisualization/ORXUSMVisPropServices.h"

HRESULT ORXCamGraphicProperties::SetPropertiesAtt(ORXVisPropertiesValues& values, int propertyType,
                                                  int option1, int option2, int option3) {
  // The scene description keeps its copy; the generic properties decide the result.
  ORXUSMVisPropServices::SetPropertiesAtt(static_cast<ORXComponent*>(this), values, propertyType,
                                          option1, option2, option3);
  return ORXExtIVisProperties::SetPropertiesAtt(values, propertyType, option1, option2, option3);
}

HRESULT ORXCamGraphicProperties::GetPropertiesAtt(ORXVisPropertiesValues& values, int propertyType,
                                                  int option1, int option2, int option3) {
  const HRESULT hr = ORXUSMVisPropServices::GetPropertiesAtt(
      static_cast<ORXComponent*>(this), values, propertyType, option1, option2, option3, 2);
  // A failure here is not passed on: the generic properties are asked instead, and their result is
  // the one returned.
  if (SUCCEEDED(hr)) return hr;
  return ORXExtIVisProperties::GetPropertiesAtt(values, propertyType, option1, option2, option3);
}

HRESULT ORXCamGraphicProperties::GetPropertyKind(ORXPathElement*, int propertyType,
                                                 unsigned int& kind) {
  // The kinds given here, 3 and 0, are the two that CheckPropertyKind accepts. Another type, such
  // as 3, fails and leaves kind as it was.
  switch (propertyType) {
  case 0:
    kind = 3;
    return S_OK;
  case 6:
  case 7:
  case 8:
    kind = 0;
    return S_OK;
  default:
    return E_FAIL;
  }
}

HRESULT ORXCamGraphicProperties::CheckPropertyKind(unsigned int& kind) {
  return kind == 0 || kind == 3 ? S_OK : E_FAIL;
}

HRESULT ORXCamGraphicProperties::IsPropertyDefined(int, int propertyType) {
  return propertyType == 3 || propertyType == 4 ? E_FAIL : S_OK;
}
