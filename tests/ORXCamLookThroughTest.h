// What the tests of looking through a camera share: cameras placed by eye and target, and the
// host services the module called, picked out of the recorder.
#pragma once

#include "ORXHostTest.h"

#include "ORXCameraModel/ORXICamViewerServices.h"
#include "ORXHost/ORXServices/ORXHostServices.h"

#include <string_view>

// A camera at origin looking at target, its up direction as near to +Z as the sight allows.
inline ORXCameraState CameraLookingAt(const char* name, const ORXMathPoint& origin,
                                      const ORXMathPoint& target) {
  ORXCameraState state;
  state.name = name;
  state.origin = origin;
  state.target = target;
  state.sight = (target - origin).Normalized();
  const ORXMathDirection z{0, 0, 1};
  state.up = (z - state.sight * z.Dot(state.sight)).Normalized();
  return state;
}

// The recorded service calls that start with prefix, in order.
inline std::vector<std::string> ServiceCalls(std::string_view prefix) {
  std::vector<std::string> calls;
  for (const std::string& call : ORXHostRecorder::Get().serviceCalls)
    if (call.starts_with(prefix)) calls.push_back(call);
  return calls;
}
