/*
 * Counts the points a run passes and can throw ORXHostAbort at one chosen by number or by name. It
 * can also record interface queries, withhold one of them, and report event subscriptions that
 * outlast their subscriber. Each of these modes has its own flag, and _active is true while at
 * least one is on. Hit is where points are counted and thrown at.
 */
#include "ORXHost/ORXTesting/ORXHostFaults.h"
#include "ORXHost/ORXObjectModeler/ORXHostObject.h"
#include "ORXHost/ORXTesting/ORXHostRecorder.h"
#include "ORXObjectModeler/ORXHostAbort.h"

#include <algorithm>
#include <cstdio>

bool ORXHostFaults::_active = false;

ORXHostFaults& ORXHostFaults::Get() {
  static ORXHostFaults faults;
  return faults;
}

// Has to follow each change of a mode flag, or _active goes stale.
void ORXHostFaults::Update() { _active = _counting || _recording || _withholding || _tracking; }

// Hit increments before it compares, so throwAt 1 means the first point and 0 matches none.
void ORXHostFaults::StartCounting(long throwAt, bool listing) {
  _counting = true;
  _count = 0;
  _listing = listing;
  _points.clear();
  _throwAt = throwAt;
  _pointToThrow.clear();
  _thrown = false;
  _throwPoint.clear();
  Update();
}

void ORXHostFaults::ThrowAtPoint(std::string point, int occurrence) {
  StartCounting();
  // Set after StartCounting, which clears it. With occurrence 2, the first matching point lowers
  // the counter to 1 and the second to 0, which throws.
  _pointToThrow = std::move(point);
  _occurrence = occurrence;
}

long ORXHostFaults::StopCounting() {
  _counting = false;
  _throwAt = 0;
  _pointToThrow.clear();
  Update();
  return _count;
}

std::string ORXHostFaults::Name(const char* where, const ORXIID* pIid,
                                const std::string* pService) {
  if (pService) return *pService;
  std::string name = where ? where : "";
  if (!pIid) return name;
  std::string interfaceName = ORXInterfaceName(*pIid);
  // An interface no metaclass declares yet goes by its identifier.
  if (interfaceName.empty()) {
    // The text needs 19 characters: "0x", sixteen digits and the terminator.
    char id[24];
    std::snprintf(id, sizeof id, "0x%016llx", static_cast<unsigned long long>(pIid->value));
    interfaceName = id;
  }
  return name + "(" + interfaceName + ")";
}

void ORXHostFaults::Hit(const char* where, const ORXIID* pIid, const std::string* pService) {
  if (!_counting || _quiet > 0) return;
  ++_count;
  if (_listing) _points.push_back(Name(where, pIid, pService));
  // The decrement stands last, so only points with the right name use up an occurrence.
  const bool named =
      !_pointToThrow.empty() && Name(where, pIid, pService) == _pointToThrow && --_occurrence == 0;
  if (_count != _throwAt && !named) return;
  // Both targets are cleared before the throw, so points passed during unwinding or later are
  // counted without throwing again.
  _pointToThrow.clear();
  _throwAt = 0;
  _thrown = true;
  _throwPoint = Name(where, pIid, pService);
  throw ORXHostAbort();
}

void ORXHostFaults::StartRecording() {
  _recording = true;
  _queries.clear();
  Update();
}

std::vector<ORXHostFaults::Query> ORXHostFaults::StopRecording() {
  _recording = false;
  Update();
  return std::move(_queries);
}

void ORXHostFaults::Withhold(const Query& query) {
  _withholding = true;
  _withheld = query;
  Update();
}

// True tells the caller to withhold the query. Hit comes first and may throw, in which case the
// query is not recorded; repeated queries are recorded once.
bool ORXHostFaults::OnObjectQuery(const ORXHostObject& object, const ORXIID& iid) {
  if (!_counting && !_recording && !_withholding) return false;
  Hit("ORXHostObject::QueryInterface", &iid, nullptr);
  if (!_recording && !_withholding) return false;
  Query query{object.GetLateType() + " " + object.GetObjectName(), iid};
  if (_recording && std::find(_queries.begin(), _queries.end(), query) == _queries.end())
    _queries.push_back(query);
  return _withholding && query == _withheld;
}

void ORXHostFaults::Disarm() {
  _counting = false;
  _throwAt = 0;
  _pointToThrow.clear();
  _withholding = false;
  _withheld = {};
  Update();
}

void ORXHostFaults::StartTracking() {
  _tracking = true;
  _subscriptions.clear();
  _leftBehind.clear();
  Update();
}

// _leftBehind is kept, so the findings can still be read after tracking ends.
void ORXHostFaults::StopTracking() {
  _tracking = false;
  _subscriptions.clear();
  Update();
}

void ORXHostFaults::OnSubscribed(ORXCallbackManager* pManager, int id, const char* event,
                                 ORXBaseUnknown* pSubscriber) {
  if (!_tracking || !pSubscriber) return;
  // The class name is stored now, so the report at the component's end need not ask the object.
  _subscriptions.push_back(
      {pManager, id, event ? event : "", pSubscriber->GetComponent(), pSubscriber->IsA()});
}

void ORXHostFaults::OnUnsubscribed(ORXCallbackManager* pManager, int id) {
  std::erase_if(_subscriptions,
                [&](const Subscription& s) { return s.pManager == pManager && s.id == id; });
}

void ORXHostFaults::OnManagerEnded(ORXCallbackManager* pManager) {
  std::erase_if(_subscriptions, [&](const Subscription& s) { return s.pManager == pManager; });
}

// Each subscription still listed for the component is reported and then dropped.
void ORXHostFaults::OnComponentEnded(ORXComponent* pComponent) {
  if (!_tracking) return;
  std::erase_if(_subscriptions, [&](const Subscription& s) {
    if (s.pSubscriber != pComponent) return false;
    OnLeftBehind(s.event + " subscription of an ended " + s.subscriberClass);
    return true;
  });
}

void ORXHostFaults::OnLeftBehind(std::string what) {
  if (_tracking) _leftBehind.push_back(std::move(what));
}
