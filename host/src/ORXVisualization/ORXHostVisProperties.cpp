/*
 * Changes the visibility or colour of the element at the end of a path, through that element's
 * ORXIVisProperties. The work runs inside the host frame's Call, and its outcome comes back in a
 * captured local that starts as failure, so leaving the lambda early reports failure. SetColor
 * first asks OffersProperty, whereas HideShow writes without asking.
 */
#include "ORXHost/ORXVisualization/ORXHostVisProperties.h"
#include "ORXEvents/ORXIModelEvents.h"
#include "ORXHost/ORXFrame/ORXHostFrame.h"
#include "ORXVisualization/ORXISelectShow.h"
#include "ORXVisualization/ORXIVisProperties.h"

namespace {
// The leaf is the last entry of the path; a null or empty path gives null.
ORXBaseUnknown* LeafOf(ORXPathElement* pPath) {
  return pPath && pPath->GetSize() > 0 ? (*pPath)[pPath->GetSize() - 1] : nullptr;
}
} // namespace

HRESULT ORXHostVisProperties::HideShow(ORXPathElement* pPath, ShowMode mode) {
  ORXBaseUnknown* pLeaf = LeafOf(pPath);
  if (!pLeaf) return E_FAIL;
  HRESULT result = E_FAIL;
  ORXHostFrame::Get().Call([&] {
    ORXSp<ORXISelectShow> spSelectShow = ORXQuery<ORXISelectShow>(pLeaf);
    ORXBaseUnknown* pElement = pLeaf;
    // The selected leaf may name another element to hide in its place; from here on everything
    // concerns pElement, not the leaf.
    if (spSelectShow && FAILED(spSelectShow->GetElementForHideShow(pPath, pElement))) return;
    ORXSp<ORXIVisProperties> spProperties = ORXQuery<ORXIVisProperties>(pElement);
    if (!spProperties) return;
    ORXVisPropertiesValues values;
    // A state that cannot be read counts as shown, so a toggle then hides the element.
    int show = ORXShowAttr;
    if (SUCCEEDED(spProperties->GetPropertiesAtt(values, 7, 0, 0, 0))) values.GetShowAttr(show);
    // Hide and Show ignore the current state. Any other mode toggles: shown becomes hidden, and
    // anything else becomes shown.
    const int next = mode == ShowMode::Hide   ? ORXNoShowAttr
                     : mode == ShowMode::Show ? ORXShowAttr
                     : show == ORXShowAttr    ? ORXNoShowAttr
                                              : ORXShowAttr;
    ORXVisPropertiesValues written;
    written.SetShowAttr(next);
    // Written even when the state stays the same; only the notification below depends on a change.
    result = spProperties->SetPropertiesAtt(written, 7, 0, 0, 0);
    // The visualization brings the element's representation up to date with its new state.
    if (SUCCEEDED(result) && next != show)
      if (ORXSp<ORXIModelEvents> spEvents = ORXQuery<ORXIModelEvents>(pElement)) {
        ORXSp<ORXNotification> spModify =
            ORXMakeAs<ORXNotification, ORXModify>(pElement, ORXIVisProperties::IID, 1);
        if (spModify) spEvents->Dispatch(spModify.get());
      }
    // Comes last, after the dispatch, and also runs when the write failed.
    if (spSelectShow) spSelectShow->SelectShowPostProcess();
  });
  return result;
}

bool ORXHostVisProperties::OffersProperty(ORXPathElement* pPath, int propertyType) {
  bool offered = false;
  ORXHostFrame::Get().Call([&] {
    ORXSp<ORXIVisProperties> spProperties = ORXQuery<ORXIVisProperties>(LeafOf(pPath));
    unsigned int kind = 0;
    // The order matters: the interface must exist before it is asked, and GetPropertyKind fills
    // the kind that CheckPropertyKind examines.
    offered = spProperties && SUCCEEDED(spProperties->GetPropertyKind(pPath, propertyType, kind)) &&
              SUCCEEDED(spProperties->CheckPropertyKind(kind)) &&
              SUCCEEDED(spProperties->IsPropertyDefined(0, propertyType));
  });
  return offered;
}

HRESULT ORXHostVisProperties::SetColor(ORXPathElement* pPath, int propertyType, unsigned int red,
                                       unsigned int green, unsigned int blue) {
  // A true answer means the leaf gave its ORXIVisProperties, which the lambda below relies on when
  // it queries again.
  if (!OffersProperty(pPath, propertyType)) return E_FAIL;
  HRESULT result = E_FAIL;
  ORXHostFrame::Get().Call([&] {
    ORXSp<ORXIVisProperties> spProperties = ORXQuery<ORXIVisProperties>(LeafOf(pPath));
    ORXVisPropertiesValues values;
    values.SetColor(red, green, blue);
    result = spProperties->SetPropertiesAtt(values, propertyType, 0, 0, 0);
  });
  return result;
}
