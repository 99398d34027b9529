/*
 * Property reads are handed to the host's shared service together with this object as a component;
 * every write fails.
 */
#include "ORXRscCamUSMWrapper.h"

HRESULT ORXRscCamUSMWrapper::GetProperty(const char* name, ORXUSMProperty*& pProperty) {
  return ORXUSMVisPropServices::GetProperty(static_cast<ORXComponent*>(this), name, pProperty, 2);
}

HRESULT ORXRscCamUSMWrapper::SetProperty(const char*, ORXUSMProperty*) { return E_FAIL; }
