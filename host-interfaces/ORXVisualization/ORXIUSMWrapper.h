// How the scene-description layer asks an object for one of its named properties.
#pragma once

#include "ORXVisualization/ORXUSMVisPropServices.h"

class ORX_HOST_API ORXIUSMWrapper : public ORXInterface<"ORXIUSMWrapper"> {
public:
  // The named property (one reference for the caller) in pProperty.
  virtual HRESULT GetProperty(const char* name, ORXUSMProperty*& pProperty) = 0;
  virtual HRESULT SetProperty(const char* name, ORXUSMProperty* pProperty) = 0;
};
