/*
 * Answers for property type 7 alone, with kind 0, and accepts no other kind; a refused type leaves
 * kind untouched.
 */
#include "ORXCamContGraphicProperties.h"

HRESULT ORXCamContGraphicProperties::GetPropertyKind(ORXPathElement*, int propertyType,
                                                     unsigned int& kind) {
  if (propertyType != 7) return E_FAIL;
  kind = 0;
  return S_OK;
}

HRESULT ORXCamContGraphicProperties::CheckPropertyKind(unsigned int& kind) {
  return kind == 0 ? S_OK : E_FAIL;
}
