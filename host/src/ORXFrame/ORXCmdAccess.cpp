/*
 * Builds the command access tree behind a contextual menu. GetContextualMenu has
 * GetInitialContextualMenu make a container, which the factory fills with one starter bound to a
 * command header, and keeps the result in a member.
 */
#include "ORXFrame/ORXCmdAccess.h"
#include "ORXFrame/ORXExtIContextualMenu.h"
#include "ORXHost/ORXServices/ORXHostSession.h"

#include <algorithm>
#include <string_view>

ORXCmdContainer::~ORXCmdContainer() = default;

// Inserts before pPosition. With children A and B, adding X at B gives A, X, B; a null or unknown
// position appends.
void ORXCmdContainer::AddChild(ORXCmdAccess* pChild, ORXCmdAccess* pPosition) {
  if (!pChild) return;
  auto it =
      std::find_if(_children.begin(), _children.end(),
                   [pPosition](const ORXSp<ORXCmdAccess>& sp) { return sp.get() == pPosition; });
  _children.emplace(pPosition ? it : _children.end(), pChild);
}

// The class name is matched exactly and case counts; any other name, or null, gives an empty
// pointer.
ORXSp<ORXCmdAccess> ORXAfrAccessFactory::NewAccess(const char* accessClass,
                                                   const char* accessName) {
  const std::string_view kind = accessClass ? accessClass : "";
  const ORXString name = accessName ? accessName : "";
  if (kind == "ORXCmdStarter") return ORXMake<ORXCmdStarter>(name, 0);
  if (kind == "ORXCmdContainer") return ORXMake<ORXCmdContainer>(name, 0);
  if (kind == "ORXCmdSeparator") return ORXMake<ORXCmdSeparator>(name, 0);
  return {};
}

void ORXAfrAccessFactory::SetAccessCommand(ORXCmdAccess* pAccess, const char* headerName) {
  if (pAccess) pAccess->SetCommandHeaderName(headerName ? headerName : "");
}

ORXSp<ORXCmdContainer> ORXExtIUIActivate::GetInitialContextualMenu() {
  if (!ORXHostSession::Get().GivesInitialContextualMenu()) return {};
  ORXSp<ORXCmdContainer> spMenu = ORXMake<ORXCmdContainer>("ContextualMenu", 0);
  ORXSp<ORXCmdAccess> spProperties =
      ORXAfrAccessFactory::NewAccess("ORXCmdStarter", "PropertiesStr");
  ORXAfrAccessFactory::SetAccessCommand(spProperties.get(), "Properties");
  spMenu->AddChild(spProperties.get());
  return spMenu;
}

// The pointer handed out is borrowed: _spMenu keeps the menu alive until the next call replaces
// it. It is null, still with S_OK, when the session gives no initial menu.
HRESULT ORXExtIContextualMenu::GetContextualMenu(ORXCmdContainer*& pMenu) {
  _spMenu = GetInitialContextualMenu();
  pMenu = _spMenu.get();
  return S_OK;
}
