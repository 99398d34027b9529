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
  const bool changed = !ORXOmxAreCOMEqual(pCamera, _spActive.get());
  _spActive = ORXSp(pCamera);
  if (changed) ORXHostFrame::Get().RebuildShown(this);
}
