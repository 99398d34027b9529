// How the toggle commands read the current selection: an element designates a camera when it is a
// path element holding an object that is a camera feature.
#pragma once

#include "ORXCameraModel/ORXICamera.h"

class ORXCamSelection {
public:
  // The camera that the element designates (a new reference), or null.
  static ORXSp<ORXICamFeatCamera> DesignatedCamera(ORXBaseUnknown* pElement);
  // Whether the element is a path element at all.
  static bool IsPathElement(ORXBaseUnknown* pElement);
};
