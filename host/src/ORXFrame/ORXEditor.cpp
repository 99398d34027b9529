/*
 * Supplies the default behaviour of editors and the host's answers to a few frame queries. The
 * editor methods are mostly empty, so a derived editor overrides just what it needs. The other
 * functions ask the host session for its state, and some first enter their name in the host
 * services.
 */
#include "ORXFrame/ORXEditor.h"
#include "ORXFrame/ORXApplicationFrame.h"
#include "ORXFrame/ORXCamViewsCmd.h"
#include "ORXFrame/ORXCommandSelector.h"
#include "ORXHost/ORXServices/ORXHostServices.h"
#include "ORXHost/ORXServices/ORXHostSession.h"

void ORXEditor::BuildEditor(ORXDialog*) {}
void ORXEditor::OnEditorNotification() {}
ORXUnicodeString& ORXEditor::GetEditorTitle(ORXUnicodeString& title) { return title; }
void ORXEditor::SetEditedObjects(const ORXListValORXBaseUnknown_var&) {}
void ORXEditor::CommitModification(ORXSettingRepository*) {}
void ORXEditor::CommitModification() {}
void ORXEditor::CancelModification(ORXSettingRepository*) {}
void ORXEditor::CancelModification() {}
void ORXEditor::SelectEditedObjects(ORXListValORXBaseUnknown_var& accepted,
                                    const ORXListValORXBaseUnknown_var&) {
  // By default an editor accepts none of the proposed objects, and whatever the list held before
  // is lost.
  accepted.clear();
}
void ORXEditor::GetEditorMode(int& mode) { mode = 0; }
ORXListValORXString ORXEditor::GetListOfUnexpectedTabpages() { return {}; }
ORXListValORXString ORXEditor::GetSubEditors() { return {}; }

bool ORXEditorFactory::IsAuthorized(const char* framework) {
  // A null framework is entered and looked up as the empty name.
  const std::string name = framework ? framework : "";
  ORXHostServices::Get().Enter("ORXEditorFactory::IsAuthorized", name);
  return ORXHostSession::Get().IsFrameworkAuthorized(name);
}

void ORXCamViewsCmd::DestroyCamViewsDlg() {
  ORXHostServices::Get().Enter("ORXCamViewsCmd::DestroyCamViewsDlg");
}

void ORXCamViewsUnificationCmd::DestroyCamUnificationViewsDlg() {
  ORXHostServices::Get().Enter("ORXCamViewsUnificationCmd::DestroyCamUnificationViewsDlg");
}

ORXCommandSelector* ORXCommandSelector::GetDefaultCommandSelectorInstance() {
  static ORXCommandSelector selector;
  return &selector;
}

ORXCommand* ORXCommandSelector::GetActivatedCommand() const {
  ORXHostServices::Get().Enter("ORXCommandSelector::GetActivatedCommand");
  return ORXHostSession::Get().GetActivatedCommand();
}

ORXApplicationFrame* ORXApplicationFrame::GetFrame() {
  static ORXApplicationFrame frame;
  // The frame object is the same for every call; the session alone decides whether callers see it,
  // so the result must be tested for null.
  return ORXHostSession::Get().HasApplicationFrame() ? &frame : nullptr;
}

ORXString ORXApplicationFrame::GetCurrentWorkbench() const {
  ORXFrmContext* pContext = ORXHostSession::Get().GetContext();
  // Without a context the workbench name is empty.
  return pContext ? pContext->GetWorkbenchName() : ORXString();
}
