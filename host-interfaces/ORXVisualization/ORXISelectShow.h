// What the host's hide/show command asks a selected object: which object of the selected path it
// hides or shows.
#pragma once

#include "ORXFrame/ORXFrame.h"

class ORX_HOST_API ORXISelectShow : public ORXInterface<"ORXISelectShow"> {
public:
  virtual ORXIID GetSelectShowInterface() = 0;
  // The object of the path to hide or show (no reference added), or null.
  virtual ORXBaseUnknown* GetElement(ORXPathElement* pPath) = 0;
  // Called before the host hides or shows: the element to toggle, or a failure to leave it.
  virtual HRESULT GetElementForHideShow(ORXPathElement* pPath, ORXBaseUnknown*& pElement) = 0;
  virtual HRESULT SelectShowPostProcess() = 0;
};
