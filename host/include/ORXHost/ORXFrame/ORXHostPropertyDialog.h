// The property dialog as a person meets it: opened on the current selection, it asks the first
// selected object (a path element's leaf) for its editor list (ORXIRootProperties), finds each
// editor's factory among the editor manager's extensions, asks it Support then Create, builds the
// editor's page, offers it the selection (SelectObjects, then SetObjects with what it kept) and
// shows the pages with their titles. OK commits every page and closes, Apply commits and stays
// open, Cancel cancels every page and closes. Closing destroys the pages (and so what the editors
// built in them) before the editors are released. An editor name without factory (the host's own
// "ORXFeatPropEditor", "ORXGraphicPropertiesEditor") is a page of the host, titled from the
// catalogue "ORXHostPropertyDialog" (the name when it has none) and left empty.
// While the dialog is open and no other command is activated, its own command ("Properties",
// answering ORXIHelp) is the activated one.
#pragma once

#include "ORXFrame/ORXCommandSelector.h"
#include "ORXFrame/ORXEditor.h"
#include "ORXFrame/ORXEditorPage.h"
#include "ORXHost/ORXObjectModeler/ORXHostObject.h"

#include <string>
#include <vector>

// A command with help: keeps the long help identifiers it is given.
class ORX_HOST_API ORXHostHelpCommand
    : public ORXImplements<ORXHostHelpCommand, ORXCommand, ORXIHelp> {
public:
  static constexpr ORXClassInfo Info{"ORXHostHelpCommand", 1, "ORXNull", "ORXSystem"};
  using MetaBase = ORXCommand;

  explicit ORXHostHelpCommand(const char* name) : ORXImplements(nullptr, name) {}
  void SetLongHelpId(const ORXUnicodeString& id) override;
  const std::vector<ORXUnicodeString>& GetLongHelpIds() const { return _ids; }

protected:
  ~ORXHostHelpCommand() override = default;

private:
  std::vector<ORXUnicodeString> _ids;
};

class ORX_HOST_API ORXHostPropertyDialog {
public:
  struct Page {
    std::string editor;
    ORXUnicodeString title;
    ORXEditorPage* pPage;               // a child of the dialog's window
    ORXSp<ORXIEditProperties> spEditor; // null: a page of the host's own
  };

  ORXHostPropertyDialog() = default;
  ~ORXHostPropertyDialog() { Close(); }
  ORXHostPropertyDialog(const ORXHostPropertyDialog&) = delete;
  ORXHostPropertyDialog& operator=(const ORXHostPropertyDialog&) = delete;

  // Opens on the current selection; empty when open, else why not (nothing selected, no
  // property pages, already open).
  std::string Open();
  bool IsOpen() const { return static_cast<bool>(_spWindow); }
  const ORXListValORXString& GetEditorList() const { return _editors; }
  const std::vector<Page>& GetPages() const { return _pages; }
  // The page of that editor, or null.
  const Page* FindPage(std::string_view editor) const;
  // The command the dialog activated (null when another command was activated already).
  ORXHostHelpCommand* GetHelpCommand() const { return _spHelp.get(); }

  // False when the dialog is not open or a request was aborted (the dialog still closes for OK
  // and Cancel).
  bool Ok();
  bool Apply();
  bool Cancel();
  // Destroys the pages, then releases the editors; nothing happens when it is not open.
  void Close();

private:
  bool CommitAll();
  // The page of an editor name (the editor made through its factory, or none).
  void AddPage(const std::string& editor, const ORXListValORXBaseUnknown_var& proposed);
  ORXSp<ORXIEditProperties> MakeEditor(const std::string& editor);

  ORXSp<ORXDlgFrame> _spWindow;
  ORXSp<ORXHostObject> _spManager;
  ORXSp<ORXHostHelpCommand> _spHelp;
  ORXListValORXString _editors;
  std::vector<Page> _pages;
};
