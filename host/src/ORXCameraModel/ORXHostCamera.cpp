/*
 * Keeps a camera's view in one state, with an optional explicit placement beside it. Outside mode
 * 1 the sight follows from eye and target; in mode 1 eye and target move together and the
 * placement, when there is one, holds the orientation until the mode is left. The setters change
 * the state silently: the layout's callbacks hear of a change only through Rename and
 * AnnounceMoved. Each camera is registered with the undo service for its whole life.
 */
#include "ORXHost/ORXHostCamera.h"
#include "ORXCameraModel/ORXICamEvents.h"
#include "ORXFrame/ORXFrame.h"
#include "ORXFrame/ORXFrmCameraEvents.h"
#include "ORXHost/ORXHostUndo.h"

namespace {
void SendOnLayout(const char* event, ORXHostCamera* pCamera) {
  ORXFrmLayout* pLayout = ORXFrmLayout::GetCurrentLayout();
  // Without a current layout or its manager the event is dropped.
  if (ORXCallbackManager* pManager = pLayout ? pLayout->GetCallbackManager() : nullptr)
    pManager->DispatchCallbacks(event, nullptr, static_cast<ORXComponent*>(pCamera));
}
} // namespace

ORXHostCamera::ORXHostCamera(const ORXCameraState& state)
    : ORXImplements("ORXCameraFeat", state.name.ConvertToStdString()), _state(state),
      _spAutoExposure(ORXMake<ORXHostAutoExposure>()), _spBloom(ORXMake<ORXHostBloom>()),
      _spToneMapping(ORXMake<ORXHostToneMapping>()) {
  ORXHostUndo::Get().RegisterCamera(this);
}

// The undo service keeps plain pointers to cameras, so a camera must leave it before its memory
// goes.
ORXHostCamera::~ORXHostCamera() { ORXHostUndo::Get().UnregisterCamera(this); }

void ORXHostCamera::Rename(const ORXUnicodeString& name) {
  _state.name = name;
  SetObjectName(name.ConvertToStdString());
  SendOnLayout(ORXFrmCameraEvents::CAMERA_RENAMED, this);
}

void ORXHostCamera::AnnounceMoved() { SendOnLayout(ORXCamEvents::CAMERA_MOVED, this); }

void ORXHostCamera::SetOrigin(const ORXMathPoint& origin) {
  if (_state.mode == 1) {
    // The whole view shifts: eye (0,0,0) and target (0,0,5) moved to eye (1,0,0) give target
    // (1,0,5), with the sight unchanged.
    const ORXMathVector move = origin - _state.origin;
    _state.origin = origin;
    _state.target = _state.target + move;
    if (_absPosition) _absPosition->translation = _absPosition->translation + move;
    return;
  }
  _state.origin = origin;
  // With the eye on the target there is no direction to normalize, so the last sight stays.
  if (origin.SquareDistanceTo(_state.target) > 0)
    _state.sight = (_state.target - origin).Normalized();
  // A placement given explicitly stays on the eye.
  if (_absPosition) _absPosition->translation = origin;
}

void ORXHostCamera::SetTarget(const ORXMathPoint& target) {
  _state.target = target;
  if (_state.mode == 1) return;
  if (target.SquareDistanceTo(_state.origin) > 0)
    _state.sight = (target - _state.origin).Normalized();
}

void ORXHostCamera::SetCameraMode(int mode) {
  // Leaving mode 1 takes the orientation from the placement before dropping it, then puts the
  // target back on the sight line at its old distance from the eye.
  if (_state.mode == 1 && mode != 1) {
    if (_absPosition) {
      _state.sight = _absPosition->columns[2].Normalized();
      _state.up = _absPosition->columns[1].Normalized();
      _absPosition.reset();
    }
    const double distance = _state.origin.DistanceTo(_state.target);
    _state.target = _state.origin + _state.sight.Normalized() * distance;
  }
  _state.mode = mode;
}

void ORXHostCamera::CopyFrom(ORXICamera* pOther) {
  // Name, mode and the read-only flag stay this camera's own; an object without ORXIFeatCamera
  // changes nothing.
  ORXSp<ORXIFeatCamera> spOther = ORXQuery<ORXIFeatCamera>(pOther);
  if (!spOther) return;
  _state.origin = spOther->GetOrigin();
  _state.target = spOther->GetTarget();
  _state.sight = spOther->GetSightDirection();
  _state.up = spOther->GetUpDirection();
  _state.projection = spOther->GetProjectionType();
  _state.viewAngle = spOther->GetViewAngle();
  _state.zoom = spOther->GetZoom();
  _state.focusDistance = spOther->GetFocusDistance();
  _absPosition.reset();
}

void ORXHostCamera::GetAutoExposure(ORXSp<ORXICamAutoExposureSettings>& sp) {
  sp = _spAutoExposure;
}
void ORXHostCamera::GetBloom(ORXSp<ORXICamBloomSettings>& sp) { sp = _spBloom; }
void ORXHostCamera::GetToneMapping(ORXSp<ORXICamToneMappingSettings>& sp) { sp = _spToneMapping; }

void ORXHostCamera::EditAutoExposure(ORXSp<ORXICamAutoExposureSettings>& sp) {
  // A read-only camera hands out null here, while GetAutoExposure still gives the settings.
  sp = _state.readOnly ? nullptr : ORXSp<ORXICamAutoExposureSettings>(_spAutoExposure);
}
void ORXHostCamera::EditBloom(ORXSp<ORXICamBloomSettings>& sp) {
  sp = _state.readOnly ? nullptr : ORXSp<ORXICamBloomSettings>(_spBloom);
}
void ORXHostCamera::EditToneMapping(ORXSp<ORXICamToneMappingSettings>& sp) {
  sp = _state.readOnly ? nullptr : ORXSp<ORXICamToneMappingSettings>(_spToneMapping);
}

void ORXHostCamera::BeginModification() {
  ++_modificationDepth;
  ++_modifications;
}
void ORXHostCamera::EndModification() {
  if (_modificationDepth > 0) --_modificationDepth;
}

void ORXHostCamera::GetAbsPosition(ORXMathTransformation& position, ORXBaseUnknown*, int) {
  if (_absPosition) {
    position = *_absPosition;
    return;
  }
  // Without a placement the axes come from the state: right, up and sight in columns 0, 1 and 2,
  // the order SetAbsPosition reads back.
  const ORXMathDirection s = _state.sight.Normalized();
  const ORXMathDirection u = _state.up.Normalized();
  position.columns[0] = s.Cross(u).Normalized();
  position.columns[1] = u;
  position.columns[2] = s;
  position.translation = _state.origin;
}

void ORXHostCamera::SetAbsPosition(const ORXMathTransformation& position, ORXBaseUnknown*) {
  if (_state.mode == 1) {
    _absPosition = position;
    return;
  }
  // Measured before the eye moves, since a placement carries no target distance.
  const double distance = _state.origin.DistanceTo(_state.target);
  _state.origin = position.translation;
  _state.sight = position.columns[2].Normalized();
  _state.up = position.columns[1].Normalized();
  _state.target = _state.origin + _state.sight * distance;
  _absPosition.reset();
}
