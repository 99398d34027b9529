// The host's camera feature (late type ORXCameraFeat) with its stored state. Camera mode 1 means
// "placed by its absolute placement": the placement set with SetAbsPosition is kept as given,
// SetOrigin moves the camera rigidly and SetTarget moves the target alone, the view staying. In
// mode 0 the camera is aimed: placed by its origin, target, sight and up, its absolute placement
// derived from them; SetOrigin and SetTarget move that point alone, the sight turning towards the
// target. A change of mode keeps the view: leaving mode 1, the camera takes its placement's
// orientation and its target goes onto its sight, as far from the eye as it was. Every camera
// takes part in the undo service's snapshots while it lives.
#pragma once

#include "ORXCameraModel/ORXICamServices.h"
#include "ORXCameraModel/ORXICamera.h"
#include "ORXCameraModel/ORXIMovable.h"
#include "ORXHost/ORXHostCameraSettings.h"
#include "ORXHost/ORXHostObject.h"
#include "ORXVisualization/ORXIRedrawEvent.h"

#include <optional>

struct ORXCameraState {
  // What a camera's symbol is drawn from comes first, together: a build over many cameras reads
  // two cache lines of each.
  ORXMathPoint origin{0, -1000, 0};
  ORXMathPoint target{0, 0, 0};
  ORXMathDirection sight{0, 1, 0};
  ORXMathDirection up{0, 0, 1};
  int projection = 0; // 0 conical, 1 cylindrical
  int updateFlag = 1;
  int mode = 0;
  int selectState = 0;
  double viewAngle = 30;
  ORXUnicodeString name = "Camera";
  double zoom = 1;
  double focusDistance = 1000;
  int locked = 0;
  int focusMode = 0;
  double manualFocusDistance = 1000;
  double focusRatioX = 0.5, focusRatioY = 0.5;
  ORXMathPointf focusPoint;
  double aperture = 0;
  double iso = 100;
  double shutterTime = 0.01;
  int autoExposureActive = 0;
  bool physicalExposureActive = false;
  bool autoClipping = true;
  double nearPlane = 1;
  double farPlane = 100000;
  int moveUpdate = 0;
  bool modificationForbidden = false;
  bool placementFixed = false;
  bool readOnly = false;
  friend bool operator==(const ORXCameraState&, const ORXCameraState&) = default;
};

class ORX_HOST_API ORXHostCamera
    : public ORXImplements<ORXHostCamera, ORXHostObject, ORXICamFeatCamera, ORXICamServices,
                           ORXICamStateSelect, ORXICamMoveUpdate, ORXIMovable, ORXIRedrawEvent> {
public:
  static constexpr ORXClassInfo Info{"ORXHostCamera", 1, "ORXCameraFeat", "ORXSystem"};
  using MetaBase = ORXHostObject;

  explicit ORXHostCamera(const ORXCameraState& state = {});

  ORXCameraState& State() { return _state; }
  // The camera takes a new name, and the application frame says so: CAMERA_RENAMED with the
  // camera on the current layout's callback manager.
  void Rename(const ORXUnicodeString& name);
  // The host says that the camera moved: CAMERA_MOVED with the camera on the current layout's
  // callback manager.
  void AnnounceMoved();
  // Settings groups; null removes the group.
  void SetAutoExposureGroup(ORXHostAutoExposure* p) { _spAutoExposure = ORXSp(p); }
  void SetBloomGroup(ORXHostBloom* p) { _spBloom = ORXSp(p); }
  void SetToneMappingGroup(ORXHostToneMapping* p) { _spToneMapping = ORXSp(p); }
  int GetModificationDepth() const { return _modificationDepth; }
  int GetModificationCount() const { return _modifications; }

  // ORXICamera / ORXI3DCamera
  const ORXUnicodeString& GetName() override { return _state.name; }
  ORXMathPoint GetOrigin() override { return _state.origin; }
  ORXMathPoint GetTarget() override { return _state.target; }
  ORXMathDirection GetSightDirection() override { return _state.sight; }
  ORXMathDirection GetUpDirection() override { return _state.up; }
  int GetProjectionType() override { return _state.projection; }
  // ORXIFeatCamera
  void SetProjectionType(int type) override { _state.projection = type; }
  // Mode 0: moves the origin alone, the sight turning towards the target. Mode 1: moves the
  // camera rigidly (target and absolute placement by the same vector).
  void SetOrigin(const ORXMathPoint& origin) override;
  void SetSightDirection(const ORXMathDirection& sight) override { _state.sight = sight; }
  void SetUpDirection(const ORXMathDirection& up) override { _state.up = up; }
  // Mode 0: the sight turns towards the new target. Mode 1: the target moves alone.
  void SetTarget(const ORXMathPoint& target) override;
  double GetViewAngle() override { return _state.viewAngle; }
  void SetViewAngle(double degrees) override { _state.viewAngle = degrees; }
  double GetZoom() override { return _state.zoom; }
  void SetZoom(double zoom) override { _state.zoom = zoom; }
  double GetFocusDistance() override { return _state.focusDistance; }
  void SetFocusDistance(double d) override { _state.focusDistance = d; }
  int GetUpdateFlag() override { return _state.updateFlag; }
  void SetUpdateFlag(int flag) override { _state.updateFlag = flag; }
  // ORXICamFeatCamera
  int GetCameraMode() override { return _state.mode; }
  // Leaving mode 1: the placement's sight and up, the target on the sight at its distance, and no
  // explicit placement any more.
  void SetCameraMode(int mode) override;
  int IsLocked() override { return _state.locked; }
  void SetLocked(int locked) override { _state.locked = locked; }
  void CopyFrom(ORXICamera* pOther) override;
  int GetFocusMode() override { return _state.focusMode; }
  double GetManualFocusDistance() override { return _state.manualFocusDistance; }
  void SetManualFocusDistance(double d) override { _state.manualFocusDistance = d; }
  void GetFocus2DPointRatio(double& rx, double& ry) override {
    rx = _state.focusRatioX;
    ry = _state.focusRatioY;
  }
  void GetFocusPoint(ORXMathPointf& p) override { p = _state.focusPoint; }
  double GetAperture() override { return _state.aperture; }
  void SetAperture(double a) override { _state.aperture = a; }
  double GetISO() override { return _state.iso; }
  void SetISO(double v) override { _state.iso = v; }
  double GetShutterTime() override { return _state.shutterTime; }
  void SetShutterTime(double v) override { _state.shutterTime = v; }
  int GetAutoExposureActive() override { return _state.autoExposureActive; }
  void SetAutoExposureActive(int v) override { _state.autoExposureActive = v; }
  bool GetPhysicalExposureActive() override { return _state.physicalExposureActive; }
  void SetPhysicalExposureActive(bool v) override { _state.physicalExposureActive = v; }
  void GetAutoExposure(ORXSp<ORXICamAutoExposureSettings>& sp) override;
  void GetBloom(ORXSp<ORXICamBloomSettings>& sp) override;
  void GetToneMapping(ORXSp<ORXICamToneMappingSettings>& sp) override;
  bool GetAutoClippingActive() override { return _state.autoClipping; }
  void SetAutoClippingActive(bool v) override { _state.autoClipping = v; }
  double GetNearPlane() override { return _state.nearPlane; }
  void SetNearPlane(double v) override { _state.nearPlane = v; }
  double GetFarPlane() override { return _state.farPlane; }
  void SetFarPlane(double v) override { _state.farPlane = v; }
  void BeginModification() override;
  void EndModification() override;
  ORXMathPoint GetFrameOrigin() override { return _state.origin; }
  ORXMathPoint GetFrameTarget() override { return _state.target; }
  ORXMathDirection GetFrameSight() override { return _state.sight; }
  ORXMathDirection GetFrameUp() override { return _state.up; }
  // ORXICamServices
  bool IsModificationForbidden() override { return _state.modificationForbidden; }
  bool IsPlacementFixed() override { return _state.placementFixed; }
  bool IsReadOnly() override { return _state.readOnly; }
  void EditAutoExposure(ORXSp<ORXICamAutoExposureSettings>& sp) override;
  void EditBloom(ORXSp<ORXICamBloomSettings>& sp) override;
  void EditToneMapping(ORXSp<ORXICamToneMappingSettings>& sp) override;
  // ORXICamStateSelect
  void SetState(int state) override { _state.selectState = state; }
  int GetState() override { return _state.selectState; }
  // ORXICamMoveUpdate
  int GetMoveUpdate() override { return _state.moveUpdate; }
  void SetMoveUpdate(int on) override { _state.moveUpdate = on; }
  // ORXIRedrawEvent: counted.
  void Redraw() override { ++_redraws; }
  int GetRedrawCount() const { return _redraws; }
  // ORXIMovable: columns right, up, sight; translation the origin (unless set explicitly).
  void GetAbsPosition(ORXMathTransformation& position, ORXBaseUnknown* pReference,
                      int flag) override;
  // Mode 1: kept as the explicit placement. Mode 0: moves the camera there (origin the
  // translation, up the second column, sight the third, the target at the same distance along
  // the sight) and drops any explicit placement.
  void SetAbsPosition(const ORXMathTransformation& position, ORXBaseUnknown* pReference) override;

  // The explicit absolute placement, if any; null drops it.
  const std::optional<ORXMathTransformation>& GetExplicitAbsPosition() const {
    return _absPosition;
  }
  void SetExplicitAbsPosition(const std::optional<ORXMathTransformation>& position) {
    _absPosition = position;
  }

protected:
  ~ORXHostCamera() override;

private:
  ORXCameraState _state;
  std::optional<ORXMathTransformation> _absPosition;
  ORXSp<ORXHostAutoExposure> _spAutoExposure;
  ORXSp<ORXHostBloom> _spBloom;
  ORXSp<ORXHostToneMapping> _spToneMapping;
  int _modificationDepth = 0;
  int _modifications = 0;
  int _redraws = 0;
};
