/*
 * Builds the camera's sub-menu chain on request and owns it until it is replaced or the extension
 * ends.
 */
#include "ORXCamSubMenu.h"

ORXCamSubMenu::~ORXCamSubMenu() { ReleaseChain(); }

void ORXCamSubMenu::ReleaseChain() {
  // The member is cleared before the walk, so it never points at an access already released.
  ORXCmdAccess* pAccess = std::exchange(_pSubMenuChain, nullptr);
  while (pAccess) {
    // The next access is read first, since unlinking and releasing lose the way to it.
    ORXCmdAccess* pNext = pAccess->GetNext();
    pAccess->SetNext(nullptr);
    pAccess->Release();
    pAccess = pNext;
  }
}

ORXCmdAccess* ORXCamSubMenu::GetContextualSubMenu() {
  ReleaseChain();
  // detach hands the starter's reference to the member; ReleaseChain gives it back.
  _pSubMenuChain = ORXMake<ORXCmdStarter>("ORXNavigation4DCameraRep", 2).detach();
  return _pSubMenuChain;
}
