/*
 * Holds the windows of a layout, the paths that name selected objects, and the object sets of an
 * editor. A layout shares ownership of its windows and tracks which is current. Each editor is
 * built with its own selection set and highlight set, ORXCSO and ORXISO. Paths and ORXCSO are read
 * through cursors, which run in opposite directions.
 */
#include "ORXFrame/ORXFrame.h"
#include "ORXHost/ORXHostFaults.h"
#include "ORXHost/ORXHostFrame.h"

#include <algorithm>

ORXFrmWindow::ORXFrmWindow(ORXUnicodeString title) : _title(std::move(title)) {}
ORXFrmWindow::~ORXFrmWindow() = default;

ORXFrmEditor* ORXFrmWindow::GetEditor() const { return _spEditor.get(); }
void ORXFrmWindow::SetEditor(ORXFrmEditor* pEditor) { _spEditor = ORXSp<ORXFrmEditor>(pEditor); }

ORXFrmLayout* ORXFrmLayout::GetCurrentLayout() { return ORXHostFrame::Get().GetCurrentLayout(); }

ORXFrmLayout::ORXFrmLayout() : _spManager(ORXMake<ORXCallbackManager>()) {}
ORXFrmLayout::~ORXFrmLayout() = default;

void ORXFrmLayout::SetCurrentWindow(ORXFrmWindow* pWindow) {
  _spCurrent = ORXSp<ORXFrmWindow>(pWindow);
}

void ORXFrmLayout::AddWindow(ORXFrmWindow* pWindow) {
  _windows.emplace_back(pWindow);
  // The first window added becomes current; later ones leave the current window alone.
  if (!_spCurrent) SetCurrentWindow(pWindow);
}

// Both arguments are ignored. The pointers are borrowed from the layout.
std::vector<ORXFrmWindow*> ORXFrmLayout::GetWindowList(int, int) const {
  std::vector<ORXFrmWindow*> list;
  for (const ORXSp<ORXFrmWindow>& sp : _windows)
    list.push_back(sp.get());
  return list;
}

void ORXFrmLayout::RemoveWindow(ORXFrmWindow* pWindow) {
  // Removing the current window leaves none current: choosing a successor is up to the caller, as
  // ORXHostWindows::Release does.
  if (_spCurrent.get() == pWindow) _spCurrent.reset();
  std::erase_if(_windows, [pWindow](const ORXSp<ORXFrmWindow>& sp) { return sp.get() == pWindow; });
}

ORXPathElement::ORXPathElement(const std::vector<ORXBaseUnknown*>& objects) {
  for (ORXBaseUnknown* p : objects)
    _objects.emplace_back(p);
  // The cursor starts past the leaf, so NextFatherElement climbs: for root, part, leaf it gives
  // leaf, part, root, then null.
  _cursor = GetSize();
}

// A copy shares the objects but starts its walk again from the leaf, wherever the other's cursor
// stands.
ORXPathElement::ORXPathElement(const ORXPathElement& other)
    : ORXImplements(), _objects(other._objects), _cursor(other.GetSize()) {}

ORXBaseUnknown* ORXPathElement::NextFatherElement() {
  if (_cursor <= 0) return nullptr;
  return _objects[static_cast<std::size_t>(--_cursor)].get();
}

ORXBaseUnknown* ORXPathElement::FindElement(const ORXIID& iid) const {
  // Searched from the leaf up, so the deepest element with the interface wins.
  for (auto it = _objects.rbegin(); it != _objects.rend(); ++it) {
    void* pv = nullptr;
    if (*it && SUCCEEDED((*it)->QueryInterface(iid, &pv)) && pv)
      return static_cast<ORXBaseUnknown*>(pv);
  }
  return nullptr;
}

HRESULT ORXPathElement::FindObject(const ORXIID& iid, void** ppv) {
  if (!ppv) return E_FAIL;
  *ppv = FindElement(iid);
  return *ppv ? S_OK : E_FAIL;
}

// Indexes run from 1 to GetSize(): index 1 reads slot 0, and 0 or anything past the size gives
// null.
ORXBaseUnknown* ORXCSO::GetElement(int index) const {
  if (index < 1 || index > GetSize()) return nullptr;
  return _elements[static_cast<std::size_t>(index - 1)].get();
}

ORXBaseUnknown* ORXCSO::NextElement() {
  if (_cursor >= _elements.size()) return nullptr;
  return _elements[_cursor++].get();
}

ORXFrmEditor* ORXFrmEditor::GetCurrentEditor() { return ORXHostFrame::Get().GetCurrentEditor(); }

ORXFrmEditor::ORXFrmEditor() : _spCSO(ORXMake<ORXCSO>()), _spISO(ORXMake<ORXISO>()) {}

void ORXISO::AddObject(ORXBaseUnknown* pObject) {
  ORXHostFaults::Point("ORXISO::AddObject");
  // Null and objects already present are skipped. Presence is judged by COM identity, so two
  // interface pointers of one object count as the same.
  if (pObject && !Contains(pObject)) _objects.emplace_back(pObject);
}

void ORXISO::RemoveObject(ORXBaseUnknown* pObject, int) {
  if (!pObject) return;
  std::erase_if(_objects, [pObject](const ORXSp<ORXBaseUnknown>& sp) {
    return ORXOmxAreCOMEqual(sp.get(), pObject);
  });
}

// Only notes the call and its object; the set itself does not change, and the object need not be
// in it.
void ORXISO::UpdateObject(ORXBaseUnknown* pObject, int) {
  ++_updates;
  _pLastUpdated = pObject;
}

bool ORXISO::Contains(ORXBaseUnknown* pObject) const {
  return pObject &&
         std::any_of(_objects.begin(), _objects.end(), [pObject](const ORXSp<ORXBaseUnknown>& sp) {
           return ORXOmxAreCOMEqual(sp.get(), pObject);
         });
}
