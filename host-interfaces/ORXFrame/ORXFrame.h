// The application frame: layouts, windows, editors and the current selection.
#pragma once

#include "ORXEvents/ORXCallbackManager.h"
#include "ORXFrame/ORXISearchObject.h"
#include "ORXServices/ORXString.h"
#include "ORXVisualization/ORXViewer.h"

#include <vector>

class ORXFrmEditor;

class ORX_HOST_API ORXFrmWindow : public ORXImplements<ORXFrmWindow, ORXComponent> {
public:
  static constexpr ORXClassInfo Info{"ORXFrmWindow", 1, "ORXNull", "ORXSystem"};
  using MetaBase = ORXComponent;

  explicit ORXFrmWindow(ORXUnicodeString title);
  ORXViewer* GetViewer() const { return _spViewer.get(); }
  void SetViewer(ORXViewer* pViewer) { _spViewer = ORXSp<ORXViewer>(pViewer); }
  const ORXUnicodeString& GetTitle() const { return _title; }
  void SetTitle(const ORXUnicodeString& title) { _title = title; }
  // The editor of the document the window shows, or null.
  ORXFrmEditor* GetEditor() const;
  void SetEditor(ORXFrmEditor* pEditor);

protected:
  ~ORXFrmWindow() override;

private:
  ORXUnicodeString _title;
  ORXSp<ORXViewer> _spViewer;
  ORXSp<ORXFrmEditor> _spEditor;
};

class ORX_HOST_API ORXFrmLayout : public ORXImplements<ORXFrmLayout, ORXComponent> {
public:
  static constexpr ORXClassInfo Info{"ORXFrmLayout", 1, "ORXNull", "ORXSystem"};
  using MetaBase = ORXComponent;

  // The application frame's current layout, or null.
  static ORXFrmLayout* GetCurrentLayout();

  ORXFrmLayout();
  ORXFrmWindow* GetCurrentWindow() const { return _spCurrent.get(); }
  void SetCurrentWindow(ORXFrmWindow* pWindow);
  void AddWindow(ORXFrmWindow* pWindow);
  void RemoveWindow(ORXFrmWindow* pWindow);
  const std::vector<ORXSp<ORXFrmWindow>>& GetWindows() const { return _windows; }
  // The layout's windows in order (the arguments are kept for the host's filters: 0, 0 lists
  // them all).
  std::vector<ORXFrmWindow*> GetWindowList(int, int) const;
  ORXCallbackManager* GetCallbackManager() const { return _spManager.get(); }
  // Null: a layout whose events nobody follows.
  void SetCallbackManager(ORXCallbackManager* pManager) {
    _spManager = ORXSp<ORXCallbackManager>(pManager);
  }

protected:
  ~ORXFrmLayout() override;

private:
  std::vector<ORXSp<ORXFrmWindow>> _windows;
  ORXSp<ORXFrmWindow> _spCurrent;
  ORXSp<ORXCallbackManager> _spManager;
};

// A path of objects from a root to a selected leaf.
class ORX_HOST_API ORXPathElement
    : public ORXImplements<ORXPathElement, ORXComponent, ORXISearchObject> {
public:
  static constexpr ORXClassInfo Info{"ORXPathElement", 1, "ORXNull", "ORXSystem"};
  using MetaBase = ORXComponent;

  ORXPathElement() = default;
  explicit ORXPathElement(const std::vector<ORXBaseUnknown*>& objects);
  ORXPathElement(const ORXPathElement& other);
  int GetSize() const { return static_cast<int>(_objects.size()); }
  // Element i from the root (0) to the leaf (size - 1); no reference added.
  ORXBaseUnknown* operator[](int i) const { return _objects[static_cast<std::size_t>(i)].get(); }
  void AddChildElement(ORXBaseUnknown* pObject) { _objects.emplace_back(pObject); }
  // Walks from the leaf towards the root: the first call gives the leaf, the next its father...
  void InitToLeafElement() { _cursor = GetSize(); }
  ORXBaseUnknown* NextFatherElement();
  // The object nearest to the leaf that answers iid, as that interface (a new reference), or null.
  ORXBaseUnknown* FindElement(const ORXIID& iid) const;
  // ORXISearchObject: FindElement.
  HRESULT FindObject(const ORXIID& iid, void** ppv) override;

protected:
  ~ORXPathElement() override = default;

private:
  std::vector<ORXSp<ORXBaseUnknown>> _objects;
  int _cursor = 0;
};

// The current selection: a list of elements, usually path elements.
class ORX_HOST_API ORXCSO : public ORXImplements<ORXCSO, ORXComponent> {
public:
  static constexpr ORXClassInfo Info{"ORXCSO", 1, "ORXNull", "ORXSystem"};
  using MetaBase = ORXComponent;

  ORXCSO() = default;
  int GetSize() const { return static_cast<int>(_elements.size()); }
  // Element index from 1 to size; null outside; no reference added.
  ORXBaseUnknown* GetElement(int index) const;
  void AddElement(ORXBaseUnknown* pElement) { _elements.emplace_back(pElement); }
  void Empty() { _elements.clear(); }
  void InitElementList() { _cursor = 0; }
  // The next element, or null at the end.
  ORXBaseUnknown* NextElement();

protected:
  ~ORXCSO() override = default;

private:
  std::vector<ORXSp<ORXBaseUnknown>> _elements;
  std::size_t _cursor = 0;
};

// The editor's set of interactive objects (handles and the like): shown in the viewers while they
// are in the set, and redrawn when updated.
class ORX_HOST_API ORXISO : public ORXImplements<ORXISO, ORXComponent> {
public:
  static constexpr ORXClassInfo Info{"ORXISO", 1, "ORXNull", "ORXSystem"};
  using MetaBase = ORXComponent;

  ORXISO() = default;
  // Keeps a reference on the object while it is in the set; adding it twice keeps it once.
  void AddObject(ORXBaseUnknown* pObject);
  void RemoveObject(ORXBaseUnknown* pObject, int option = 0);
  // The object's look changed: it is redrawn.
  void UpdateObject(ORXBaseUnknown* pObject, int option = 0);
  bool Contains(ORXBaseUnknown* pObject) const;
  const std::vector<ORXSp<ORXBaseUnknown>>& GetObjects() const { return _objects; }
  // How many updates there were, and the object of the last one, by address (it may be gone).
  int GetUpdateCount() const { return _updates; }
  const void* GetLastUpdated() const { return _pLastUpdated; }
  void Empty() { _objects.clear(); }

protected:
  ~ORXISO() override = default;

private:
  std::vector<ORXSp<ORXBaseUnknown>> _objects;
  int _updates = 0;
  const void* _pLastUpdated = nullptr;
};

class ORX_HOST_API ORXFrmEditor : public ORXImplements<ORXFrmEditor, ORXComponent> {
public:
  static constexpr ORXClassInfo Info{"ORXFrmEditor", 1, "ORXNull", "ORXSystem"};
  using MetaBase = ORXComponent;

  // The current editor, or null.
  static ORXFrmEditor* GetCurrentEditor();

  ORXFrmEditor();
  // The current selection (null when withheld) and the interactive objects.
  ORXCSO* GetCSO() const { return _spCSO.get(); }
  ORXISO* GetISO() const { return _spISO.get(); }
  void SetCSO(ORXCSO* pCSO) { _spCSO = ORXSp<ORXCSO>(pCSO); }
  // Null withholds the set of interactive objects.
  void SetISO(ORXISO* pISO) { _spISO = ORXSp<ORXISO>(pISO); }

protected:
  ~ORXFrmEditor() override = default;

private:
  ORXSp<ORXCSO> _spCSO;
  ORXSp<ORXISO> _spISO;
};
