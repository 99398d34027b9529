// Rendering services on a product's representations.
#pragma once

#include "ORXCameraModel/ORXIContainer.h"
#include "ORXProduct/ORXIPrdObject.h"

class ORX_HOST_API ORXRbaTPServices {
public:
  // The representation an object (a path element: its leaf) belongs to, or null and E_FAIL.
  static HRESULT GetTechnoRep(ORXBaseUnknown* pObject, ORXSp<ORXBaseUnknown>& spRep);
  // The product's active representation of that kind ("Rendering"), or null and E_FAIL.
  static HRESULT GetActiveTechnoRep(ORXIPrdObject* pProduct, const char* kind,
                                    ORXSp<ORXBaseUnknown>& spRep);
  // The representation's container of that late type ("ORXCameraContainer"), or null and E_FAIL.
  static HRESULT GetContainer(ORXBaseUnknown* pRep, const char* lateType,
                              ORXSp<ORXIContainer>& spContainer);
};
