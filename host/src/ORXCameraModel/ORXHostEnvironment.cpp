/*
 * Switches the active camera and brings the viewer's viewpoint and the shown representations in
 * line with it.
 */
#include "ORXHost/ORXCameraModel/ORXHostEnvironment.h"
#include "ORXHost/ORXFrame/ORXHostFrame.h"

ORXSp<ORXHostEnvironment> ORXHostEnvironment::Clone() const {
  ORXSp<ORXHostEnvironment> spClone = ORXMake<ORXHostEnvironment>();
  if (!spClone) return {};
  static_cast<ORXHostEnvironmentState&>(*spClone) = *this;
  spClone->_commits = 0;
  return spClone;
}

void ORXHostEnvironment::SetActiveCamera(ORXICamFeatCamera* pCamera, int) {
  if (ORXOmxAreCOMEqual(pCamera, _spActive.get())) {
    _spActive = ORXSp(pCamera);
    return;
  }
  const bool hadOne = static_cast<bool>(_spActive);
  _spActive = ORXSp(pCamera);
  if (_pViewer) {
    ORX3DViewpoint& viewpoint = _pViewer->GetMain3DViewpoint();
    // Saved only when no camera was active, so going from camera A to B to none restores the view
    // from before A.
    if (!hadOne) _before = ORXHostView::Of(viewpoint);
    if (pCamera)
      ORXHostShowCamera(viewpoint, pCamera);
    else
      _before.PutInto(viewpoint);
  }
  ORXHostFrame::Get().RebuildShown(this);
}
