// Contextual menus of objects: the menu the host shows on a right click, and a sub-menu of
// command starters.
#pragma once

#include "ORXFrame/ORXCmdAccess.h"

class ORX_HOST_API ORXIContextualMenu : public ORXInterface<"ORXIContextualMenu"> {
public:
  // The object's menu, kept by the extension until its next request (no reference for the
  // caller); null when there is none.
  virtual HRESULT GetContextualMenu(ORXCmdContainer*& pMenu) = 0;
};

class ORX_HOST_API ORXIContextualSubMenu : public ORXInterface<"ORXIContextualSubMenu"> {
public:
  // The first access of the sub-menu's chain, kept by the extension (no reference for the
  // caller); null when there is none.
  virtual ORXCmdAccess* GetContextualSubMenu() = 0;
};
