/*
 * Builds the one-entry text list of a camera's tree node; the list is released to the caller, and
 * is null when it cannot be allocated.
 */
#include "ORXCamNavigation.h"

#include "ORXCameraModel/ORXICamera.h"

#include <memory>

ORXListValORXUnicodeString* ORXCamNavigation::GetNodeTexts() {
  std::unique_ptr<ORXListValORXUnicodeString> pTexts(new (std::nothrow)
                                                         ORXListValORXUnicodeString());
  if (!pTexts) return nullptr;
  ORXSp<ORXICamera> spCamera = ORXQuery<ORXICamera>(GetImpl(0));
  pTexts->push_back(spCamera->GetName());
  return pTexts.release();
}
