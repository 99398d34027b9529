// The property dialog's editors: the interface the dialog drives a page through, the editor base
// class that answers it with operations an editor overrides, and the factory base the editor
// manager makes editors with, by name.
#pragma once

#include "ORXFrame/ORXIRootProperties.h"
#include "ORXNavigation/ORXINavigateObject.h"
#include "ORXObjectModeler/ORXComponent.h"
#include "ORXServices/ORXString.h"

class ORXDialog;
class ORXSettingRepository;

class ORX_HOST_API ORXIEditProperties : public ORXInterface<"ORXIEditProperties"> {
public:
  // Builds the page's content in its dialog.
  virtual void BuildProperties(ORXDialog* pParent) = 0;
  virtual void AnalyseNotification() = 0;
  virtual ORXUnicodeString& GetTitle(ORXUnicodeString& title) = 0;
  // The objects the page edits, after SelectObjects chose them.
  virtual void SetObjects(const ORXListValORXBaseUnknown_var& objects) = 0;
  // OK or Apply: the page keeps its changes.
  virtual void Commit() = 0;
  // Cancel: the page undoes its changes.
  virtual void Cancel() = 0;
  // Keeps in accepted those of proposed (the dialog's selection) the page can edit.
  virtual void SelectObjects(ORXListValORXBaseUnknown_var& accepted,
                             const ORXListValORXBaseUnknown_var& proposed) = 0;
  virtual int GetMode() = 0;
  virtual ORXListValORXString GetUnexpectedTabpages() = 0;
  virtual ORXListValORXString GetSubEditorList() = 0;
};

// An editor answers ORXIEditProperties through its editor operations; each has the host's default
// (nothing done, nothing accepted).
class ORX_HOST_API ORXEditor : public ORXImplements<ORXEditor, ORXComponent, ORXIEditProperties> {
public:
  static constexpr ORXClassInfo Info{"ORXEditor", 1, "ORXNull", "ORXSystem"};
  using MetaBase = ORXComponent;

  ORXEditor() = default;

  // The editor operations, in the platform's slot order.
  virtual void BuildEditor(ORXDialog* pParent);
  virtual void OnEditorNotification();
  virtual ORXUnicodeString& GetEditorTitle(ORXUnicodeString& title);
  virtual void SetEditedObjects(const ORXListValORXBaseUnknown_var& objects);
  // A settings page commits into its repository.
  virtual void CommitModification(ORXSettingRepository* pRepository);
  // An object page commits into its objects.
  virtual void CommitModification();
  virtual void CancelModification(ORXSettingRepository* pRepository);
  virtual void CancelModification();
  virtual void SelectEditedObjects(ORXListValORXBaseUnknown_var& accepted,
                                   const ORXListValORXBaseUnknown_var& proposed);
  virtual void GetEditorMode(int& mode);
  virtual ORXListValORXString GetListOfUnexpectedTabpages();
  virtual ORXListValORXString GetSubEditors();

  // ORXIEditProperties, forwarded to the editor operations.
  void BuildProperties(ORXDialog* pParent) final { BuildEditor(pParent); }
  void AnalyseNotification() final { OnEditorNotification(); }
  ORXUnicodeString& GetTitle(ORXUnicodeString& title) final { return GetEditorTitle(title); }
  void SetObjects(const ORXListValORXBaseUnknown_var& objects) final { SetEditedObjects(objects); }
  void Commit() final { CommitModification(); }
  void Cancel() final { CancelModification(); }
  void SelectObjects(ORXListValORXBaseUnknown_var& accepted,
                     const ORXListValORXBaseUnknown_var& proposed) final {
    SelectEditedObjects(accepted, proposed);
  }
  int GetMode() final {
    int mode = 0;
    GetEditorMode(mode);
    return mode;
  }
  ORXListValORXString GetUnexpectedTabpages() final { return GetListOfUnexpectedTabpages(); }
  ORXListValORXString GetSubEditorList() final { return GetSubEditors(); }

protected:
  ~ORXEditor() override = default;
};

// What the editor manager asks of a factory: whether it makes the editor of a name, and the new
// editor as the interface of a name (one reference), or null. A factory's own interface, by which
// the manager finds it among its extensions, derives from this one.
class ORX_HOST_API ORXIEditorFactory : public ORXInterface<"ORXIEditorFactory"> {
public:
  virtual bool Support(const ORXUnicodeString& name) = 0;
  virtual ORXBaseUnknown* Create(const ORXUnicodeString& interfaceName) = 0;
};

// A factory of the editor manager: an extension of the late type "ORXEditorManager" answering
// "ORXI" + the editor's name without "ORX" + "Factory" (an ORXIEditorFactory).
class ORX_HOST_API ORXEditorFactory : public ORXImplements<ORXEditorFactory, ORXComponent> {
public:
  static constexpr ORXClassInfo Info{"ORXEditorFactory", 1, "ORXNull", "ORXSystem"};
  using MetaBase = ORXComponent;

  // Whether the host lets the framework's editors be made.
  static bool IsAuthorized(const char* framework);

protected:
  explicit ORXEditorFactory(ORXBaseUnknown* pManager = nullptr) : ORXImplements(pManager) {}
  // A copy is a new factory bound to the same manager.
  ORXEditorFactory(const ORXEditorFactory& other) : ORXImplements(other.GetBoundObject()) {}
  ORXEditorFactory& operator=(const ORXEditorFactory&) { return *this; }
  ~ORXEditorFactory() override = default;
};
