/*
 * Stores an application's subscriptions by kind of event and delivers events to them, with the
 * host's Tick as a source of TICK events. Every callback runs inside ORXHostFrame's Call.
 */
#include "ORXHost/ORXEvents/ORXHostCallEach.h"
#include "ORXHost/ORXFrame/ORXHostApplication.h"
#include "ORXHost/ORXFrame/ORXHostFrame.h"

#include <algorithm>

ORXHostApplication& ORXHostApplication::Get() {
  static ORXHostApplication application;
  return application;
}

int ORXHostApplication::Tick(int count) {
  int calls = 0;
  // The main application is asked for anew in each round, so a callback may change it between
  // ticks; rounds without one add nothing.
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
  // Keeps at most one subscription per kind and subscriber: subscribing again replaces the
  // callback and data, and moves the entry to the end.
  RemoveSubscribe(kind, pSubscriber);
  _subscriptions.push_back({_nextId++, kind, pSubscriber, pData, std::move(callback)});
}

void ORXApplication::RemoveSubscribe(int kind, ORXCommand* pSubscriber) {
  std::erase_if(_subscriptions, [&](const Subscription& s) {
    // Both must match, so the subscriber's other kinds stay.
    return s.kind == kind && s.pSubscriber == pSubscriber;
  });
}

int ORXApplication::DeliverEvent(int kind) {
  return ORXHostCallEach(
      _subscriptions, [kind](const Subscription& s) { return s.kind == kind; },
      [](const Subscription& s) {
        ORXHostFrame::Get().Call([&] { s.callback(s.pSubscriber, s.pData); });
      });
}

int ORXApplication::CountSubscriptions(int kind) const {
  return static_cast<int>(std::count_if(_subscriptions.begin(), _subscriptions.end(),
                                        [kind](const Subscription& s) { return s.kind == kind; }));
}
