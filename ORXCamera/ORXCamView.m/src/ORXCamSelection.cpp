/*
 * Finds the camera behind a selected element by viewing the element's component as a path and
 * searching that path for a camera feature.
 */
#include "ORXCamSelection.h"

#include "ORXFrame/ORXFrame.h"

bool ORXCamSelection::IsPathElement(ORXBaseUnknown* pElement) {
  return pElement && dynamic_cast<ORXPathElement*>(pElement->GetComponent()) != nullptr;
}

ORXSp<ORXICamFeatCamera> ORXCamSelection::DesignatedCamera(ORXBaseUnknown* pElement) {
  auto* pPath = pElement ? dynamic_cast<ORXPathElement*>(pElement->GetComponent()) : nullptr;
  if (!pPath) return {};
  // Attach takes over the reference that FindElement returns, and the result is built before
  // spFound lets go of it.
  ORXSp<ORXBaseUnknown> spFound =
      ORXSp<ORXBaseUnknown>::Attach(pPath->FindElement(ORXICamFeatCamera::IID));
  return ORXSp<ORXICamFeatCamera>(dynamic_cast<ORXICamFeatCamera*>(spFound.get()));
}
