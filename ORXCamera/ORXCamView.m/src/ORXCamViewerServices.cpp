#include "ORXCamViewerServices.h"

#include "ORXCamModificationScope.h"
#include "ORXCamRenderingSettings.h"
#include "ORXCamTolerance.h"
#include "ORXCamViewpointUpdateScope.h"
#include "ORXCameraModel/ORXICamInfinitEnvironment.h"
#include "ORXCameraModel/ORXICamServices.h"
#include "ORXVisualization/ORXCamServices.h"
#include "ORXVisualization/ORXRbaCameraServices.h"
#include "ORXVisualization/ORXViewer.h"

namespace {

constexpr const char* SourceFile = "ORXCamera/ORXCamView.m/src/ORXCamViewerServices";

// Below this aperture the camera has no depth-of-field blur: the viewer gets its infinite one.
constexpr double MinimumAperture = 0.001;
// Held as float because viewpoint apertures are floats: the value written and the value compared
// later are then the same number.
constexpr float InfiniteAperture = static_cast<float>(ORXMathInfinite);
// Clipping modes of a viewpoint.
constexpr int AutomaticClipping = 0;
constexpr int NearFarClipping = 3;
// Focus modes of a camera.
constexpr int ManualFocus = 0;
constexpr int FocusOn2DPoint = 1;
constexpr int FocusOn3DPoint = 2;

// Widened and made unit; a zero vector becomes (1, 0, 0).
ORXMathDirection Unit(const ORXMathDirectionf& direction) {
  return ORXMathDirection(direction).Normalized();
}

} // namespace

ORXCamViewerServices::ORXCamViewerServices(ORXBaseUnknown* pObject) : ORXImplements(pObject) {
  _spCamera = ORXQuery<ORXICamFeatCamera>(static_cast<ORXComponent*>(this));
  if (!_spCamera) ORXCamFatal("_spCamera", SourceFile);
}

ORXCamViewerServices::~ORXCamViewerServices() = default;

bool ORXCamViewerServices::CheckCamera() {
  if (_spCamera) return true;
  ORXCamFatal("_spCamera", SourceFile);
  return false;
}

long ORXCamViewerServices::ApplyCameraToViewer(ORXViewer* pViewer) {
  if (!CheckCamera()) return E_FAIL;
  return ORXApplyCameraToViewer(pViewer, _spCamera.get());
}

HRESULT ORXCamViewerServices::ApplyRenderingSettingsToViewer(ORXViewer* pViewer) {
  if (!CheckCamera()) return E_FAIL;
  ORX3DViewpoint& viewpoint = pViewer->GetMain3DViewpoint();
  const ORXCamViewpointUpdateScope update(viewpoint, 1);
  viewpoint.SetClippingMode(_spCamera->GetAutoClippingActive() ? AutomaticClipping
                                                               : NearFarClipping);
  // Both values go to the viewpoint whatever the mode, so that a later switch keeps them.
  viewpoint.SetClippingValue(static_cast<float>(_spCamera->GetNearPlane()),
                             static_cast<float>(_spCamera->GetFarPlane()));
  const double aperture = _spCamera->GetAperture();
  const float viewAperture =
      aperture < MinimumAperture ? InfiniteAperture : static_cast<float>(aperture);
  viewpoint.SetAperture(viewAperture);

  if (ORXSp<ORXICamInfinitEnvironment> spEnvironment =
          ORXQuery<ORXICamInfinitEnvironment>(pViewer)) {
    spEnvironment->SetSettingsFlag(0);
    ORXCamRenderingSettings::Apply(ORXCamRenderingSettings::Read(_spCamera.get()), *spEnvironment);
    spEnvironment->CommitSettings();
  }
  return S_OK;
}

HRESULT ORXCamViewerServices::ApplyFocusToViewer(ORXViewer* pViewer) {
  if (!CheckCamera()) return E_FAIL;
  ORX3DViewpoint& viewpoint = pViewer->GetMain3DViewpoint();
  const ORXCamViewpointUpdateScope update(viewpoint, 1);
  float distance = 0;
  switch (_spCamera->GetFocusMode()) {
  case ManualFocus:
    distance = static_cast<float>(_spCamera->GetManualFocusDistance());
    break;
  case FocusOn2DPoint: {
    double ratioX = 0, ratioY = 0;
    _spCamera->GetFocus2DPointRatio(ratioX, ratioY);
    float width = 0, height = 0;
    pViewer->GetGraphicSize(width, height);
    double x = 0, y = 0;
    ORXRbaCameraServices::Convert2DFocusPointRatioToScreenCoordinates(ratioX, ratioY, width, height,
                                                                      x, y);
    const ORXMathPointf point = PickPoint(pViewer, static_cast<float>(x), static_cast<float>(y));
    distance = ORXRbaCameraServices::GetFocusDistance(viewpoint, point);
    break;
  }
  case FocusOn3DPoint: {
    ORXMathPointf point(0, 0, 0);
    _spCamera->GetFocusPoint(point);
    float width = 0, height = 0;
    pViewer->GetGraphicSize(width, height);
    const float ratio = pViewer->GetSupport().GetRatioWH();
    const float mm = pViewer->GetMMInSupportUnit();
    ORXMathPoint2Df pixel{0, 0};
    const bool projected = viewpoint.ProjectPoint(point, pixel, width, height, mm, ratio);
    // A point outside the view (or behind the eye) is focused on at the centre of the view.
    if (!projected || pixel.x < 0 || pixel.x > width || pixel.y < 0 || pixel.y > height)
      pixel = {width * 0.5f, height * 0.5f};
    distance =
        ORXRbaCameraServices::GetFocusDistance(viewpoint, PickPoint(pViewer, pixel.x, pixel.y));
    break;
  }
  default:
    break;
  }
  ORXRbaCameraServices::SetFocusDistance(viewpoint, distance);
  return S_OK;
}

// Returns the model point under a screen position, in global coordinates. When nothing is hit it
// returns (0, 0, 0), which callers cannot tell from a real hit at the origin, so the focus
// distance is then computed for that point.
ORXMathPointf ORXCamViewerServices::PickPoint(ORXViewer* pViewer, float x, float y) {
  ORXPickPathList list;
  // A one-pixel picking window.
  pViewer->Pick(0, x, y, 1.0f, 1.0f, list, nullptr, nullptr, 0, 0, 1, 0);
  ORXPickPath* pFirst = nullptr;
  int count = 0;
  // Only the first pick path is used, however many the window caught.
  list.GetPickPathRange(&pFirst, count);
  if (count < 1 || !pFirst) return {0, 0, 0};
  ORXMathPoint point;
  pFirst->GetGlobalIntersectionPoint(point);
  return ORXMathPointf(point);
}

unsigned char ORXCamViewerServices::GetSynchronizationStatus(ORXViewer* pViewer) {
  // Both tests run in full and set independent bits, so a caller can see which half differs; 0
  // means that neither agrees.
  const bool placement = IsPlacementSynchronized(pViewer);
  const bool settings = AreRenderingSettingsSynchronized(pViewer);
  unsigned char status = 0;
  if (placement) status |= PLACEMENT_SYNCHRONIZED;
  if (settings) status |= SETTINGS_SYNCHRONIZED;
  return status;
}

HRESULT ORXCamViewerServices::SynchronizeViewer(ORXViewer* pViewer) {
  const ORXCamViewpointUpdateScope update(pViewer->GetMain3DViewpoint(), 1);
  // Through the interface, so that a derived class changes what synchronising applies.
  ORXICamViewerServices* pSelf = this;
  if (!AreRenderingSettingsSynchronized(pViewer)) pSelf->ApplyRenderingSettingsToViewer(pViewer);
  if (!IsPlacementSynchronized(pViewer)) pSelf->ApplyCameraToViewer(pViewer);
  return S_OK;
}

// Compares origin, the three view directions, target and then projection, and stops at the first
// difference.
bool ORXCamViewerServices::IsPlacementSynchronized(ORXViewer* pViewer) {
  if (!CheckCamera()) return false;
  ORX3DViewpoint& viewpoint = pViewer->GetMain3DViewpoint();
  // The limit is on the squared distance: 0.001 corresponds to about 0.032 in model units.
  if (_spCamera->GetOrigin().SquareDistanceTo(ORXMathPoint(viewpoint.GetOrigin())) >= 0.001)
    return false;

  const ORXMathDirection sight = _spCamera->GetSightDirection();
  const ORXMathDirection up = _spCamera->GetUpDirection();
  // The right direction is computed from sight and up and made unit, to be compared with the
  // viewpoint's own right direction.
  const ORXMathDirection right = sight.Cross(up).Normalized();
  // IsOne allows a dot product to differ from 1 by 1e-8, an angle of about 0.00014 radian.
  // Opposite directions give -1 and fail.
  if (!ORXCamTolerance::IsOne(sight.Dot(Unit(viewpoint.GetSightDirection()))) ||
      !ORXCamTolerance::IsOne(up.Dot(Unit(viewpoint.GetUpDirection()))) ||
      !ORXCamTolerance::IsOne(right.Dot(Unit(viewpoint.GetRightDirection()))))
    return false;

  ORXMathPointf target;
  viewpoint.GetTarget(target);
  if (_spCamera->GetTarget().SquareDistanceTo(ORXMathPoint(target)) > 0.001) return false;

  // Only the value that matters to the projection is compared: the view angle for type 0, the zoom
  // for type 1. A view angle of 30 matches 30.002, since 0.002 is within 30.002 / 10000. A camera
  // of another type never counts as synchronised.
  switch (_spCamera->GetProjectionType()) {
  case 0:
    return viewpoint.GetProjectionType() == ORX3DViewpoint::CONIC &&
           ORXCamTolerance::Matches(static_cast<float>(_spCamera->GetViewAngle()),
                                    viewpoint.GetAngle());
  case 1:
    return viewpoint.GetProjectionType() == ORX3DViewpoint::CYLINDRIC &&
           ORXCamTolerance::Matches(static_cast<float>(_spCamera->GetZoom()), viewpoint.GetZoom());
  default:
    return false;
  }
}

bool ORXCamViewerServices::AreRenderingSettingsSynchronized(ORXViewer* pViewer) {
  if (!CheckCamera()) return false;
  ORX3DViewpoint& viewpoint = pViewer->GetMain3DViewpoint();
  float nearValue = 1.0f, farValue = 10000.0f;
  viewpoint.GetClippingValue(nearValue, farValue);
  const int clipping = _spCamera->GetAutoClippingActive() ? AutomaticClipping : NearFarClipping;
  if (viewpoint.GetClippingMode() != clipping) return false;
  // The planes are compared even under automatic clipping, because applying writes them in that
  // mode too.
  if (!ORXCamTolerance::Matches(static_cast<float>(_spCamera->GetNearPlane()), nearValue) ||
      !ORXCamTolerance::Matches(static_cast<float>(_spCamera->GetFarPlane()), farValue))
    return false;

  // As applied: below the minimum the infinite aperture, otherwise the camera's own.
  const double aperture = _spCamera->GetAperture();
  if (aperture < MinimumAperture) {
    // Written as a negated comparison, so that an aperture that is not a number also counts as
    // different.
    if (!(viewpoint.GetAperture() >= InfiniteAperture)) return false;
  } else if (!ORXCamTolerance::Matches(static_cast<float>(aperture), viewpoint.GetAperture())) {
    return false;
  }

  ORXSp<ORXICamInfinitEnvironment> spEnvironment = ORXQuery<ORXICamInfinitEnvironment>(pViewer);
  // Without an environment there is nothing more to compare, and the viewpoint's values alone
  // decide.
  if (!spEnvironment) return true;
  return ORXCamRenderingSettings::Match(ORXCamRenderingSettings::Read(_spCamera.get()),
                                        *spEnvironment);
}

HRESULT ORXCamViewerServices::UpdateCameraFromViewer(ORXViewer* pViewer) {
  if (!CheckCamera()) return E_FAIL;
  ORXSp<ORXICamServices> spServices = ORXQuery<ORXICamServices>(static_cast<ORXComponent*>(this));
  // A camera that may not be modified is left untouched, and the caller still gets S_OK.
  if (!spServices || spServices->IsModificationForbidden()) return S_OK;

  ORX3DViewpoint& viewpoint = pViewer->GetMain3DViewpoint();
  // Declared before the first write and alive until the return, so the scope covers every change
  // to the camera below.
  const ORXCamModificationScope modification(_spCamera.get());
  // A fixed placement blocks only the copy of the view; clipping, aperture, focus and rendering
  // settings are still taken from the viewer.
  if (!spServices->IsPlacementFixed()) {
    ORXSp<ORXICamera> spView = CreateCameraFromViewpoint(viewpoint);
    _spCamera->CopyFrom(spView.get());
  }
  // Any clipping mode other than 0 switches automatic clipping off. A viewpoint in mode 1 would
  // thus come back as mode 3 when the camera is next applied.
  _spCamera->SetAutoClippingActive(viewpoint.GetClippingMode() == AutomaticClipping);
  float nearValue = 1.0f, farValue = 10000.0f;
  viewpoint.GetClippingValue(nearValue, farValue);
  _spCamera->SetNearPlane(nearValue);
  _spCamera->SetFarPlane(farValue);
  const float aperture = viewpoint.GetAperture();
  // The reverse of the conversion made when applying: an infinite aperture is stored as 0, which
  // stands for no blur.
  _spCamera->SetAperture(aperture >= InfiniteAperture ? 0.0 : static_cast<double>(aperture));
  // In the other focus modes the distance follows from a point, so the manual distance keeps its
  // stored value.
  if (_spCamera->GetFocusMode() == ManualFocus)
    _spCamera->SetManualFocusDistance(viewpoint.GetFocus());

  if (ORXSp<ORXICamInfinitEnvironment> spEnvironment = ORXQuery<ORXICamInfinitEnvironment>(pViewer))
    ORXCamRenderingSettings::Update(
        ORXCamRenderingSettings::Writable(_spCamera.get(), spServices.get()), *spEnvironment);
  return S_OK;
}
