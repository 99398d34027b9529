// What a request has done so far and must not leave behind when a host call ends it: the clean-up
// runs when the scope is left before the request said it got through, which only a host abort
// does. (A flag, not a count of exceptions under way: that count is a call into the runtime, and
// symbol builds open one of these each.)
#pragma once

#include <utility>

template <class CleanUp> class ORXCamOnAbort {
public:
  explicit ORXCamOnAbort(CleanUp cleanUp) : _cleanUp(std::move(cleanUp)) {}
  ORXCamOnAbort(const ORXCamOnAbort&) = delete;
  ORXCamOnAbort& operator=(const ORXCamOnAbort&) = delete;
  ~ORXCamOnAbort() {
    if (!_gotThrough) _cleanUp();
  }

  // The request got through: nothing is to be undone.
  void GotThrough() { _gotThrough = true; }

private:
  CleanUp _cleanUp;
  bool _gotThrough = false;
};
