#include "ORXHost/ORXHostEnvironment.h"
#include "ORXHost/ORXHostFrame.h"

void ORXHostEnvironment::SetActiveCamera(ORXICamFeatCamera* pCamera, int) {
  const bool changed = !ORXOmxAreCOMEqual(pCamera, _spActive.get());
  _spActive = ORXSp(pCamera);
  if (changed) ORXHostFrame::Get().RebuildShown(this);
}
