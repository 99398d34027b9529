// The camera's 3D visualization: hands the host the camera symbol, rebuilds it when the camera
// changes, colours it from the graphic properties and lets it go when the camera is deleted.
#pragma once

#include "ORXCamModule.h"
#include "ORXCamSubscription.h"
#include "ORXVisualization/ORXExtIVisu.h"

class ORXCamRep;

class ORXCam3DGeoVisu : public ORXImplements<ORXCam3DGeoVisu, ORXExtIVisu> {
public:
  static constexpr ORXClassInfo Info{"ORXCam3DGeoVisu", 2, "ORXCameraFeat", ORXCamFramework};
  using MetaBase = ORXBaseUnknown;

  explicit ORXCam3DGeoVisu(ORXBaseUnknown* pObject);

  HRESULT ChangeComponentState(int fromState, int toState, void* pContext) override;
  ORXRep* BuildRep() override;
  int ModifyRep(ORXNotification* pNotification) override;
  void UnreferenceRep() override;
  void SetLineGraphicAttribute(ORXRep* pRep, int propertyType,
                               ORXVisPropertiesValues& values) override;

protected:
  ~ORXCam3DGeoVisu() override;

private:
  void OnCameraDeleted();

  ORXCamRep* _pSymbol = nullptr;
  ORXCamSubscription _deletion;
};
