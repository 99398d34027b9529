// The host's generic contextual-menu extensions. A derived class overrides what it needs.
#pragma once

#include "ORXFrame/ORXIContextualMenu.h"

// What every UI-active object offers: the host's initial contextual menu.
class ORX_HOST_API ORXExtIUIActivate : public ORXImplements<ORXExtIUIActivate, ORXComponent> {
public:
  static constexpr ORXClassInfo Info{"ORXExtIUIActivate", 2, "ORXNull", "ORXSystem"};
  using MetaBase = ORXBaseUnknown;

  explicit ORXExtIUIActivate(ORXBaseUnknown* pObject = nullptr) : ORXImplements(pObject) {}
  // A new menu holding the host's own entries, or null when the host gives none.
  ORXSp<ORXCmdContainer> GetInitialContextualMenu();

protected:
  ~ORXExtIUIActivate() override = default;
};

class ORX_HOST_API ORXExtIContextualMenu
    : public ORXImplements<ORXExtIContextualMenu, ORXExtIUIActivate, ORXIContextualMenu> {
public:
  static constexpr ORXClassInfo Info{"ORXExtIContextualMenu", 2, "ORXNull", "ORXSystem"};
  using MetaBase = ORXExtIUIActivate;

  explicit ORXExtIContextualMenu(ORXBaseUnknown* pObject = nullptr) : ORXImplements(pObject) {}
  // The initial menu, kept until the next request.
  HRESULT GetContextualMenu(ORXCmdContainer*& pMenu) override;

protected:
  ~ORXExtIContextualMenu() override = default;

private:
  ORXSp<ORXCmdContainer> _spMenu;
};

class ORX_HOST_API ORXExtIContextualSubMenu
    : public ORXImplements<ORXExtIContextualSubMenu, ORXComponent, ORXIContextualSubMenu> {
public:
  static constexpr ORXClassInfo Info{"ORXExtIContextualSubMenu", 2, "ORXNull", "ORXSystem"};
  using MetaBase = ORXBaseUnknown;

  explicit ORXExtIContextualSubMenu(ORXBaseUnknown* pObject = nullptr) : ORXImplements(pObject) {}
  // No sub-menu.
  ORXCmdAccess* GetContextualSubMenu() override { return nullptr; }

protected:
  ~ORXExtIContextualSubMenu() override = default;
};
