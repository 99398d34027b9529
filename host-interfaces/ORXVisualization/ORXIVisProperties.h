// Graphic properties of an object, by property type (0 colour, 7 show, ...).
#pragma once

#include "ORXFrame/ORXFrame.h"
#include "ORXVisualization/ORXVisPropertiesValues.h"

// Reads and writes an object's graphic properties through pure virtual calls that report by
// HRESULT and fill reference arguments with what they fetch.
class ORX_HOST_API ORXIVisProperties : public ORXInterface<"ORXIVisProperties"> {
public:
  virtual HRESULT SetPropertiesAtt(ORXVisPropertiesValues& values, int propertyType, int option1,
                                   int option2, int option3) = 0;
  virtual HRESULT GetPropertiesAtt(ORXVisPropertiesValues& values, int propertyType, int option1,
                                   int option2, int option3) = 0;
  virtual HRESULT GetStandardProperties(ORXVisPropertiesValues& values, int propertyType) = 0;
  virtual HRESULT GetPropertyKind(ORXPathElement* pPath, int propertyType, unsigned int& kind) = 0;
  // With no path or type passed, the incoming kind is the only input, and the call may overwrite
  // it.
  virtual HRESULT CheckPropertyKind(unsigned int& kind) = 0;
  virtual HRESULT GetPropertyOwner(ORXPathElement* pPath, int propertyType,
                                   ORXBaseUnknown*& pOwner) = 0;
  // Both arguments are int, so swapping them still compiles; the answer comes back only as the
  // HRESULT.
  virtual HRESULT IsPropertyDefined(int propertyIndex, int propertyType) = 0;
};
