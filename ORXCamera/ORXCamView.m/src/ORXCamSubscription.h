// One subscription to an event of a callback manager, held with the manager and ended when this
// object is reset or ends: a subscription cannot outlive the object whose callback it calls.
#pragma once

#include "ORXEvents/ORXCallbackManager.h"

class ORXCamSubscription {
public:
  ORXCamSubscription() = default;
  ORXCamSubscription(const ORXCamSubscription&) = delete;
  ORXCamSubscription& operator=(const ORXCamSubscription&) = delete;
  ~ORXCamSubscription() { Reset(); }

  // Subscribes the callback to the event on the manager, ending the subscription held first;
  // without a manager nothing is subscribed.
  void Subscribe(ORXCallbackManager* pManager, const char* event, ORXCallback callback,
                 ORXBaseUnknown* pSubscriber);
  // Ends the subscription held, if any.
  void Reset();
  bool IsHeld() const { return _id != 0; }

private:
  ORXSp<ORXCallbackManager> _spManager;
  int _id = 0;
};
