/*
 * Keeps the subscriptions of a callback manager, calls those that match a dispatched event, and
 * finds the manager that belongs to an object. AddCallback returns the id that RemoveCallback
 * needs. A dispatch is recorded before any callback runs, so it leaves a trace even without
 * subscribers. While ORXHostFaults is active, it is told of each subscription, each removal and
 * the manager's end.
 */
#include "ORXEvents/ORXCallbackManager.h"
#include "ORXHost/ORXHostCallEach.h"
#include "ORXHost/ORXHostFaults.h"
#include "ORXHost/ORXHostObject.h"
#include "ORXHost/ORXHostRecorder.h"
#include "ORXVisualization/ORXViewer.h"

#include <algorithm>

ORXNotification::~ORXNotification() = default;

ORXModify::ORXModify(ORXBaseUnknown* pObject, const ORXIID& iid, int flag)
    : _spObject(pObject), _iid(iid), _flag(flag) {}
ORXModify::~ORXModify() = default;

ORXModifyShowAttribut::ORXModifyShowAttribut(ORXBaseUnknown* pObject, int show, int flag,
                                             int option)
    : ORXImplements(pObject, ORXBaseUnknown::IID, flag), _show(show), _option(option) {}
ORXModifyShowAttribut::~ORXModifyShowAttribut() = default;

ORXCallbackManager::ORXCallbackManager() = default;
ORXCallbackManager::~ORXCallbackManager() {
  if (ORXHostFaults::IsActive()) ORXHostFaults::Get().OnManagerEnded(this);
}

int ORXCallbackManager::AddCallback(const char* event, ORXCallback callback, void* pData,
                                    ORXBaseUnknown* pSubscriber) {
  ORXHostFaults::Point("ORXCallbackManager::AddCallback");
  // Ids count upwards and are not given back on removal, so an old id does not hit a newer
  // subscription.
  const int id = _nextId++;
  _subscriptions.push_back({id, event, std::move(callback), pData, pSubscriber});
  if (ORXHostFaults::IsActive()) ORXHostFaults::Get().OnSubscribed(this, id, event, pSubscriber);
  return id;
}

void ORXCallbackManager::RemoveCallback(int id) {
  if (ORXHostFaults::IsActive()) ORXHostFaults::Get().OnUnsubscribed(this, id);
  // An id that is not found removes nothing, though the report above is still made.
  std::erase_if(_subscriptions, [id](const Subscription& s) { return s.id == id; });
}

void ORXCallbackManager::DispatchCallbacks(const char* event, ORXNotification* pNotification,
                                           void* pData) {
  ORXHostFaults::Point("ORXCallbackManager::DispatchCallbacks");
  ORXHostRecorder::Get().events.push_back(
      {event, pNotification ? pNotification->IsA() : "", pData});
  // Holds the manager during the calls, since a callback may release the last other reference to
  // it.
  ORXSp<ORXCallbackManager> spKeep(this);
  ORXHostCallEach(
      _subscriptions, [event](const Subscription& s) { return s.event == event; },
      [&](const Subscription& s) {
        // Data given with the dispatch goes before the subscriber's own, which is used only when
        // the former is null.
        s.callback(this, event, pNotification, pData ? pData : s.pData);
      });
}

std::size_t ORXCallbackManager::CountCallbacks(std::string_view event) const {
  return static_cast<std::size_t>(
      std::count_if(_subscriptions.begin(), _subscriptions.end(),
                    [event](const Subscription& s) { return s.event == event; }));
}

namespace {
// Tries the classes in turn on the publisher's component, and the first that fits decides, even if
// its manager is null. A component that is itself a manager is its own answer.
ORXCallbackManager* ManagerOf(ORXBaseUnknown* pPublisher) {
  if (!pPublisher) return nullptr;
  ORXComponent* pComponent = pPublisher->GetComponent();
  if (auto* pObject = dynamic_cast<ORXHostObject*>(pComponent))
    return pObject->GetCallbackManager();
  if (auto* pViewpoint = dynamic_cast<ORXViewpoint*>(pComponent))
    return pViewpoint->GetCallbackManager();
  if (auto* pViewer = dynamic_cast<ORXViewer*>(pComponent)) return pViewer->GetCallbackManager();
  if (auto* pManager = dynamic_cast<ORXCallbackManager*>(pComponent)) return pManager;
  return nullptr;
}
} // namespace

// Null for a null object, and also when its component is of none of the classes that ManagerOf
// knows.
ORXCallbackManager* GetDefaultCallbackManager(ORXBaseUnknown* pObject) {
  if (!pObject) return nullptr;
  return ManagerOf(pObject->GetImpl(0));
}
