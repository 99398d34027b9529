// One subscription to an event of a callback manager, held with the manager and ended when this
// object is reset or ends: a subscription cannot outlive the object whose callback it calls.
#pragma once

#include "ORXEvents/ORXCallbackManager.h"

#include <utility>

class ORXCamSubscription {
public:
  ORXCamSubscription() = default;
  ORXCamSubscription(const ORXCamSubscription&) = delete;
  ORXCamSubscription& operator=(const ORXCamSubscription&) = delete;
  ~ORXCamSubscription() { Reset(); }

  // Subscribes onEvent, called with the event's data, to the event on the manager, ending the
  // subscription held first; without a manager nothing is subscribed.
  template <class OnEvent>
  void Subscribe(ORXCallbackManager* pManager, const char* event, OnEvent onEvent,
                 ORXBaseUnknown* pSubscriber) {
    Hold(
        pManager, event,
        [onEvent = std::move(onEvent)](ORXCallbackManager*, const char*, ORXNotification*,
                                       void* pData) { onEvent(pData); },
        pSubscriber);
  }
  // Ends the subscription held, if any.
  void Reset();
  bool IsHeld() const { return _id != 0; }

private:
  void Hold(ORXCallbackManager* pManager, const char* event, ORXCallback callback,
            ORXBaseUnknown* pSubscriber);

  ORXSp<ORXCallbackManager> _spManager;
  int _id = 0;
};
