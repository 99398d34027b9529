/*
 * Runs a camera property page from the editor's side: it builds the frame, hands it the edited
 * objects, and forwards commit, cancel and notifications to it. The frame shows and changes the
 * camera; the code here decides whether the user may touch it. SetEditedObjects lets the frame set
 * its own sensitivity first, then tests editing rights, active rendering representation, workbench
 * and read-only state. Some of those tests look at the current selection, not at the objects
 * passed in. Frame and editor may end in either order, so _pFrame can be null and is tested before
 * use.
 */
#include "ORXCamPropertyEditor.h"

#include "ORXCamSelection.h"
#include "ORXCameraModel/ORXICamServices.h"
#include "ORXFrame/ORXApplicationFrame.h"
#include "ORXFrame/ORXCamViewsCmd.h"
#include "ORXFrame/ORXCommandSelector.h"
#include "ORXFrame/ORXFrame.h"
#include "ORXFrame/ORXFrmContext.h"
#include "ORXProduct/ORXPLMEditabilityUIServices.h"
#include "ORXProduct/ORXRbaPLMServices.h"
#include "ORXProduct/ORXRbaTPServices.h"
#include "ORXServices/ORXMsgCatalog.h"
#include "ORXServices/ORXRscCatalog.h"
#include "ORXVisualization/ORXCamServices.h"

namespace {
constexpr unsigned long INSENSITIVE = 16;

// Without a context the name is empty and equals no workbench: the comparison with HeronWorkbench
// then restricts nothing, while a current VMT camera still makes the page insensitive.
ORXString Workbench() {
  ORXFrmContext* pContext = ORXFrmContext::GetContext();
  return pContext ? pContext->GetWorkbenchName() : ORXString();
}

// The camera of the current selection's first element, when it is a path element holding one.
ORXSp<ORXI3DCamera> SelectedCamera() {
  ORXFrmEditor* pEditor = ORXFrmEditor::GetCurrentEditor();
  ORXCSO* pCSO = pEditor ? pEditor->GetCSO() : nullptr;
  ORXBaseUnknown* pFirst = pCSO ? pCSO->GetElement(1) : nullptr;
  return ORXCamSelection::Find<ORXI3DCamera>(ORXCamSelection::PathElementOf(pFirst));
}

// Whether the selected camera is one of the cameras of the UI-active product's active rendering
// representation; without a UI-active product (or its product object) nothing restricts it.
bool InActiveRenderingRep() {
  ORXSp<ORXIPrdOccurrence> spActive = ORXRbaPLMServices::GetUIActiveProduct();
  if (!spActive) return true;
  void* pv = nullptr;
  spActive->QueryProductObject(ORXIPrdObject::IID, &pv);
  ORXSp<ORXIPrdObject> spProduct = ORXSp<ORXIPrdObject>::Attach(static_cast<ORXIPrdObject*>(pv));
  if (!spProduct) return true;
  ORXSp<ORXBaseUnknown> spRep;
  ORXRbaTPServices::GetActiveTechnoRep(spProduct.get(), "Rendering", spRep);
  // Once a product is found, a missing representation, container or camera answers false, the
  // opposite of the two early exits above, so the page becomes insensitive.
  if (!spRep) return false;
  ORXSp<ORXIContainer> spContainer;
  ORXRbaTPServices::GetContainer(spRep.get(), "ORXCameraContainer", spContainer);
  if (!spContainer) return false;
  ORXSp<ORXI3DCamera> spCamera = SelectedCamera();
  if (!spCamera) return false;
  for (const ORXSp<ORXBaseUnknown>& spMember : spContainer->ListMembers(ORXBaseUnknown::ClassName))
    if (spCamera->IsEqual(spMember.get())) return true;
  return false;
}

bool SelectedCameraIsReadOnly() {
  ORXSp<ORXICamServices> spServices = ORXQuery<ORXICamServices>(SelectedCamera().get());
  return spServices && spServices->IsReadOnly();
}

// The editability service checks and locks the objects' representations.
bool Editable(const ORXListValORXBaseUnknown_var& objects) {
  if (objects.empty()) return false;
  ORXListValORXBaseUnknown_var reps;
  for (const ORXBaseUnknown_var& spObject : objects) {
    ORXSp<ORXBaseUnknown> spRep;
    ORXRbaTPServices::GetTechnoRep(spObject.get(), spRep);
    if (ORXSp<ORXBaseUnknown> spUnknown = ORXQuery<ORXBaseUnknown>(spRep.get()))
      reps.push_back(spUnknown);
  }
  // The lock is tried only after the status call succeeds. FAILED and SUCCEEDED test the sign of
  // the HRESULT, so S_FALSE (1) passes both steps.
  if (FAILED(ORXPLMEditabilityUIServices::GetEditabilityStatus(reps, 1))) return false;
  return SUCCEEDED(ORXPLMEditabilityUIServices::CheckAndLock(reps, 2, 1));
}
} // namespace

ORXCamPropertyEditor::~ORXCamPropertyEditor() {
  if (_pFrame) _pFrame->ForgetOwner();
}

void ORXCamPropertyEditor::BuildEditor(ORXDialog* pParent) {
  ORXCamViewsCmd::DestroyCamViewsDlg();
  ORXCamViewsUnificationCmd::DestroyCamUnificationViewsDlg();
  _pFrame = MakeFrame(pParent);
}

void ORXCamPropertyEditor::OnEditorNotification() {
  if (_pFrame) _pFrame->OnEditorNotification();
}

ORXUnicodeString& ORXCamPropertyEditor::GetEditorTitle(ORXUnicodeString& title) {
  title = ORXMsgCatalog::BuildMessage(_catalog, _titleKey);
  return title;
}

void ORXCamPropertyEditor::SetEditedObjects(const ORXListValORXBaseUnknown_var& objects) {
  if (!_pFrame) return;
  _pFrame->SetEditedObjects(objects);
  // The frame has made itself as sensitive as the objects allow (one camera, not placed by its
  // placement); the editor only takes away what the user may not change.
  if (!Editable(objects)) _pFrame->SetSensitivity(INSENSITIVE);
  // The tests are independent and none ends the method early, so Editable has already run, lock
  // included, when a later one makes the page insensitive.
  const ORXString workbench = Workbench();
  if (!InActiveRenderingRep() || workbench == "HeronWorkbench")
    _pFrame->SetSensitivity(INSENSITIVE);
  if (ORXCamServices::IsCurrentCameraVMT() && workbench != "ORXVMTWorkbench")
    _pFrame->SetSensitivity(INSENSITIVE);
  if (SelectedCameraIsReadOnly()) _pFrame->SetSensitivity(INSENSITIVE);
}

void ORXCamPropertyEditor::CommitModification() {
  if (_pFrame) _pFrame->AcceptCameraValues();
}

void ORXCamPropertyEditor::CancelModification() {
  if (_pFrame) _pFrame->RestoreCameraValues();
}

void ORXCamPropertyEditor::SelectEditedObjects(ORXListValORXBaseUnknown_var& accepted,
                                               const ORXListValORXBaseUnknown_var& proposed) {
  // accepted must not be the same list as proposed, since clearing it would leave nothing to walk.
  accepted.clear();
  // Only the last element of a path counts: with three elements, index 2 must be a camera, and one
  // higher up is not enough. The size test keeps an empty path from being indexed.
  for (const ORXBaseUnknown_var& spObject : proposed) {
    ORXPathElement* pPath = ORXCamSelection::PathElementOf(spObject.get());
    if (pPath && pPath->GetSize() > 0 && ORXQuery<ORXIFeatCamera>((*pPath)[pPath->GetSize() - 1]))
      accepted.push_back(spObject);
  }
  if (!_pFrame || accepted.empty()) return;
  _pFrame->UpdateFromCamera();
  SetLongHelp();
}

void ORXCamPropertyEditor::SetLongHelp() {
  ORXApplicationFrame* pFrame = ORXApplicationFrame::GetFrame();
  if (!pFrame) return;
  ORXCommandSelector* pSelector = ORXCommandSelector::GetDefaultCommandSelectorInstance();
  if (!pSelector) return;
  ORXSp<ORXIHelp> spHelp =
      ORXQuery<ORXIHelp>(static_cast<ORXComponent*>(pSelector->GetActivatedCommand()));
  if (!spHelp) return;
  // In ORXVMTWorkbench the key is TabPage.ORXVMTWorkbench.LongHelpId. When the catalogue gives an
  // empty text for it the default key is tried, and when that is empty too no help is set.
  ORXString key = "TabPage.";
  key.append(pFrame->GetCurrentWorkbench()).append(".LongHelpId");
  ORXString help = ORXRscCatalog::BuildResource(_catalog, key.c_str());
  if (help.empty()) help = ORXRscCatalog::BuildResource(_catalog, "TabPage.Default.LongHelpId");
  if (!help.empty()) spHelp->SetLongHelpId(ORXUnicodeString(help));
}
