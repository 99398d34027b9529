// The fixture of every test that drives the module: the module is loaded into the host's
// dictionary once per process; each test gets a fresh document (ORXHostScene: a product, the
// cameras container, a current layout whose window's viewer has a rendering environment, and a
// current editor) and an empty recorder. It leaves out cameras: each test adds its own.
// A test fails when it leaves live components or reps behind.
#pragma once

#include "ORXHost/ORXFrame/ORXHostScene.h"
#include "ORXHost/ORXObjectModeler/ORXDictionary.h"
#include "ORXHost/ORXTesting/ORXHostRecorder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

class ORXHostTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  // The live components and reps at a moment, as the leak check compares them.
  struct ORXLiveCounts {
    long components = 0;
    long reps = 0;
  };
  static ORXLiveCounts LiveNow();
  // The leak check: fails the test for components or reps alive now that were not at `before`.
  static void ExpectNoneLeftSince(const ORXLiveCounts& before);

  // Runs a request as a host entry point (a null-handle abort ends it, delayed destructions
  // follow); false when it was aborted.
  static bool Call(const std::function<void()>& request) {
    return ORXHostFrame::Get().Call(request);
  }
  ORXHostRecorder& Recorder() { return ORXHostRecorder::Get(); }
  ORXHostScene& Scene() { return *_scene; }
  // Ends the document now (to look at what its end did), before the leak check.
  void EndScene() { _scene.reset(); }

private:
  ORXLiveCounts _live;
  std::unique_ptr<ORXHostScene> _scene;
};

// Tests whose name contains "NoActiveCameraSet" run in a process where "ORXRdgNoActiveCamera" is
// set; these two skip a test in the process that does not suit it.
#define ORX_REQUIRE_NO_ACTIVE_CAMERA_SET()                                                         \
  if (!std::getenv("ORXRdgNoActiveCamera")) GTEST_SKIP() << "runs with ORXRdgNoActiveCamera set"
#define ORX_REQUIRE_NO_ACTIVE_CAMERA_UNSET()                                                       \
  if (std::getenv("ORXRdgNoActiveCamera")) GTEST_SKIP() << "runs without ORXRdgNoActiveCamera"

// A host call that ends the request, for the tables of focused tests: the fault point, named as
// ORXHostFaults names it, and which of its calls.
struct ORXHostAbortCase {
  const char* name;
  const char* point;
  int occurrence;
};

// The interface I of a host object, as the dictionary answers it.
template <class I, class T> ORXSp<I> Ask(T* pObject) {
  return ORXQuery<I>(static_cast<ORXComponent*>(pObject));
}
