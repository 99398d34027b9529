// Undo: the application's undo list of requests, and the transactions that group model changes.
// Undoing a request brings the model back to where it was when the request was made (or, when the
// request undoes back to an earlier one, to where it was when that one was made).
#pragma once

#include "ORXObjectModeler/ORXComponent.h"
#include "ORXServices/ORXString.h"

#include <vector>

class ORX_HOST_API ORXUndoRedoContext : public ORXImplements<ORXUndoRedoContext, ORXComponent> {
public:
  static constexpr ORXClassInfo Info{"ORXUndoRedoContext", 1, "ORXNull", "ORXSystem"};
  using MetaBase = ORXComponent;
  ORXUndoRedoContext() = default;

protected:
  ~ORXUndoRedoContext() override = default;
};

class ORX_HOST_API ORXUndoRequest : public ORXImplements<ORXUndoRequest, ORXComponent> {
public:
  static constexpr ORXClassInfo Info{"ORXUndoRequest", 1, "ORXNull", "ORXSystem"};
  using MetaBase = ORXComponent;

  // A new request at the top of the undo list, which owns it (no reference for the caller); null
  // when the host cannot make one.
  static ORXUndoRequest* Create(const ORXUnicodeString& title, ORXUndoRedoContext* pContext);

  const ORXUnicodeString& GetTitle() const { return _title; }
  // A purgeable request may be dropped when the list is trimmed.
  void SetPurgeable(int purgeable) { _purgeable = purgeable; }
  int IsPurgeable() const { return _purgeable; }
  // An exclusive request cannot be undone together with those before it.
  void SetExclusive(int exclusive) { _exclusive = exclusive; }
  int IsExclusive() const { return _exclusive; }
  void AddTransaction(int transaction) { _transactions.push_back(transaction); }
  const std::vector<int>& GetTransactions() const { return _transactions; }
  // Undoing this request undoes every request back to that index too.
  void AddUndoUntilNum(int index) { _undoUntil = index; }
  int GetUndoUntilNum() const { return _undoUntil; }

protected:
  ORXUndoRequest(ORXUnicodeString title, ORXUndoRedoContext* pContext);
  ~ORXUndoRequest() override;

private:
  ORXUnicodeString _title;
  ORXSp<ORXUndoRedoContext> _spContext;
  int _purgeable = 1;
  int _exclusive = 1;
  std::vector<int> _transactions;
  int _undoUntil = -1;
};

// A request that keeps the model's state as it was when it was made.
class ORX_HOST_API ORXStateUndoRequest : public ORXImplements<ORXStateUndoRequest, ORXUndoRequest> {
public:
  static constexpr ORXClassInfo Info{"ORXStateUndoRequest", 1, "ORXNull", "ORXSystem"};
  using MetaBase = ORXUndoRequest;
  static ORXStateUndoRequest* Create(const ORXUnicodeString& title);

protected:
  using ORXImplements::ORXImplements;
  ~ORXStateUndoRequest() override = default;
};

// Opens a transaction named after the command that makes it; its number (never 0).
ORX_HOST_API int ORXAfrNewTransaction(const ORXString& name);
// The set the current transactions belong to.
ORX_HOST_API int ORXAfrGetCurrentTransactionSet();
// 1 when the transaction holds no change, else 0 (also for an unknown number).
ORX_HOST_API int ORXAfrIsEmptyTransaction(int transaction);
ORX_HOST_API int ORXAfrGetUndoRequestCount();
// The request at that index of the undo list (0 the oldest), or null; no reference added.
ORX_HOST_API ORXUndoRequest* ORXAfrGetUndoRequest(int index);
// The index of a request in the undo list, or -1.
ORX_HOST_API int ORXAfrGetUndoRequestIndex(ORXUndoRequest* pRequest);
