// Hide/show of a camera: tells the host's hide/show command which object of a selected path is
// the camera, and refuses to hide or show the camera that the current viewer looks through.
#pragma once

#include "ORXCamModule.h"
#include "ORXVisualization/ORXISelectShow.h"

class ORXCamCameraSelectShow
    : public ORXImplements<ORXCamCameraSelectShow, ORXComponent, ORXISelectShow> {
public:
  static constexpr ORXClassInfo Info{"ORXCamCameraSelectShow", 4, "ORXCameraFeat", ORXCamFramework};
  using MetaBase = ORXISelectShow;

  explicit ORXCamCameraSelectShow(ORXBaseUnknown* pObject);

  ORXIID GetSelectShowInterface() override;
  // The camera nearest to the path's leaf.
  ORXBaseUnknown* GetElement(ORXPathElement* pPath) override;
  HRESULT GetElementForHideShow(ORXPathElement* pPath, ORXBaseUnknown*& pElement) override;
  HRESULT SelectShowPostProcess() override;

protected:
  ~ORXCamCameraSelectShow() override;
};
