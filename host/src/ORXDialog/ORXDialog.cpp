/*
 * Keeps the state of dialogs and buttons: sensitivity, visibility, title, attachments and grid
 * constraints, with no drawing or placing. A dialog records attachments only for its direct
 * children, and ChildLeft and ReplaceInAttachments update those records when children leave or are
 * swapped. The SetState methods of check and radio buttons ignore unknown values and repeats,
 * store the new state and then notify if asked.
 */
#include "ORXDialog/ORXDialog.h"
#include "ORXDialog/ORXDlgNotifications.h"
#include "ORXServices/ORXMsgCatalog.h"

#include <algorithm>

ORXDialog::ORXDialog(ORXDialog* pParent, const char* name, unsigned long style)
    : ORXImplements(pParent, name), _style(style) {}

ORXDialog::~ORXDialog() = default;

ORXDialog* ORXDialog::GetParentDialog() const { return dynamic_cast<ORXDialog*>(GetFather()); }

// Any other value leaves the current state as it is.
void ORXDialog::SetSensitivity(unsigned long state) {
  if (state == ORXDlgEnable || state == ORXDlgDisable) _sensitive = state == ORXDlgEnable;
}

void ORXDialog::SetVisibility(unsigned long state) {
  if (state == ORXDlgShow || state == ORXDlgHide) _visible = state == ORXDlgShow;
}

void ORXDialog::SetTitle(const ORXUnicodeString& title) {
  _title = title;
  // Marks even an empty title as set, so that GetTitle returns it instead of searching the
  // catalogs.
  _hasTitle = true;
}

ORXUnicodeString ORXDialog::GetTitle() const {
  if (_hasTitle) return _title;
  const std::string key = GetName() + ".Title";
  // The key keeps this dialog's own name while the search climbs: a dialog named Ok looks for
  // Ok.Title in its own catalogs, then in its parent's. An override of GetResourceFilename must
  // return null after its last catalog, as that ends the inner loop.
  for (const ORXDialog* p = this; p; p = p->GetParentDialog())
    for (int i = 0;; ++i) {
      const char* catalog = p->GetResourceFilename(i);
      if (!catalog) break;
      ORXUnicodeString text = ORXMsgCatalog::BuildMessage(catalog, key.c_str(), "");
      if (!text.IsEmpty()) return text;
    }
  return {};
}

const char* ORXDialog::GetResourceFilename(int) const { return nullptr; }

void ORXDialog::SetHorizontalAttachment(int tabulation, int mode,
                                        std::initializer_list<ORXDialog*> controls) {
  Attach(true, tabulation, mode, controls);
}

void ORXDialog::SetVerticalAttachment(int tabulation, int mode,
                                      std::initializer_list<ORXDialog*> controls) {
  Attach(false, tabulation, mode, controls);
}

void ORXDialog::Attach(bool horizontal, int tabulation, int mode,
                       std::initializer_list<ORXDialog*> controls) {
  ORXDlgAttachment attachment{horizontal, tabulation, mode, {}};
  // Null pointers and dialogs with another father are dropped; if none is left, no attachment is
  // recorded.
  for (ORXDialog* p : controls)
    if (p && p->GetFather() == this) attachment.controls.push_back(p);
  if (!attachment.controls.empty()) _attachments.push_back(std::move(attachment));
}

void ORXDialog::SetGridConstraints(const ORXDlgGridConstraints& constraints) {
  _grid = constraints;
  _hasGrid = true;
}

// Compares addresses only and never looks into pChild. Attachments left without controls go too,
// so that none stays empty.
void ORXDialog::ChildLeft(ORXCommand* pChild) {
  for (ORXDlgAttachment& a : _attachments)
    std::erase_if(a.controls,
                  [pChild](ORXDialog* p) { return static_cast<ORXCommand*>(p) == pChild; });
  std::erase_if(_attachments, [](const ORXDlgAttachment& a) { return a.controls.empty(); });
}

ORXDlgPushButton::ORXDlgPushButton(ORXDialog* pParent, const char* name, unsigned long style)
    : ORXImplements(pParent, name, style),
      _spActivate(ORXMakeAs<ORXNotification, ORXDlgPushBActivateNotification>()) {}

ORXDlgPushButton::~ORXDlgPushButton() = default;

ORXDlgCheckButton::ORXDlgCheckButton(ORXDialog* pParent, const char* name, unsigned long style)
    : ORXImplements(pParent, name, style),
      _spModify(ORXMakeAs<ORXNotification, ORXDlgChkBModifyNotification>()) {}

ORXDlgCheckButton::~ORXDlgCheckButton() = default;

void ORXDlgCheckButton::SetState(unsigned long state, int notify) {
  if (state != ORXDlgChecked && state != ORXDlgUnchecked) return;
  const bool checked = state == ORXDlgChecked;
  if (checked == _checked) return;
  _checked = checked;
  if (notify) SendNotification(_spModify.get());
}

void ORXDlgFrame::ReplaceKeepAttachments(ORXDialog* pNew, ORXDialog* pOld) {
  ReplaceInAttachments(pNew, pOld);
}

void ORXDialog::ReplaceInAttachments(ORXDialog* pNew, ORXDialog* pOld) {
  // Call this while pOld is still in the lists: once ChildLeft has removed it, pNew has no place
  // to take.
  if (!pNew || !pOld || pNew->GetFather() != this) return;
  for (ORXDlgAttachment& a : _attachments)
    std::replace(a.controls.begin(), a.controls.end(), pOld, pNew);
}

ORXDlgRadioButton::ORXDlgRadioButton(ORXDialog* pParent, const char* name, unsigned long style)
    : ORXImplements(pParent, name, style),
      _spModify(ORXMakeAs<ORXNotification, ORXDlgRadBModifyNotification>()) {}

ORXDlgRadioButton::~ORXDlgRadioButton() = default;

void ORXDlgRadioButton::SetState(unsigned long state, int notify) {
  if (state != ORXDlgChecked && state != ORXDlgUnchecked) return;
  const bool on = state == ORXDlgChecked;
  if (on == _on) return;
  _on = on;
  // Radio buttons with the same father are turned off by writing _on directly, so they send no
  // notification. It happens before this button notifies, so receivers find the group already
  // settled.
  if (on && GetFather())
    for (ORXCommand* pSibling : GetFather()->GetChildren())
      if (auto* pRadio = dynamic_cast<ORXDlgRadioButton*>(pSibling); pRadio && pRadio != this)
        pRadio->_on = false;
  if (notify) SendNotification(_spModify.get());
}
