// What the handle and compass tests share: a camera looking along +Y from (0, -1000, 0) at the
// origin, up +Z, and the way the host reaches its handles: a compass move is prepared on the
// camera, and the custom handle the camera hands over is the camera handle command, whose children
// are the two point handles.
#pragma once

#include "ORXHostTest.h"

#include "ORXHost/ORXManipulation/ORXHostCompass.h"
#include "ORXManipulation/ORX3DVisuHandle.h"

inline ORXCameraState LookingAlongY(int mode = 0) {
  ORXCameraState state;
  state.name = "Cam";
  state.origin = {0, -1000, 0};
  state.target = {0, 0, 0};
  state.sight = {0, 1, 0};
  state.up = {0, 0, 1};
  state.focusDistance = 1000;
  state.mode = mode;
  return state;
}

inline void ExpectNear(const ORXMathVector& actual, const ORXMathVector& expected,
                       double tolerance = 1e-9) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

inline void ExpectAxis(const ORXMathAxis& actual, const ORXMathAxis& expected) {
  {
    SCOPED_TRACE("origin");
    ExpectNear(actual.origin, expected.origin);
  }
  {
    SCOPED_TRACE("first");
    ExpectNear(actual.first, expected.first);
  }
  {
    SCOPED_TRACE("second");
    ExpectNear(actual.second, expected.second);
  }
  {
    SCOPED_TRACE("third");
    ExpectNear(actual.third, expected.third);
  }
}

class ORXCamManipulationTest : public ORXHostTest {
protected:
  // The main viewer looks along +Y from well behind the camera.
  void SetUp() override {
    ORXHostTest::SetUp();
    Scene().Viewer().GetMain3DViewpoint().SetOrigin({0, -5000, 0});
    Scene().Viewer().GetMain3DViewpoint().SetSightDirection({0, 1, 0}, {0, 0, 1});
    Recorder().Clear();
  }
  void TearDown() override {
    _spCompass.reset();
    ORXHostTest::TearDown();
  }

  static ORXBaseUnknown* ObjectOf(ORXHostCamera* pCamera) {
    return static_cast<ORXComponent*>(pCamera);
  }
  ORXHostCompass& Compass() {
    if (!_spCompass) _spCompass = ORXMake<ORXHostCompass>();
    return *_spCompass;
  }

  // Prepares a compass move of the camera: its handles are made and handed to the compass.
  HRESULT Prepare(ORXHostCamera* pCamera) {
    ORXSp<ORXISelectMove3D> spMove = Ask<ORXISelectMove3D>(pCamera);
    if (!spMove) return E_NOINTERFACE;
    HRESULT hr = E_FAIL;
    Call([&] { hr = spMove->PrepareMove(static_cast<ORXComponent*>(&Compass())); });
    return hr;
  }
  // The camera handle command the compass was given, or null.
  ORXCommand* CameraHandle() {
    if (!_spCompass || _spCompass->GetCustomHandles().empty()) return nullptr;
    return dynamic_cast<ORXCommand*>(_spCompass->GetCustomHandles().front()->GetComponent());
  }
  ORXSp<ORXI3DCustomHandle> CustomHandle() {
    return _spCompass && !_spCompass->GetCustomHandles().empty()
               ? _spCompass->GetCustomHandles().front()
               : ORXSp<ORXI3DCustomHandle>();
  }
  // The point handle "originHandle" or "targetHandle" and its sub-handles.
  ORX3DVisuHandle* Point(const char* name) {
    ORXCommand* pHandle = CameraHandle();
    return pHandle ? dynamic_cast<ORX3DVisuHandle*>(pHandle->FindChild(name)) : nullptr;
  }
  static ORX3DVisuHandle* Sub(ORX3DVisuHandle* pPoint, const char* name) {
    return pPoint ? dynamic_cast<ORX3DVisuHandle*>(pPoint->FindChild(name)) : nullptr;
  }
  static ORXMathAxis PositionOf(ORX3DVisuHandle* pHandle) {
    ORXMathAxis position;
    pHandle->GetPosition(position);
    return position;
  }
  // Lets the compass drop the handles and the camera release its handle command.
  void ReleaseHandles(ORXHostCamera* pCamera) {
    if (_spCompass) _spCompass->End();
    ORXSp<ORXISelectMove3D> spMove = Ask<ORXISelectMove3D>(pCamera);
    Call([&] { spMove->ReleaseMove(); });
  }
  std::vector<std::string> EventNames() {
    std::vector<std::string> names;
    for (const ORXRecordedEvent& e : Recorder().events)
      names.push_back(e.event);
    return names;
  }

private:
  ORXSp<ORXHostCompass> _spCompass;
};
