/*
 * Finds the camera in a selected path and settles whether the host may hide or show it.
 * GetElementForHideShow relies on GetElement for the search, turns down the camera that the
 * current viewer looks through, and otherwise tells the camera its coming state through its update
 * flag.
 */
#include "ORXCamCameraSelectShow.h"

#include "ORXCamTrace.h"
#include "ORXCameraModel/ORXICamInfinitEnvironment.h"
#include "ORXCameraModel/ORXICamera.h"
#include "ORXVisualization/ORXIVisProperties.h"
#include "ORXVisualization/ORXRbaUIServices.h"

ORXCamCameraSelectShow::ORXCamCameraSelectShow(ORXBaseUnknown* pObject) : ORXImplements(pObject) {
  ORXCamTrace::Write(
      2, "(ORXCamCameraSelectShow::ORXCamCameraSelectShow) Constructor of feature extension\n");
}

ORXCamCameraSelectShow::~ORXCamCameraSelectShow() {
  ORXCamTrace::Write(2, "(ORXCamCameraSelectShow::~ORXCamCameraSelectShow) Destructor\n");
}

ORXIID ORXCamCameraSelectShow::GetSelectShowInterface() {
  ORXCamTrace::Write(2, "(ORXCamCameraSelectShow::GetSelectShowInterface()\n");
  return ORXISelectShow::IID;
}

ORXBaseUnknown* ORXCamCameraSelectShow::GetElement(ORXPathElement* pPath) {
  ORXCamTrace::Write(2, "ORXCamCameraSelectShow::GetElement()\n");
  if (!pPath) return nullptr;
  // Runs from the leaf towards the root, so the deepest camera wins when a path holds several.
  for (int i = pPath->GetSize() - 1; i >= 0; --i)
    if (ORXQuery<ORXI3DCamera>((*pPath)[i])) return (*pPath)[i];
  return nullptr;
}

HRESULT ORXCamCameraSelectShow::GetElementForHideShow(ORXPathElement* pPath,
                                                      ORXBaseUnknown*& pElement) {
  ORXCamTrace::Write(2, "ORXCamCameraSelectShow::GetElementForHideShow()\n");
  if (!pPath) return E_FAIL;
  pElement = GetElement(pPath);
  if (!pElement) return E_FAIL;
  ORXSp<ORXICamFeatCamera> spCamera = ORXQuery<ORXICamFeatCamera>(pElement);
  ORXSp<ORXIVisProperties> spProperties = ORXQuery<ORXIVisProperties>(pElement);
  // An element lacking either interface is still handed to the host; it just gets no check against
  // the active camera and no update flag.
  if (!spCamera || !spProperties) return S_OK;

  ORXSp<ORXICamInfinitEnvironment> spEnvironment =
      ORXQuery<ORXICamInfinitEnvironment>(ORXRbaUIServices::GetCurrentViewer());
  if (spEnvironment) {
    ORXSp<ORXICamFeatCamera> spActive;
    spEnvironment->GetActiveCamera(spActive);
    // The camera the viewer looks through is never hidden or shown.
    if (spCamera->IsEqual(spActive.get())) {
      // Already set by the search above, so it is cleared to keep a refused camera from reaching
      // the caller.
      pElement = nullptr;
      return E_FAIL;
    }
  }

  ORXVisPropertiesValues values;
  spProperties->GetPropertiesAtt(values, 7, 0, 0, 0);
  // Starts as shown, so the flag becomes 0 if no show attribute is read.
  int show = ORXShowAttr;
  values.GetShowAttr(show);
  // The camera is told the state it has once the host has swapped its show attribute: drawn when
  // it is hidden now.
  spCamera->SetUpdateFlag(show == ORXNoShowAttr ? 1 : 0);
  return S_OK;
}

HRESULT ORXCamCameraSelectShow::SelectShowPostProcess() {
  ORXCamTrace::Write(2, "ORXCamCameraSelectShow::SelectShowPostProcess()\n");
  return S_OK;
}
