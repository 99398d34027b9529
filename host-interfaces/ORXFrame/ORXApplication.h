// The running application, the kind of user interface it has, and its subscriptions: commands
// called back at the application's events (kind 2: its ticks, while the event loop is idle).
#pragma once

#include "ORXObjectModeler/ORXTypes.h"

#include <functional>
#include <vector>

class ORXCommand;

using ORXSubscriberCallback = std::function<void(ORXCommand* pSubscriber, void* pData)>;

class ORX_HOST_API ORXApplication {
public:
  static constexpr int TICK = 2;

  // The application of the process, or null (a batch without application).
  static ORXApplication* MainApplication();
  virtual ~ORXApplication() = default;

  // Calls back the subscriber with the data at each event of that kind, until it removes the
  // subscription; subscribing again for the same kind replaces the earlier one. No reference is
  // held on the subscriber.
  void Subscribe(int kind, ORXCommand* pSubscriber, void* pData, ORXSubscriberCallback callback);
  void RemoveSubscribe(int kind, ORXCommand* pSubscriber);

  // The host's event loop: one event of that kind, delivered to each subscriber in subscription
  // order (one that a callback removes is not called); gives how many were called.
  int DeliverEvent(int kind);
  int CountSubscriptions(int kind) const;

private:
  struct Subscription {
    int id;
    int kind;
    ORXCommand* pSubscriber;
    void* pData;
    ORXSubscriberCallback callback;
  };
  std::vector<Subscription> _subscriptions;
  int _nextId = 1;
};

class ORX_HOST_API ORXInteractiveApplication : public ORXApplication {
public:
  explicit ORXInteractiveApplication(int uiClass) : _uiClass(uiClass) {}
  // 0 or 1: no interactive 3D user interface; above 1: a full one.
  int GetUIClass() const { return _uiClass; }
  void SetUIClass(int uiClass) { _uiClass = uiClass; }

private:
  int _uiClass;
};
