// A camera's contextual sub-menu: one command starter, made again at each request.
#pragma once

#include "ORXCamModule.h"
#include "ORXFrame/ORXExtIContextualMenu.h"

class ORXCamSubMenu : public ORXImplements<ORXCamSubMenu, ORXExtIContextualSubMenu> {
public:
  static constexpr ORXClassInfo Info{"ORXCamSubMenu", 2, "ORXCameraFeat", ORXCamFramework};
  using MetaBase = ORXExtIContextualSubMenu;

  explicit ORXCamSubMenu(ORXBaseUnknown* pObject) : ORXImplements(pObject) {}

  // The chain is kept until the next request or the end of the extension.
  ORXCmdAccess* GetContextualSubMenu() override;

protected:
  ~ORXCamSubMenu() override;

private:
  // Unlinks and releases every access of the held chain.
  void ReleaseChain();

  // First access of the chain; the extension holds one reference on each access of it.
  ORXCmdAccess* _pSubMenuChain = nullptr;
};
