/*
 * Decides whether a camera takes the compass, then places a dropped compass on it. The drop point
 * is projected on the sight line, and its distance from the origin, as a share of the
 * origin-target distance, picks one of three places.
 */
#include "ORXCam3DCompassSnap.h"

#include "ORXCamCurrent.h"
#include "ORXCameraModel/ORXICamServices.h"
#include "ORXCameraModel/ORXICamera.h"
#include "ORXFrame/ORXISearchObject.h"

// A camera without ORXICamServices cannot say that it is read-only and is accepted.
int ORXCam3DCompassSnap::CanExtend(ORXBaseUnknown* pObject) {
  if (!ORXQuery<ORXICamFeatCamera>(pObject)) return 0;
  if (ORXCamCurrent::IsLookedThrough(pObject)) return 0;
  ORXSp<ORXICamServices> spServices = ORXQuery<ORXICamServices>(pObject);
  return spServices && spServices->IsReadOnly() ? 0 : 1;
}

ORXCam3DCompassSnap::ORXCam3DCompassSnap(ORXBaseUnknown* pObject) : ORXImplements(pObject) {}

ORXCam3DCompassSnap::~ORXCam3DCompassSnap() = default;

int ORXCam3DCompassSnap::SnapCompass(ORXBaseUnknown* pObject, ORXMathAxis* pCompass, void*) {
  ORXSp<ORXISearchObject> spSearch = ORXQuery<ORXISearchObject>(pObject);
  if (!spSearch) return 1;
  ORXSp<ORXI3DCamera> spFound;
  spSearch->FindObject(ORXI3DCamera::IID, reinterpret_cast<void**>(spFound.put()));
  ORXSp<ORXI3DCamera> spCamera = ORXQuery<ORXI3DCamera>(GetImpl(0));
  if (!spFound || spFound.get() != spCamera.get()) return 1;

  const ORXMathPoint origin = spCamera->GetOrigin();
  const ORXMathPoint target = spCamera->GetTarget();
  const ORXMathLine sightLine(origin, target);
  if (!pCompass) return 1;
  // Distances are unsigned: a drop behind the origin ranks like one in front of it.
  const ORXMathPoint foot = sightLine.Projection(pCompass->GetOrigin());
  // With the target 100 away, a foot at 20 gives 0.2 and the origin, 50 gives the midpoint and 80
  // the target.
  const double r = origin.DistanceTo(foot) / origin.DistanceTo(target);
  const ORXMathDirection sight = spCamera->GetSightDirection();
  const ORXMathDirection up = spCamera->GetUpDirection();
  const int state = spCamera.Query<ORXICamStateSelect>()->GetState();

  // State 0 takes the origin wherever the drop was. The negated test also sends a NaN ratio here,
  // and exactly 0.25 too.
  if (state == 0 || !(r > 0.25)) {
    pCompass->SetOrigin(origin);
    pCompass->SetDirections(-up, sight.Cross(up), -sight);
  } else if (r < 0.75) {
    pCompass->SetOrigin((origin + target) * 0.5);
    pCompass->SetDirections(-up, sight.Cross(up), -sight);
  } else {
    pCompass->SetOrigin(target);
    // First and third axes are reversed together against the other two places, which keeps the
    // axis system's handedness.
    pCompass->SetDirections(up, sight.Cross(up), sight);
  }
  return 0;
}
