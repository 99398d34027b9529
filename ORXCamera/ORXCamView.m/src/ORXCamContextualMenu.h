// A camera's contextual menu: the host's initial menu with the camera entries appended (look
// through the camera, lock it, update it from the view, and the lens or manipulator command),
// each entry's title and icon showing the state it changes; or an empty menu in the workbenches
// where the camera offers nothing.
#pragma once

#include "ORXCamModule.h"
#include "ORXCameraModel/ORXICamera.h"
#include "ORXFrame/ORXExtIContextualMenu.h"

class ORXCamContextualMenu : public ORXImplements<ORXCamContextualMenu, ORXExtIContextualMenu> {
public:
  static constexpr ORXClassInfo Info{"ORXCamContextualMenu", 2, "ORXCameraFeat", ORXCamFramework};
  using MetaBase = ORXBaseUnknown;

  explicit ORXCamContextualMenu(ORXBaseUnknown* pObject) : ORXImplements(pObject) {}

  // The menu is kept until the next request or the end of the extension.
  HRESULT GetContextualMenu(ORXCmdContainer*& pMenu) override;

protected:
  ~ORXCamContextualMenu() override = default;

private:
  ORXSp<ORXCmdContainer> BuildMenu();
  void AppendEntries(ORXCmdContainer& menu, const ORXString& workbench);
  bool IsCameraInActiveRenderingContainer();

  ORXSp<ORXCmdContainer> _spKeptMenu;
};
