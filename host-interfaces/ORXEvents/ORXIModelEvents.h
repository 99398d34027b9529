// Model and object events of a model object.
#pragma once

#include "ORXEvents/ORXCallbackManager.h"

class ORX_HOST_API ORXIModelEvents : public ORXInterface<"ORXIModelEvents"> {
public:
  virtual void Dispatch(ORXNotification* pNotification) = 0;
};

class ORX_HOST_API ORXISpecEvents : public ORXInterface<"ORXISpecEvents"> {
public:
  // The manager on which the object's events are sent.
  virtual ORXCallbackManager* GetCallbackManager() = 0;
  // The event sent when the object is deleted.
  virtual const char* GetDeleteEventName() = 0;
};
