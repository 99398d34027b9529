// The host's hide/show and graphic-property commands on a selected path, as the application's
// toolbars run them: each is one request into the module (ORXHostFrame::Call).
#pragma once

#include "ORXFrame/ORXFrame.h"

class ORX_HOST_API ORXHostVisProperties {
public:
  enum class ShowMode { Swap, Hide, Show };

  // Hide/show: the leaf's ORXISelectShow, when it has one, chooses the element of the path (a
  // failure there leaves everything as it is); the element's show property (type 7) is then
  // swapped, cleared or set through its ORXIVisProperties; a change is followed by an ORXModify
  // (ORXIVisProperties, flag 1) on the element, so that its visualization brings the rep up to
  // date, and the post-process is called. S_OK when the show property was written, E_FAIL
  // otherwise.
  static HRESULT HideShow(ORXPathElement* pPath, ShowMode mode);

  // Whether the leaf's ORXIVisProperties offers the property type: a kind (GetPropertyKind) that
  // it accepts (CheckPropertyKind) for a defined property (IsPropertyDefined with index 0).
  static bool OffersProperty(ORXPathElement* pPath, int propertyType);

  // The colour command: writes the colour as a property of that type on the leaf, when offered.
  static HRESULT SetColor(ORXPathElement* pPath, int propertyType, unsigned int red,
                          unsigned int green, unsigned int blue);
};
