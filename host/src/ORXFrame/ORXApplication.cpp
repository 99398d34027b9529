#include "ORXHost/ORXHostApplication.h"
#include "ORXHost/ORXHostFrame.h"

#include <algorithm>

ORXHostApplication& ORXHostApplication::Get() {
  static ORXHostApplication application;
  return application;
}

int ORXHostApplication::Tick(int count) {
  int calls = 0;
  for (int i = 0; i < count; ++i)
    if (ORXApplication* pApplication = GetMainApplication())
      calls += pApplication->DeliverEvent(ORXApplication::TICK);
  return calls;
}

ORXApplication* ORXApplication::MainApplication() {
  return ORXHostApplication::Get().GetMainApplication();
}

void ORXApplication::Subscribe(int kind, ORXCommand* pSubscriber, void* pData,
                               ORXSubscriberCallback callback) {
  if (!pSubscriber || !callback) return;
  RemoveSubscribe(kind, pSubscriber);
  _subscriptions.push_back({_nextId++, kind, pSubscriber, pData, std::move(callback)});
}

void ORXApplication::RemoveSubscribe(int kind, ORXCommand* pSubscriber) {
  std::erase_if(_subscriptions, [&](const Subscription& s) {
    return s.kind == kind && s.pSubscriber == pSubscriber;
  });
}

int ORXApplication::DeliverEvent(int kind) {
  // A callback may remove subscriptions, its own or others', or add some: call those subscribed
  // now that are still there.
  std::vector<int> ids;
  for (const Subscription& s : _subscriptions)
    if (s.kind == kind) ids.push_back(s.id);
  int calls = 0;
  for (int id : ids) {
    auto it = std::find_if(_subscriptions.begin(), _subscriptions.end(),
                           [id](const Subscription& s) { return s.id == id; });
    if (it == _subscriptions.end()) continue;
    ORXSubscriberCallback callback = it->callback;
    ORXCommand* pSubscriber = it->pSubscriber;
    void* pData = it->pData;
    ORXHostFrame::Get().Call([&] { callback(pSubscriber, pData); });
    ++calls;
  }
  return calls;
}

int ORXApplication::CountSubscriptions(int kind) const {
  return static_cast<int>(std::count_if(_subscriptions.begin(), _subscriptions.end(),
                                        [kind](const Subscription& s) { return s.kind == kind; }));
}
