// The application's undo service as the reference host keeps it: the undo list of requests (each
// with a snapshot of every live host camera taken when it was made), the redo list, the
// transactions and the current transaction set. Undo and Redo bring the cameras back to a
// snapshot; a camera brought back is told as its own change (an ORXModify on its model events,
// ORXBaseUnknown, flag 1) and announced with ORXCamEvents::CAMERA_MOVED on the current layout's
// callback manager. ORXHostFrame::Reset empties everything.
#pragma once

#include "ORXHost/ORXCameraModel/ORXHostCamera.h"
#include "ORXUndo/ORXUndo.h"

#include <list>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class ORX_HOST_API ORXHostUndo {
public:
  static ORXHostUndo& Get();

  struct Transaction {
    int number; // from 2 up
    std::string name;
    int set;
    bool changed = false;
  };

  // Fault injection: ORXUndoRequest::Create and ORXStateUndoRequest::Create answer null.
  void SetRefusesRequests(bool refuses) { _refuses = refuses; }
  bool RefusesRequests() const { return _refuses; }

  // A new request at the top of the undo list (snapshot taken now); the redo list is emptied.
  void Push(ORXUndoRequest* pRequest);
  const std::vector<ORXUndoRequest*>& Requests() const { return _requests; }
  // Titles of the undo and the redo lists, oldest first.
  std::vector<std::string> Titles() const;
  std::vector<std::string> RedoTitles() const;

  // Undoes the newest request (and those back to its undo-until index when it has one); false
  // when there is none.
  bool Undo();
  // Redoes what the last Undo undid; false when there is nothing to redo.
  bool Redo();

  int NewTransaction(const std::string& name);
  const std::vector<Transaction>& Transactions() const { return _transactions; }
  const Transaction* FindTransaction(int number) const;
  // The transaction now holds a change.
  void MarkChanged(int number);
  void SetCurrentTransactionSet(int set) { _currentSet = set; }
  int GetCurrentTransactionSet() const { return _currentSet; }

  // Cameras whose states the snapshots hold (ORXHostCamera's constructor and destructor).
  void RegisterCamera(ORXHostCamera* pCamera);
  void UnregisterCamera(ORXHostCamera* pCamera);

  void Reset();

private:
  ORXHostUndo() = default;
  struct CameraState {
    ORXHostCamera* pCamera;
    ORXCameraState state;
    std::optional<ORXMathTransformation> placement;
  };
  using Snapshot = std::vector<CameraState>;
  struct Entry {
    ORXSp<ORXUndoRequest> spRequest;
    Snapshot snapshot;
  };
  struct Undone {
    std::vector<Entry> entries; // oldest first
    Snapshot after;
  };
  Snapshot Take() const;
  void Restore(const Snapshot& snapshot);
  void SyncRequests();

  bool _refuses = false;
  std::vector<Entry> _entries;
  std::vector<ORXUndoRequest*> _requests; // the undo list, oldest first
  std::vector<Undone> _redo;              // the last undone at the back
  std::vector<Transaction> _transactions;
  int _nextTransaction = 2;
  int _currentSet = 1;
  // In the order they were made, each found by its place: a camera goes in constant time.
  std::list<ORXHostCamera*> _cameras;
  std::unordered_map<ORXHostCamera*, std::list<ORXHostCamera*>::iterator> _cameraPlaces;
};
