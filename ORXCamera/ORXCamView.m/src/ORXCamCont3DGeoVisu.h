// The cameras container's 3D visualization: gathers its cameras' representations under one group
// and passes a show or hide of the container on to each camera.
#pragma once

#include "ORXCamModule.h"
#include "ORXVisualization/ORXExtIVisu.h"

class ORXCamCont3DGeoVisu : public ORXImplements<ORXCamCont3DGeoVisu, ORXExtIVisu> {
public:
  static constexpr ORXClassInfo Info{"ORXCamCont3DGeoVisu", 2, "ORXCameraContainer",
                                     ORXCamFramework};
  using MetaBase = ORXExtIVisu;

  explicit ORXCamCont3DGeoVisu(ORXBaseUnknown* pObject) : ORXImplements(pObject) {}

  ORXRep* BuildRep() override;
  int ModifyRep(ORXNotification* pNotification) override;

protected:
  ~ORXCamCont3DGeoVisu() override = default;
};
