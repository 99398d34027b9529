// What a request has done so far and must not leave behind when a host call ends it: the clean-up
// runs when the scope is left by the host's abort, never when it is left by a return.
#pragma once

#include <exception>
#include <utility>

template <class CleanUp> class ORXCamOnAbort {
public:
  explicit ORXCamOnAbort(CleanUp cleanUp) : _cleanUp(std::move(cleanUp)) {}
  ORXCamOnAbort(const ORXCamOnAbort&) = delete;
  ORXCamOnAbort& operator=(const ORXCamOnAbort&) = delete;
  ~ORXCamOnAbort() {
    if (std::uncaught_exceptions() > _abortsBefore) _cleanUp();
  }

private:
  CleanUp _cleanUp;
  // An abort already under way when the scope opened (a clean-up of its own) is not this one.
  int _abortsBefore = std::uncaught_exceptions();
};
