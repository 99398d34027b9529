// Events: a publisher's callback manager dispatches named events to its subscribers.
#pragma once

#include "ORXEvents/ORXNotification.h"

#include <functional>
#include <string>
#include <vector>

class ORXCallbackManager;

using ORXCallback = std::function<void(ORXCallbackManager* pManager, const char* event,
                                       ORXNotification* pNotification, void* pData)>;

class ORX_HOST_API ORXCallbackManager : public ORXImplements<ORXCallbackManager, ORXComponent> {
public:
  static constexpr ORXClassInfo Info{"ORXCallbackManager", 1, "ORXNull", "ORXSystem"};
  using MetaBase = ORXComponent;

  ORXCallbackManager();
  // Subscribes; returns the subscription identifier (never 0).
  int AddCallback(const char* event, ORXCallback callback, void* pData = nullptr,
                  ORXBaseUnknown* pSubscriber = nullptr);
  void RemoveCallback(int id);
  // Calls every subscriber of the event, in subscription order.
  void DispatchCallbacks(const char* event, ORXNotification* pNotification, void* pData);
  std::size_t CountCallbacks(std::string_view event) const;

protected:
  ~ORXCallbackManager() override;

private:
  struct Subscription {
    int id;
    std::string event;
    ORXCallback callback;
    void* pData;
    ORXBaseUnknown* pSubscriber;
  };
  std::vector<Subscription> _subscriptions;
  int _nextId = 1;
};

// The callback manager of an object (created on first need), or null for null.
ORX_HOST_API ORXCallbackManager* GetDefaultCallbackManager(ORXBaseUnknown* pObject);
