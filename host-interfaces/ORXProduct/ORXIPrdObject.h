// Products as the user works in them: an occurrence in the product structure and the product
// object behind it, where the product's representations hang.
#pragma once

#include "ORXObjectModeler/ORXSmartPtr.h"
#include "ORXServices/ORXString.h"

class ORX_HOST_API ORXIPrdObject : public ORXInterface<"ORXIPrdObject"> {
public:
  virtual const ORXUnicodeString& GetProductName() = 0;
};

class ORX_HOST_API ORXIPrdOccurrence : public ORXInterface<"ORXIPrdOccurrence"> {
public:
  // The product object as the interface iid (one reference), E_NOINTERFACE when there is none.
  virtual HRESULT QueryProductObject(const ORXIID& iid, void** ppv) = 0;
};
