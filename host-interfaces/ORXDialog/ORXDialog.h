// The dialog toolkit: a dialog is a command whose father is its parent dialog (the parent holds
// the creation reference of its children and lays them out by its attachments). Dialogs have a
// style given at creation, a sensitivity, a visibility, a title from their resource catalogue,
// and send notifications to those who registered for them (ORXCommand::AddAnalyseNotificationCB).
#pragma once

#include "ORXFrame/ORXCommand.h"
#include "ORXServices/ORXString.h"

#include <initializer_list>
#include <vector>

// Visibility and sensitivity states.
inline constexpr unsigned long ORXDlgShow = 2;
inline constexpr unsigned long ORXDlgHide = 4;
inline constexpr unsigned long ORXDlgEnable = 8;
inline constexpr unsigned long ORXDlgDisable = 16;

// Attachment modes (see ORXDlgAttachment): the controls of a row side by side; on a vertical
// tabulation, the controls' left side or their right side.
inline constexpr int ORXDlgAttachSideBySide = 5;
inline constexpr int ORXDlgAttachLeft = 1;
inline constexpr int ORXDlgAttachRight = 4;

class ORXDialog;

// A child's cell in its parent's grid: the row and column it starts at, how many it spans, and a
// justification the host keeps for the layout.
struct ORXDlgGridConstraints {
  int row = 0;
  int column = 0;
  int rowSpan = 1;
  int columnSpan = 1;
  int justification = 0;
  friend bool operator==(const ORXDlgGridConstraints&, const ORXDlgGridConstraints&) = default;
};

// Controls attached on one tabulation. A horizontal tabulation is a row: its controls stand side
// by side, in the order given. A vertical tabulation is a line across the rows: mode 1 puts the
// controls' left side on it, mode 4 their right side, so that a control attached with mode 4
// stretches to the width its parent gives it.
struct ORXDlgAttachment {
  bool horizontal;
  int tabulation;
  int mode;
  std::vector<ORXDialog*> controls;
};

class ORX_HOST_API ORXDialog : public ORXImplements<ORXDialog, ORXCommand> {
public:
  static constexpr ORXClassInfo Info{"ORXDialog", 1, "ORXNull", "ORXSystem"};
  using MetaBase = ORXCommand;

  // A dialog made with a parent becomes its child; a dialog without one is a window of its own,
  // whose creation reference is the caller's.
  ORXDialog(ORXDialog* pParent, const char* name, unsigned long style);

  unsigned long GetStyle() const { return _style; }
  // The parent dialog, or null.
  ORXDialog* GetParentDialog() const;

  // ORXDlgEnable or ORXDlgDisable; another state leaves the dialog as it is.
  void SetSensitivity(unsigned long state);
  // 1 when this dialog is sensitive, 0 when not (whatever its parents).
  short IsSetSensitivity() const { return _sensitive ? 1 : 0; }
  // ORXDlgShow or ORXDlgHide; another state leaves the dialog as it is.
  void SetVisibility(unsigned long state);
  unsigned long GetVisibility() const { return _visible ? ORXDlgShow : ORXDlgHide; }

  // The title set, or else the text of the key "<name>.Title" in the nearest resource
  // catalogue: this dialog's, then its parents' (each in the order GetResourceFilename gives).
  void SetTitle(const ORXUnicodeString& title);
  ORXUnicodeString GetTitle() const;
  // The name of the index-th resource catalogue of this dialog's class, or null after the last.
  // A dialog of the toolkit has none.
  virtual const char* GetResourceFilename(int index) const;

  // Attaches children on a tabulation (see ORXDlgAttachment); controls that are not children of
  // this dialog are left out.
  void SetHorizontalAttachment(int tabulation, int mode,
                               std::initializer_list<ORXDialog*> controls);
  void SetVerticalAttachment(int tabulation, int mode, std::initializer_list<ORXDialog*> controls);
  const std::vector<ORXDlgAttachment>& GetAttachments() const { return _attachments; }
  // This dialog's cell in its parent's grid; a dialog without one has none (HasGridConstraints).
  void SetGridConstraints(const ORXDlgGridConstraints& constraints);
  bool HasGridConstraints() const { return _hasGrid; }
  const ORXDlgGridConstraints& GetGridConstraints() const { return _grid; }

protected:
  ~ORXDialog() override;
  // A child that leaves takes its attachments along.
  void ChildLeft(ORXCommand* pChild) override;
  // The new child stands wherever the old one stood in the attachments.
  void ReplaceInAttachments(ORXDialog* pNew, ORXDialog* pOld);

private:
  void Attach(bool horizontal, int tabulation, int mode,
              std::initializer_list<ORXDialog*> controls);

  unsigned long _style;
  bool _sensitive = true;
  bool _visible = true;
  bool _hasTitle = false;
  bool _hasGrid = false;
  ORXDlgGridConstraints _grid;
  ORXUnicodeString _title;
  std::vector<ORXDlgAttachment> _attachments;
};

// A frame: a dialog that holds and lays out other dialogs.
class ORX_HOST_API ORXDlgFrame : public ORXImplements<ORXDlgFrame, ORXDialog> {
public:
  static constexpr ORXClassInfo Info{"ORXDlgFrame", 1, "ORXNull", "ORXSystem"};
  using MetaBase = ORXDialog;

  ORXDlgFrame(ORXDialog* pParent, const char* name, unsigned long style)
      : ORXImplements(pParent, name, style) {}
  // The new control takes the old one's place in every attachment of this frame.
  void ReplaceKeepAttachments(ORXDialog* pNew, ORXDialog* pOld);
  // The child fills the frame: it is attached to its four sides.
  void Attach4Sides(ORXDialog* pChild) {
    SetHorizontalAttachment(0, 1, {pChild});
    SetVerticalAttachment(0, 4, {pChild});
  }

protected:
  ~ORXDlgFrame() override = default;
};

// A line of text: its title.
class ORX_HOST_API ORXDlgLabel : public ORXImplements<ORXDlgLabel, ORXDialog> {
public:
  static constexpr ORXClassInfo Info{"ORXDlgLabel", 1, "ORXNull", "ORXSystem"};
  using MetaBase = ORXDialog;

  ORXDlgLabel(ORXDialog* pParent, const char* name, unsigned long style)
      : ORXImplements(pParent, name, style) {}

protected:
  ~ORXDlgLabel() override = default;
};

// A push button showing its title; pressing it sends its activate notification.
class ORX_HOST_API ORXDlgPushButton : public ORXImplements<ORXDlgPushButton, ORXDialog> {
public:
  static constexpr ORXClassInfo Info{"ORXDlgPushButton", 1, "ORXNull", "ORXSystem"};
  using MetaBase = ORXDialog;

  ORXDlgPushButton(ORXDialog* pParent, const char* name, unsigned long style);
  ORXNotification* GetPushBActivateNotification() const { return _spActivate.get(); }

protected:
  ~ORXDlgPushButton() override;

private:
  ORXSp<ORXNotification> _spActivate;
};

// A separator line: its title is its caption.
class ORX_HOST_API ORXDlgSeparator : public ORXImplements<ORXDlgSeparator, ORXDialog> {
public:
  static constexpr ORXClassInfo Info{"ORXDlgSeparator", 1, "ORXNull", "ORXSystem"};
  using MetaBase = ORXDialog;

  ORXDlgSeparator(ORXDialog* pParent, const char* name, unsigned long style)
      : ORXImplements(pParent, name, style) {}

protected:
  ~ORXDlgSeparator() override = default;
};

// Button states of check and radio buttons.
inline constexpr unsigned long ORXDlgChecked = 0x40000;
inline constexpr unsigned long ORXDlgUnchecked = 0x80000;

// A check button showing its title. SetState with notify 1 sends its modify notification when
// the state changes; so does the user's click (ORXHostDialog::Click), which toggles it.
class ORX_HOST_API ORXDlgCheckButton : public ORXImplements<ORXDlgCheckButton, ORXDialog> {
public:
  static constexpr ORXClassInfo Info{"ORXDlgCheckButton", 1, "ORXNull", "ORXSystem"};
  using MetaBase = ORXDialog;

  ORXDlgCheckButton(ORXDialog* pParent, const char* name, unsigned long style);
  // ORXDlgChecked or ORXDlgUnchecked; another state leaves the button as it is.
  void SetState(unsigned long state, int notify = 1);
  unsigned long GetState() const { return _checked ? ORXDlgChecked : ORXDlgUnchecked; }
  ORXNotification* GetChkBModifyNotification() const { return _spModify.get(); }

protected:
  ~ORXDlgCheckButton() override;

private:
  bool _checked = false;
  ORXSp<ORXNotification> _spModify;
};

// A radio button showing its title. The radio buttons of one parent are a group: one set on sets
// the others off (without notification). SetState with notify 1 sends its modify notification
// when its state changes; a click on it (ORXHostDialog::Click) sets it on.
class ORX_HOST_API ORXDlgRadioButton : public ORXImplements<ORXDlgRadioButton, ORXDialog> {
public:
  static constexpr ORXClassInfo Info{"ORXDlgRadioButton", 1, "ORXNull", "ORXSystem"};
  using MetaBase = ORXDialog;

  ORXDlgRadioButton(ORXDialog* pParent, const char* name, unsigned long style);
  // ORXDlgChecked or ORXDlgUnchecked; another state leaves the button as it is.
  void SetState(unsigned long state, int notify = 1);
  unsigned long GetState() const { return _on ? ORXDlgChecked : ORXDlgUnchecked; }
  ORXNotification* GetRadBModifyNotification() const { return _spModify.get(); }

protected:
  ~ORXDlgRadioButton() override;

private:
  bool _on = false;
  ORXSp<ORXNotification> _spModify;
};
