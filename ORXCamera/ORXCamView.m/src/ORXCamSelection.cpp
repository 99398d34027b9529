#include "ORXCamSelection.h"

ORXPathElement* ORXCamSelection::PathElementOf(ORXBaseUnknown* pElement) {
  // A path element is a class of the platform that answers no interface of its own: only its
  // class tells one.
  return pElement ? dynamic_cast<ORXPathElement*>(pElement->GetComponent()) : nullptr;
}

bool ORXCamSelection::IsPathElement(ORXBaseUnknown* pElement) {
  return PathElementOf(pElement) != nullptr;
}

ORXSp<ORXICamFeatCamera> ORXCamSelection::DesignatedCamera(ORXBaseUnknown* pElement) {
  return Find<ORXICamFeatCamera>(PathElementOf(pElement));
}
