/*
 * Plays the part of the property dialog for the current selection. Open asks the first selected
 * object for its editor names, then makes a page and, where a factory supports it, an editor for
 * each. Ok, Apply and Cancel pass the user's choice on to every editor, and Close takes everything
 * down in a fixed order. Each call into an editor is a separate host request, so delayed
 * destructions are processed between steps and an abort stops that step alone.
 */
#include "ORXHost/ORXHostPropertyDialog.h"

#include "ORXDialog/ORXNavigation3DViewer.h"
#include "ORXHost/ORXHostFrame.h"
#include "ORXHost/ORXHostServices.h"
#include "ORXHost/ORXHostSession.h"
#include "ORXServices/ORXMsgCatalog.h"

namespace {
// The object a selection element stands for: a path element's leaf, or the element itself.
ORXBaseUnknown* ObjectOf(ORXBaseUnknown* pElement) {
  auto* pPath = pElement ? dynamic_cast<ORXPathElement*>(pElement->GetComponent()) : nullptr;
  if (!pPath) return pElement;
  // The leaf is the last element of the path; an empty path stands for no object.
  return pPath->GetSize() > 0 ? (*pPath)[pPath->GetSize() - 1] : nullptr;
}

// A shown dialog gets its windows made: every navigation 3D viewer in it is realized.
void Realize(ORXCommand* pDialog) {
  if (auto* pViewer = dynamic_cast<ORXNavigation3DViewer*>(pDialog)) pViewer->Realize();
  for (ORXCommand* pChild : pDialog->GetChildren())
    Realize(pChild);
}
} // namespace

void ORXHostHelpCommand::SetLongHelpId(const ORXUnicodeString& id) {
  ORXHostServices::Get().Enter("ORXIHelp::SetLongHelpId", id.ConvertToStdString());
  _ids.push_back(id);
}

// Returns an empty string on success, otherwise the reason the dialog did not open.
std::string ORXHostPropertyDialog::Open() {
  if (IsOpen()) return "the property dialog is open already";
  ORXFrmEditor* pEditor = ORXHostFrame::Get().GetCurrentEditor();
  ORXCSO* pCSO = pEditor ? pEditor->GetCSO() : nullptr;
  if (!pCSO || pCSO->GetSize() == 0) return "nothing is selected";
  ORXListValORXBaseUnknown_var proposed;
  // The selection counts from 1, while proposed counts from 0.
  for (int i = 1; i <= pCSO->GetSize(); ++i)
    proposed.emplace_back(pCSO->GetElement(i));

  ORXListValORXString editors;
  bool hasRoot = false;
  ORXHostFrame::Get().Call([&] {
    // The first selected object alone decides which editors appear; the whole selection is still
    // proposed to each of them.
    ORXSp<ORXIRootProperties> spRoot = ORXQuery<ORXIRootProperties>(ObjectOf(proposed[0].get()));
    if (!spRoot) return;
    hasRoot = true;
    editors = spRoot->GetEditorList();
  });
  if (!hasRoot) return "the selection has no property pages";

  _editors = std::move(editors);
  // A command already active is left in place; the dialog puts its own there only when there is
  // none.
  if (!ORXHostSession::Get().GetActivatedCommand()) {
    _spHelp = ORXMake<ORXHostHelpCommand>("Properties");
    ORXHostSession::Get().SetActivatedCommand(_spHelp.get());
  }
  // Window and manager must exist before the pages: AddPage makes its page a child of the window,
  // and MakeEditor asks the manager for factories.
  _spWindow = ORXMake<ORXDlgFrame>(nullptr, "propertyDialog", 0);
  _spManager = ORXMake<ORXHostObject>("ORXEditorManager", "editorManager");
  for (const std::string& editor : _editors)
    AddPage(editor, proposed);
  return {};
}

// Gives an empty pointer when the name is too short, no factory is found, the factory declines or
// the request aborts.
ORXSp<ORXIEditProperties> ORXHostPropertyDialog::MakeEditor(const std::string& editor) {
  if (editor.size() <= 3) return {};
  ORXSp<ORXIEditProperties> spEditor;
  ORXHostFrame::Get().Call([&] {
    // The three-letter prefix gives way to the interface prefix: "ORXViewEditor" asks for
    // "ORXIViewEditorFactory".
    const std::string factoryInterface = "ORXI" + editor.substr(3) + "Factory";
    void* pv = nullptr;
    if (_spManager->QueryInterface(ORXIIDOf(factoryInterface), &pv) != S_OK || !pv) return;
    // QueryInterface has already counted a reference for the caller; Attach takes it over instead
    // of adding another.
    ORXSp<ORXBaseUnknown> spFound = ORXSp<ORXBaseUnknown>::Attach(static_cast<ORXBaseUnknown*>(pv));
    ORXSp<ORXIEditorFactory> spFactory = ORXQuery<ORXIEditorFactory>(spFound.get());
    if (!spFactory || !spFactory->Support(ORXUnicodeString(editor))) return;
    ORXSp<ORXBaseUnknown> spMade = ORXSp<ORXBaseUnknown>::Attach(
        spFactory->Create(ORXUnicodeString(ORXIEditProperties::ClassName)));
    spEditor = ORXQuery<ORXIEditProperties>(spMade.get());
  });
  return spEditor;
}

void ORXHostPropertyDialog::AddPage(const std::string& editor,
                                    const ORXListValORXBaseUnknown_var& proposed) {
  // The page belongs to the window as its father; pPage is a plain pointer, valid until Close.
  Page page{editor, {}, new ORXEditorPage(_spWindow.get(), editor.c_str(), 0), MakeEditor(editor)};
  // A name without an editor still gets a page, titled from the message catalog, so the page list
  // matches the editor list.
  if (!page.spEditor) {
    page.title = ORXMsgCatalog::BuildMessage("ORXHostPropertyDialog", editor.c_str());
    _pages.push_back(std::move(page));
    return;
  }
  ORXIEditProperties* pEdit = page.spEditor.get();
  ORXEditorPage* pPage = page.pPage;
  ORXHostFrame::Get().Call([&] { pEdit->BuildProperties(pPage); });
  ORXHostFrame::Get().Call([&] {
    ORXListValORXBaseUnknown_var accepted;
    // The editor picks what it can edit from the proposed objects, and is then given only those.
    pEdit->SelectObjects(accepted, proposed);
    pEdit->SetObjects(accepted);
  });
  // Making the windows is a request of its own: what the page sets up as they are made is
  // announced on the host's next turn, once it has returned.
  ORXHostFrame::Get().Call([pPage] { Realize(pPage); });
  ORXHostFrame::Get().Call([&] { pEdit->GetTitle(page.title); });
  _pages.push_back(std::move(page));
}

const ORXHostPropertyDialog::Page* ORXHostPropertyDialog::FindPage(std::string_view editor) const {
  for (const Page& page : _pages)
    if (page.editor == editor) return &page;
  return nullptr;
}

bool ORXHostPropertyDialog::CommitAll() {
  bool done = true;
  for (const Page& page : _pages)
    if (ORXIEditProperties* pEdit = page.spEditor.get())
      done = ORXHostFrame::Get().Call([pEdit] { pEdit->Commit(); }) && done;
  return done;
}

// Closes the dialog even when a commit was aborted; the result tells whether all of them
// completed.
bool ORXHostPropertyDialog::Ok() {
  if (!IsOpen()) return false;
  const bool done = CommitAll();
  Close();
  return done;
}

bool ORXHostPropertyDialog::Apply() { return IsOpen() && CommitAll(); }

bool ORXHostPropertyDialog::Cancel() {
  if (!IsOpen()) return false;
  bool done = true;
  for (const Page& page : _pages)
    if (ORXIEditProperties* pEdit = page.spEditor.get())
      done = ORXHostFrame::Get().Call([pEdit] { pEdit->Cancel(); }) && done;
  Close();
  return done;
}

void ORXHostPropertyDialog::Close() {
  if (!IsOpen()) return;
  // The pages go first: what an editor built in its page may still call the editor as it ends.
  for (Page& page : _pages) {
    ORXEditorPage* pPage = page.pPage;
    ORXHostFrame::Get().Call([pPage] {
      // Detached first, the page is no longer among the window's children, so this Release gives
      // up the creation reference and the window cannot release it again.
      pPage->SetFather(nullptr);
      pPage->Release();
    });
    page.pPage = nullptr;
  }
  ORXHostFrame::Get().Call([this] {
    // Editors end while the window and the manager that supplied their factories are still held.
    for (Page& page : _pages)
      page.spEditor.reset();
    _pages.clear();
    _spWindow.reset();
    _spManager.reset();
  });
  _editors.clear();
  // Another command may have been activated since Open; only the dialog's own is taken back.
  if (_spHelp && ORXHostSession::Get().GetActivatedCommand() == _spHelp.get())
    ORXHostSession::Get().SetActivatedCommand(nullptr);
  _spHelp.reset();
}
