/*
 * Keeps the undo and redo history as camera snapshots. Each request is pushed together with the
 * state of all registered cameras at that moment; Undo moves one or more entries to the redo stack
 * as a group and restores the earliest snapshot, and Redo brings the group back. Snapshots refer
 * to cameras by pointer, so a camera must be unregistered before it ends. _requests mirrors the
 * requests in _entries for the platform functions that work by index.
 */
#include "ORXCameraModel/ORXICamEvents.h"
#include "ORXFrame/ORXFrame.h"
#include "ORXHost/ORXFrame/ORXHostFrame.h"
#include "ORXHost/ORXTesting/ORXHostFaults.h"
#include "ORXHost/ORXUndo/ORXHostUndo.h"

#include <algorithm>

ORXHostUndo& ORXHostUndo::Get() {
  static ORXHostUndo undo;
  return undo;
}

void ORXHostUndo::Push(ORXUndoRequest* pRequest) {
  if (!pRequest) return;
  // A new request starts a different history, so what was undone before can no longer be redone.
  _redo.clear();
  // Attach takes over the request's initial reference, so the pointer that Create returns is
  // borrowed. The snapshot shows the cameras as they are now, so the changes to be undone must
  // come after this call.
  _entries.push_back({ORXSp<ORXUndoRequest>::Attach(pRequest), Take()});
  SyncRequests();
}

std::vector<std::string> ORXHostUndo::Titles() const {
  std::vector<std::string> titles;
  for (const ORXUndoRequest* pRequest : _requests)
    titles.push_back(pRequest->GetTitle().ConvertToStdString());
  return titles;
}

// The group undone last comes first, and within a group the oldest request comes first, which is
// the order in which Redo brings them back.
std::vector<std::string> ORXHostUndo::RedoTitles() const {
  std::vector<std::string> titles;
  for (auto it = _redo.rbegin(); it != _redo.rend(); ++it)
    for (const Entry& entry : it->entries)
      titles.push_back(entry.spRequest->GetTitle().ConvertToStdString());
  return titles;
}

bool ORXHostUndo::Undo() {
  if (_entries.empty()) return false;
  const int top = static_cast<int>(_entries.size()) - 1;
  const int until = _entries.back().spRequest->GetUndoUntilNum();
  // With five entries top is 4; a request naming 2 takes entries 2 to 4 off together. A number
  // outside 0 to top undoes the last entry alone.
  const int first = until >= 0 && until <= top ? until : top;
  Undone undone;
  undone.after = Take();
  undone.entries.assign(std::make_move_iterator(_entries.begin() + first),
                        std::make_move_iterator(_entries.end()));
  _entries.erase(_entries.begin() + first, _entries.end());
  // The earliest removed entry holds the state before the whole group. It is copied because undone
  // is moved away on the next line.
  const Snapshot before = undone.entries.front().snapshot;
  _redo.push_back(std::move(undone));
  // The lists are settled before Restore, since its notifications can run code that looks at the
  // history.
  SyncRequests();
  Restore(before);
  return true;
}

bool ORXHostUndo::Redo() {
  if (_redo.empty()) return false;
  Undone undone = std::move(_redo.back());
  _redo.pop_back();
  // Push is not used here because it would clear the remaining redo groups. The entries keep their
  // original snapshots, so they can be undone again.
  for (Entry& entry : undone.entries)
    _entries.push_back(std::move(entry));
  SyncRequests();
  Restore(undone.after);
  return true;
}

int ORXHostUndo::NewTransaction(const std::string& name) {
  _transactions.push_back({_nextTransaction, name, _currentSet});
  // Returns the number just stored. After Reset the first transaction is 2 and the next is 3.
  return _nextTransaction++;
}

const ORXHostUndo::Transaction* ORXHostUndo::FindTransaction(int number) const {
  auto it = std::find_if(_transactions.begin(), _transactions.end(),
                         [number](const Transaction& t) { return t.number == number; });
  return it == _transactions.end() ? nullptr : &*it;
}

void ORXHostUndo::MarkChanged(int number) {
  for (Transaction& t : _transactions)
    if (t.number == number) t.changed = true;
}

// _cameras keeps the registration order, and _cameraPlaces remembers each position so that removal
// needs no search. Null and repeated registrations are ignored.
void ORXHostUndo::RegisterCamera(ORXHostCamera* pCamera) {
  if (pCamera && !_cameraPlaces.contains(pCamera))
    _cameraPlaces.emplace(pCamera, _cameras.insert(_cameras.end(), pCamera));
}

void ORXHostUndo::UnregisterCamera(ORXHostCamera* pCamera) {
  if (auto place = _cameraPlaces.find(pCamera); place != _cameraPlaces.end()) {
    _cameras.erase(place->second);
    _cameraPlaces.erase(place);
  }
  // The camera is removed from undo and redo snapshots alike, because Restore would otherwise use
  // a pointer to an ended object. The requests themselves stay.
  auto forget = [pCamera](Snapshot& snapshot) {
    std::erase_if(snapshot, [pCamera](const CameraState& s) { return s.pCamera == pCamera; });
  };
  for (Entry& entry : _entries)
    forget(entry.snapshot);
  for (Undone& undone : _redo) {
    forget(undone.after);
    for (Entry& entry : undone.entries)
      forget(entry.snapshot);
  }
}

// Registered cameras stay registered; only the history and the transactions start again.
void ORXHostUndo::Reset() {
  _refuses = false;
  _redo.clear();
  _entries.clear();
  _requests.clear();
  _transactions.clear();
  _nextTransaction = 2;
  _currentSet = 1;
}

ORXHostUndo::Snapshot ORXHostUndo::Take() const {
  Snapshot snapshot;
  for (ORXHostCamera* pCamera : _cameras)
    snapshot.push_back({pCamera, pCamera->State(), pCamera->GetExplicitAbsPosition()});
  return snapshot;
}

// Only a camera that differs from the snapshot is brought back and told.
void ORXHostUndo::Restore(const Snapshot& snapshot) {
  // All cameras get their values before the first one is announced, so listeners see the complete
  // restored state. The smart pointers hold the cameras while listeners run.
  std::vector<ORXSp<ORXHostCamera>> restored;
  for (const CameraState& s : snapshot) {
    if (s.pCamera->State() == s.state && s.pCamera->GetExplicitAbsPosition() == s.placement)
      continue;
    s.pCamera->State() = s.state;
    s.pCamera->SetExplicitAbsPosition(s.placement);
    restored.emplace_back(s.pCamera);
  }
  for (const ORXSp<ORXHostCamera>& spCamera : restored) {
    ORXBaseUnknown* pCamera = static_cast<ORXComponent*>(spCamera.get());
    ORXHostFrame::Get().Call([&] {
      ORXSp<ORXNotification> spModify =
          ORXMakeAs<ORXNotification, ORXModify>(pCamera, ORXBaseUnknown::IID, 1);
      if (ORXSp<ORXIModelEvents> spEvents = ORXQuery<ORXIModelEvents>(pCamera))
        spEvents->Dispatch(spModify.get());
      spCamera->AnnounceMoved();
    });
  }
}

void ORXHostUndo::SyncRequests() {
  _requests.clear();
  for (const Entry& entry : _entries)
    _requests.push_back(entry.spRequest.get());
}

// The platform's undo entry points.

ORXUndoRequest::ORXUndoRequest(ORXUnicodeString title, ORXUndoRedoContext* pContext)
    : _title(std::move(title)), _spContext(pContext) {}

ORXUndoRequest::~ORXUndoRequest() = default;

// Null means that requests are refused or that allocation failed; Push ignores a null request, so
// the history is then unchanged.
ORXUndoRequest* ORXUndoRequest::Create(const ORXUnicodeString& title,
                                       ORXUndoRedoContext* pContext) {
  ORXHostFaults::Point("ORXUndoRequest::Create");
  ORXHostUndo& undo = ORXHostUndo::Get();
  if (undo.RefusesRequests()) return nullptr;
  auto* pRequest = new (std::nothrow) ORXUndoRequest(title, pContext);
  undo.Push(pRequest);
  return pRequest;
}

ORXStateUndoRequest* ORXStateUndoRequest::Create(const ORXUnicodeString& title) {
  ORXHostUndo& undo = ORXHostUndo::Get();
  if (undo.RefusesRequests()) return nullptr;
  auto* pRequest = new (std::nothrow) ORXStateUndoRequest(title, nullptr);
  undo.Push(pRequest);
  return pRequest;
}

int ORXAfrNewTransaction(const ORXString& name) {
  ORXHostFaults::Point("ORXAfrNewTransaction");
  return ORXHostUndo::Get().NewTransaction(name);
}

int ORXAfrGetCurrentTransactionSet() { return ORXHostUndo::Get().GetCurrentTransactionSet(); }

// An unknown transaction gives 0, just like a changed one.
int ORXAfrIsEmptyTransaction(int transaction) {
  const ORXHostUndo::Transaction* pTransaction = ORXHostUndo::Get().FindTransaction(transaction);
  return pTransaction && !pTransaction->changed ? 1 : 0;
}

int ORXAfrGetUndoRequestCount() { return static_cast<int>(ORXHostUndo::Get().Requests().size()); }

ORXUndoRequest* ORXAfrGetUndoRequest(int index) {
  const auto& requests = ORXHostUndo::Get().Requests();
  if (index < 0 || index >= static_cast<int>(requests.size())) return nullptr;
  return requests[static_cast<std::size_t>(index)];
}

// Index 0 is the oldest request; -1 means that the request is not in the undo history.
int ORXAfrGetUndoRequestIndex(ORXUndoRequest* pRequest) {
  const auto& requests = ORXHostUndo::Get().Requests();
  auto it = std::find(requests.begin(), requests.end(), pRequest);
  return it == requests.end() ? -1 : static_cast<int>(it - requests.begin());
}
