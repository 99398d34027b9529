// How the module reads a selection element: it designates an object when it is a path element
// holding it (for the toggle commands, an object that is a camera feature).
#pragma once

#include "ORXCameraModel/ORXICamera.h"
#include "ORXFrame/ORXFrame.h"

class ORXCamSelection {
public:
  // The element as a path element, or null (also for null).
  static ORXPathElement* PathElementOf(ORXBaseUnknown* pElement);
  // The object of the path nearest to its leaf that answers I, as I (a new reference); null for
  // a null path or when no object answers.
  template <class I> static ORXSp<I> Find(ORXPathElement* pPath) {
    void* pv = nullptr;
    if (!pPath || FAILED(pPath->FindObject(I::IID, &pv)) || !pv) return {};
    return ORXSp<I>::Attach(static_cast<I*>(pv));
  }
  // The camera that the element designates (a new reference), or null.
  static ORXSp<ORXICamFeatCamera> DesignatedCamera(ORXBaseUnknown* pElement);
  // Whether the element is a path element at all.
  static bool IsPathElement(ORXBaseUnknown* pElement);
};
