// The base of objects that follow events: a component that subscribes to the callback managers of
// publishers. What it subscribed it must end itself: its end removes nothing.
#pragma once

#include "ORXEvents/ORXCallbackManager.h"

class ORX_HOST_API ORXEventSubscriber : public ORXImplements<ORXEventSubscriber, ORXComponent> {
public:
  static constexpr ORXClassInfo Info{"ORXEventSubscriber", 1, "ORXNull", "ORXSystem"};
  using MetaBase = ORXComponent;

  // An extension is made bound to the object it extends.
  explicit ORXEventSubscriber(ORXBaseUnknown* pBound = nullptr) : ORXImplements(pBound) {}

protected:
  ~ORXEventSubscriber() override;
};
