/*
 * Supplies the tree with the container's text and its cameras, each as a newly allocated list that
 * passes to the caller. Until then a unique_ptr holds the list, so an early exit frees it. Null
 * means that the list could not be allocated or, for the children, that there is no container.
 */
#include "ORXCamContNavigation.h"

#include "ORXCameraModel/ORXICamera.h"
#include "ORXCameraModel/ORXIContainer.h"
#include "ORXServices/ORXMsgCatalog.h"

#include <memory>

ORXListValORXUnicodeString* ORXCamContNavigation::GetNodeTexts() {
  std::unique_ptr<ORXListValORXUnicodeString> pTexts(new (std::nothrow)
                                                         ORXListValORXUnicodeString());
  if (!pTexts) return nullptr;
  pTexts->push_back(ORXMsgCatalog::BuildMessage("ORXCam", "CameraTree"));
  return pTexts.release();
}

ORXListValORXBaseUnknown_var* ORXCamContNavigation::GetChildObjects() {
  ORXSp<ORXIContainer> spContainer = ORXQuery<ORXIContainer>(GetImpl(0));
  if (!spContainer) return nullptr;
  std::vector<ORXSp<ORXBaseUnknown>> members = spContainer->ListMembers(ORXICamera::ClassName);
  std::unique_ptr<ORXListValORXBaseUnknown_var> pChildren(new (std::nothrow)
                                                              ORXListValORXBaseUnknown_var());
  if (!pChildren) return nullptr;
  // Null members are skipped; the others move their reference into the list.
  for (ORXSp<ORXBaseUnknown>& spMember : members)
    if (spMember) pChildren->push_back(std::move(spMember));
  return pChildren.release();
}
