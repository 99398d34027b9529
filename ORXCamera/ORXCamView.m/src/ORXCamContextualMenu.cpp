/*
 * Builds a camera's contextual menu afresh at each request. BuildMenu first decides from the
 * workbench, the current camera and the active product whether the menu stays empty; otherwise it
 * takes the host's initial menu and has AppendEntries add to it. Which entries appear, and with
 * which titles, depends on the selection, the viewer's active camera and this camera's lock and
 * read-only state, all read while the menu is built.
 */
#include "ORXCamContextualMenu.h"

#include "ORXCamActiveMode.h"
#include "ORXCamSelection.h"
#include "ORXCameraModel/ORXICamInfinitEnvironment.h"
#include "ORXCameraModel/ORXICamServices.h"
#include "ORXFrame/ORXCommandHeader.h"
#include "ORXFrame/ORXFrmContext.h"
#include "ORXProduct/ORXRbaPLMServices.h"
#include "ORXProduct/ORXRbaTPServices.h"
#include "ORXServices/ORXMsgCatalog.h"
#include "ORXVisualization/ORXCamServices.h"
#include "ORXVisualization/ORXRbaCameraServices.h"
#include "ORXVisualization/ORXRbaUIServices.h"

namespace {

constexpr const char* SourceFile = "ORXCamera/ORXCamView.m/src/ORXCamContextualMenu";

// The entry titles, built from the catalogues once for the life of the module.
struct Titles {
  ORXUnicodeString activate, deactivate, lock, unlock;
};
// HeaderSettings holds plain pointers to these strings, so they must outlive the settings; the
// static sees to that.
const Titles& MenuTitles() {
  static const Titles titles{ORXMsgCatalog::BuildMessage("ORXCamToggleActiveModeCmd", "Activate"),
                             ORXMsgCatalog::BuildMessage("ORXCamToggleActiveModeCmd", "Deactivate"),
                             ORXMsgCatalog::BuildMessage("ORXCamToggleLockedCmd", "Lock"),
                             ORXMsgCatalog::BuildMessage("ORXCamToggleLockedCmd", "Unlock")};
  return titles;
}

// What the command header of an entry is given; null leaves it as it is.
struct HeaderSettings {
  // Filled by position: {"I_RscCamFocal"} sets the icon alone, and the title and resource file
  // stay null, so AppendEntry leaves those two of the header untouched.
  const char* icon = nullptr;
  const ORXUnicodeString* pTitle = nullptr;
  const char* resourceFile = nullptr;
};

// Appends a command starter for the header; the header, when the host has it, is set up after.
void AppendEntry(ORXCmdContainer& menu, const char* accessName, const char* headerName,
                 const HeaderSettings* pSettings) {
  ORXSp<ORXCmdAccess> spEntry = ORXAfrAccessFactory::NewAccess("ORXCmdStarter", accessName);
  ORXAfrAccessFactory::SetAccessCommand(spEntry.get(), headerName);
  menu.AddChild(spEntry.get());
  if (!pSettings) return;
  // The header is found by command name and not made here, so it may still show what an earlier
  // menu set. Entries with two states therefore pass both icon and title every time.
  ORXCommandHeader* pHeader = ORXCommandHeader::GetHeaderFromList(headerName, 0);
  if (!pHeader) return;
  if (pSettings->icon) pHeader->SetIconName(pSettings->icon, 0);
  if (pSettings->pTitle) pHeader->SetTitle(*pSettings->pTitle);
  if (pSettings->resourceFile) pHeader->SetResourceFile(pSettings->resourceFile);
}

bool IsOneOf(const ORXString& workbench, const char* a, const char* b) {
  return workbench == a || workbench == b;
}

} // namespace

HRESULT ORXCamContextualMenu::GetContextualMenu(ORXCmdContainer*& pMenu) {
  // The caller gets a plain pointer, and this member is what keeps the menu alive behind it. The
  // result is S_OK even when BuildMenu gives null, so the pointer itself has to be tested.
  _spKeptMenu = BuildMenu();
  pMenu = _spKeptMenu.get();
  return S_OK;
}

ORXSp<ORXCmdContainer> ORXCamContextualMenu::BuildMenu() {
  ORXFrmContext* pContext = ORXFrmContext::GetContext();
  const ORXString workbench = pContext ? pContext->GetWorkbenchName() : ORXString();

  // Workbenches where the camera offers nothing get an empty menu.
  if ((ORXCamServices::IsCurrentCameraVMT() && workbench != "ORXVMTWorkbench") ||
      (IsCameraInActiveRenderingContainer() &&
       IsOneOf(workbench, "HeronWorkbench", "OspreyWorkbench")))
    return ORXMake<ORXCmdContainer>("EditorMenu", 2);

  ORXSp<ORXCmdContainer> spMenu = GetInitialContextualMenu();
  if (!spMenu) return {};
  AppendEntries(*spMenu, workbench);
  return spMenu;
}

// Looks for this camera among the members of the "ORXCameraContainer" of the active product's
// "Rendering" representation. Without an active product or its product object the answer is true,
// which in the two workbenches BuildMenu names leads to the empty menu; without the representation
// or the container it is false.
bool ORXCamContextualMenu::IsCameraInActiveRenderingContainer() {
  ORXSp<ORXIPrdOccurrence> spProduct = ORXRbaPLMServices::GetUIActiveProduct();
  if (!spProduct) return true;
  ORXSp<ORXIPrdObject> spProductObject;
  void* pv = nullptr;
  // A failed query leaves spProductObject null, which the next test turns into true.
  if (SUCCEEDED(spProduct->QueryProductObject(ORXIPrdObject::IID, &pv)))
    spProductObject = ORXSp<ORXIPrdObject>::Attach(static_cast<ORXIPrdObject*>(pv));
  if (!spProductObject) return true;
  ORXSp<ORXBaseUnknown> spRep;
  ORXRbaTPServices::GetActiveTechnoRep(spProductObject.get(), "Rendering", spRep);
  if (!spRep) return false;
  ORXSp<ORXIContainer> spContainer;
  ORXRbaTPServices::GetContainer(spRep.get(), "ORXCameraContainer", spContainer);
  if (!spContainer) return false;
  ORXSp<ORXI3DCamera> spCamera = ORXQuery<ORXI3DCamera>(GetImpl(0));
  for (ORXSp<ORXBaseUnknown>& spMember : spContainer->ListMembers(ORXBaseUnknown::ClassName)) {
    // The result is stored first because the member is released before it is used; each member is
    // thus let go as soon as it has been compared.
    const bool same = spCamera->IsEqual(spMember.get());
    spMember.reset();
    if (same) return true;
  }
  return false;
}

void ORXCamContextualMenu::AppendEntries(ORXCmdContainer& menu, const ORXString& workbench) {
  // The separator goes in ahead of the checks below, so it is already in the menu when one of them
  // ends the method early.
  ORXSp<ORXCmdSeparator> spSeparator = ORXMake<ORXCmdSeparator>("Separator_CamAction", 2);
  menu.AddChild(spSeparator.get());

  // The host's reports of these broken contracts carry their lines: keep them where they are.
  ORXFrmEditor* pEditor = ORXFrmEditor::GetCurrentEditor();
  if (!pEditor) return ORXCamFatal("pEditor", SourceFile);

  ORXCSO* pCSO = pEditor->GetCSO();
  if (!pCSO) return ORXCamFatal("pCSO", SourceFile);
  // The selection's last element decides the context; the state shown is this camera's.
  const int count = pCSO->GetSize();
  // Elements are numbered from 1: with three selected, GetElement(3) is the last.
  ORXBaseUnknown* pLast = pCSO->GetElement(count);
  ORXPathElement* pCSOPath = ORXCamSelection::PathElementOf(pLast);
  if (!pCSOPath) return ORXCamFatal("pCSOPath", SourceFile);
  // The context question is put on a copy, which keeps the selection's own path element out of
  // that call.
  ORXSp<ORXPathElement> spPathCopy = ORXMake<ORXPathElement>(*pCSOPath);
  const bool inContext = ORXRbaCameraServices::IsCameraInUIActiveContext(spPathCopy.get());
  ORXSp<ORXICamFeatCamera> spCamera = ORXQuery<ORXICamFeatCamera>(GetImpl(0));
  if (!spCamera) return ORXCamFatal("spCamera", SourceFile);

  // This switch governs both the activation and the lock entry; the update and lens entries
  // further down do not depend on it.
  if (ORXCamActiveMode::IsAllowed()) {
    const Titles& titles = MenuTitles();
    // Activation is offered for a single selected element only, whereas the lock entry below
    // appears whatever the count.
    if (count == 1) {
      ORXSp<ORXICamInfinitEnvironment> spEnvironment =
          ORXQuery<ORXICamInfinitEnvironment>(ORXRbaUIServices::GetCurrentViewer());
      if (inContext && spEnvironment) {
        ORXSp<ORXICamFeatCamera> spActive;
        spEnvironment->GetActiveCamera(spActive);
        // Title and icon tell what the command will do, not the present state: the camera already
        // looked through gets "Deactivate".
        const HeaderSettings settings =
            ORXOmxAreCOMEqual(spCamera.get(), spActive.get())
                ? HeaderSettings{"I_Camera_22x22", &titles.deactivate}
                : HeaderSettings{"I_CameraActive_22x22", &titles.activate};
        AppendEntry(menu, "ORXCamSwitchActiveModeCmdStr", "ORXCamToggleActiveModeCmd", &settings);
      }
    }
    const HeaderSettings settings = spCamera->IsLocked() != 0
                                        ? HeaderSettings{"I_CameraUnlock_22x22", &titles.unlock}
                                        : HeaderSettings{"I_CameraLock_22x22", &titles.lock};
    AppendEntry(menu, "ORXCamSwitchLockedCmdStr", "ORXCamToggleLockedCmd", &settings);
  }

  // A camera that does not answer ORXICamServices gets no update entry, just like a read-only one.
  ORXSp<ORXICamServices> spServices = spCamera.Query<ORXICamServices>();
  if (inContext && spServices && !spServices->IsReadOnly()) {
    const HeaderSettings settings{"I_RscLightFromView", nullptr, "ORXCamCheckCmdHeader"};
    AppendEntry(menu, "ORXRscCameraAutoUpdateCmdStr", "ORXNavigation4DUpdateCameraFromView",
                &settings);
  }

  // The lens and manipulator entries exclude each other: "KestrelWorkbench" makes the test false
  // and gets the manipulator, whose header is left as the host has it.
  if (!IsOneOf(workbench, "KestrelWorkbench", "ORXVMTWorkbench")) {
    const HeaderSettings settings{"I_RscCamFocal"};
    AppendEntry(menu, "ORXRscCameraFocalCmdStr", "ViewAngle", &settings);
  } else {
    AppendEntry(menu, "ORXRscCameraVoodooCmdStr", "VoodooManipulator2", nullptr);
  }
}
