// The host's camera/viewpoint conversions and the camera views panel's apply.
#include "ORXVisualization/ORXCamServices.h"
#include "ORXFrame/ORXCamViewsToolsPanels.h"
#include "ORXHost/ORXCameraModel/ORXHostCamera.h"
#include "ORXHost/ORXServices/ORXHostServices.h"
#include "ORXHost/ORXVisualization/ORXHostView.h"

namespace {

// A null camera gives an empty name, so the entry points below can build their Enter text before
// they check the pointer.
std::string NameOf(ORXICamera* pCamera) {
  return pCamera ? pCamera->GetName().ConvertToStdString() : std::string();
}

// The camera's view in the viewpoint: eye, sight and up, the target at the focus, the projection
// (numbered the other way round), and for a camera feature its view angle and zoom.
void ShowCamera(ORX3DViewpoint& viewpoint, ORXI3DCamera& camera) {
  // Empty for a camera that is not a feature camera; the viewpoint then keeps the angle and zoom
  // it had.
  ORXSp<ORXIFeatCamera> spFeat = ORXQuery<ORXIFeatCamera>(&camera);
  const ORXMathPoint origin = camera.GetOrigin();
  // The focus is derived, not read from the camera: an eye at (0,0,0) and a target at (3,4,0) give
  // 5.
  const double focus = origin.DistanceTo(camera.GetTarget());
  viewpoint.BeginUpdate();
  viewpoint.SetOrigin(ORXMathPointf(origin));
  viewpoint.SetSightDirection(ORXMathDirectionf(camera.GetSightDirection()),
                              ORXMathDirectionf(camera.GetUpDirection()));
  // With the target on the eye the distance is 0, and the viewpoint keeps its former focus.
  if (focus > 0) viewpoint.SetFocus(static_cast<float>(focus));
  // Type 1 becomes CYLINDRIC and any other value CONIC. TakeViewpoint has to stay the inverse of
  // this, with 0 for CONIC and 1 otherwise.
  viewpoint.SetProjectionType(camera.GetProjectionType() == 1 ? ORX3DViewpoint::CYLINDRIC
                                                              : ORX3DViewpoint::CONIC);
  if (spFeat) {
    viewpoint.SetAngle(static_cast<float>(spFeat->GetViewAngle()));
    viewpoint.SetZoom(static_cast<float>(spFeat->GetZoom()));
  }
  viewpoint.EndUpdate(1);
}

// What the viewpoint shows, written into a camera.
void TakeViewpoint(ORXIFeatCamera& camera, ORX3DViewpoint& viewpoint) {
  ORXMathPointf target;
  viewpoint.GetTarget(target);
  camera.SetOrigin(ORXMathPoint(viewpoint.GetOrigin()));
  camera.SetTarget(ORXMathPoint(target));
  // Normalized after the conversion, so that the length of the viewpoint's vectors does not reach
  // the camera.
  camera.SetSightDirection(ORXMathDirection(viewpoint.GetSightDirection()).Normalized());
  camera.SetUpDirection(ORXMathDirection(viewpoint.GetUpDirection()).Normalized());
  camera.SetProjectionType(viewpoint.GetProjectionType() == ORX3DViewpoint::CONIC ? 0 : 1);
  camera.SetViewAngle(viewpoint.GetAngle());
  camera.SetZoom(viewpoint.GetZoom());
  // ShowCamera does not read this value back: it measures from origin to target again, so both
  // must be written here.
  camera.SetFocusDistance(viewpoint.GetFocus());
}

// Null for a null viewpoint and for one whose component is not a 3D viewpoint; callers test the
// result.
ORX3DViewpoint* As3D(ORXViewpoint* pViewpoint) {
  return pViewpoint ? dynamic_cast<ORX3DViewpoint*>(pViewpoint->GetComponent()) : nullptr;
}

} // namespace

// A camera without ORXI3DCamera leaves the viewpoint untouched, and the caller is not told.
void ORXHostShowCamera(ORX3DViewpoint& viewpoint, ORXICamera* pCamera) {
  if (ORXSp<ORXI3DCamera> sp3D = ORXQuery<ORXI3DCamera>(pCamera)) ShowCamera(viewpoint, *sp3D);
}

// The values are matched by position, so their order here must follow the one ORXHostView
// declares.
ORXHostView ORXHostView::Of(const ORX3DViewpoint& viewpoint) {
  return {viewpoint.GetOrigin(), viewpoint.GetSightDirection(), viewpoint.GetUpDirection(),
          viewpoint.GetFocus(),  viewpoint.GetProjectionType(), viewpoint.GetAngle(),
          viewpoint.GetZoom()};
}

// Writes back the seven values that Of read. Unlike ShowCamera it sets focus, angle and zoom
// unconditionally, since a stored view has them all.
void ORXHostView::PutInto(ORX3DViewpoint& viewpoint) const {
  viewpoint.BeginUpdate();
  viewpoint.SetOrigin(origin);
  viewpoint.SetSightDirection(sight, up);
  viewpoint.SetFocus(focus);
  viewpoint.SetProjectionType(projection);
  viewpoint.SetAngle(angle);
  viewpoint.SetZoom(zoom);
  viewpoint.EndUpdate(1);
}

long ORXApplyCameraToViewer(ORXViewer* pViewer, ORXICamera* pCamera) {
  ORXHostServices& services = ORXHostServices::Get();
  services.Enter("ORXApplyCameraToViewer", NameOf(pCamera));
  // Queried here as well as in ORXHostShowCamera, because that one returns nothing and this
  // function must report E_FAIL.
  if (!pViewer || !ORXQuery<ORXI3DCamera>(pCamera)) return E_FAIL;
  ORXHostShowCamera(pViewer->GetMain3DViewpoint(), pCamera);
  // The status is the one the services hold, read after the view was set; it does not say whether
  // the view changed.
  return services.GetApplyCameraStatus();
}

// The option and flag go only into the Enter text, as in "Cam,1,0" for a camera named Cam; they do
// not alter what is shown.
void ApplyCameraToViewpoint(ORXViewpoint* pViewpoint, ORXICamera* pCamera, int option, int flag) {
  ORXHostServices::Get().Enter("ApplyCameraToViewpoint", NameOf(pCamera) + "," +
                                                             std::to_string(option) + "," +
                                                             std::to_string(flag));
  if (ORX3DViewpoint* p3D = As3D(pViewpoint)) ORXHostShowCamera(*p3D, pCamera);
}

ORXSp<ORXICamera> CreateCameraFromViewpoint(ORX3DViewpoint& viewpoint) {
  ORXHostServices::Get().Enter("CreateCameraFromViewpoint");
  ORXCameraState state;
  state.name = "Viewpoint";
  ORXSp<ORXHostCamera> spCamera = ORXMake<ORXHostCamera>(state);
  if (!spCamera) return {};
  // The state above supplies only the name; the view itself comes from this call, so it must
  // precede handing the camera out.
  TakeViewpoint(*spCamera, viewpoint);
  return spCamera.Query<ORXICamera>();
}

void ORXCamServices::UpdateCameraFromViewpoint(ORXI3DCamera* pCamera, ORXViewpoint* pViewpoint) {
  ORXHostServices::Get().Enter("ORXCamServices::UpdateCameraFromViewpoint", NameOf(pCamera));
  ORXSp<ORXIFeatCamera> spFeat = ORXQuery<ORXIFeatCamera>(pCamera);
  ORX3DViewpoint* p3D = As3D(pViewpoint);
  if (!spFeat || !p3D) return;
  // Written before the move is announced, so that a listener reading the camera finds the new
  // view.
  TakeViewpoint(*spFeat, *p3D);
  // The host's cameras say when they were moved.
  if (auto* pHost = dynamic_cast<ORXHostCamera*>(spFeat->GetImpl(0)->GetComponent()))
    pHost->AnnounceMoved();
}

void ORXCamViewsToolsPanels::ApplyCameraToViewer(ORXICamera* pCamera, ORXViewer* pViewer) {
  ORXHostServices::Get().Enter("ORXCamViewsToolsPanels::ApplyCameraToViewer", NameOf(pCamera));
  if (pViewer) ORXHostShowCamera(pViewer->GetMain3DViewpoint(), pCamera);
}
