// What the lens and position editors share: the page's frame built in the property dialog, the
// edited objects kept when they are cameras, the page made insensitive where the camera may not be
// changed, the long help of the workbench, the title, commit and cancel handed to the frame. Each
// editor gives its frame, its catalogue (its class name) and the key of its title.
#pragma once

#include "ORXCamModule.h"
#include "ORXCamPropertyFrame.h"
#include "ORXCamPropertyFrameOwner.h"
#include "ORXFrame/ORXEditor.h"

class ORXCamPropertyEditor : public ORXEditor, public ORXCamPropertyFrameOwner {
public:
  using ORXEditor::CancelModification;
  using ORXEditor::CommitModification;

  void BuildEditor(ORXDialog* pParent) override;
  void OnEditorNotification() override;
  ORXUnicodeString& GetEditorTitle(ORXUnicodeString& title) override;
  void SetEditedObjects(const ORXListValORXBaseUnknown_var& objects) override;
  void CommitModification() override;
  void CancelModification() override;
  void SelectEditedObjects(ORXListValORXBaseUnknown_var& accepted,
                           const ORXListValORXBaseUnknown_var& proposed) override;
  void GetEditorMode(int& mode) override { mode = 3; }
  void ForgetFrame() override { _pFrame = nullptr; }

  // A factory's Create: a new Editor as the interface of that name (one reference), or null; null
  // too when the host does not let the module's editors be made.
  template <class Editor> static ORXBaseUnknown* Make(const ORXUnicodeString& interfaceName) {
    if (!ORXEditorFactory::IsAuthorized(ORXCamFramework)) return nullptr;
    ORXSp<Editor> spEditor = ORXMake<Editor>();
    if (!spEditor) return nullptr;
    void* pv = nullptr;
    static_cast<ORXComponent*>(spEditor.get())
        ->QueryInterface(ORXIIDOf(interfaceName.ConvertToStdString()), &pv);
    return static_cast<ORXBaseUnknown*>(pv);
  }

protected:
  // catalog: the editor's message and resource catalogue; titleKey: its title's key there.
  ORXCamPropertyEditor(const char* catalog, const char* titleKey)
      : _catalog(catalog), _titleKey(titleKey) {}
  // A frame still there no longer calls the editor.
  ~ORXCamPropertyEditor() override;
  // The editor's frame in the page, named "frame" with the style 0xC0000; null when it cannot be
  // made.
  virtual ORXCamPropertyFrame* MakeFrame(ORXDialog* pParent) = 0;

private:
  void SetLongHelp();

  const char* _catalog;
  const char* _titleKey;
  ORXCamPropertyFrame* _pFrame = nullptr;
};
