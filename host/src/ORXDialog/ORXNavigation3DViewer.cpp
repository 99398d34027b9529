/*
 * Holds a 3D viewer sized for its dialog and announces its creation once, by a notification sent
 * from Realize.
 */
#include "ORXDialog/ORXNavigation3DViewer.h"
#include "ORXDialog/ORXDlgNotifications.h"
#include "ORXManipulation/ORX3DIndicator.h"

#include <algorithm>

ORXNavigation3DViewer::ORXNavigation3DViewer(ORXDialog* pParent, const char* name,
                                             unsigned long style, int width, int height, int)
    : ORXImplements(pParent, name, style), _spViewer(ORXMake<ORX3DViewer>()),
      _spCreate(ORXMakeAs<ORXNotification, ORXDlgViewerCreateNotification>()) {
  // Sizes below 1 are raised to 1, so 0 by 300 becomes 1 by 300.
  if (_spViewer)
    _spViewer->SetGraphicSize(static_cast<float>(std::max(width, 1)),
                              static_cast<float>(std::max(height, 1)));
}

ORXNavigation3DViewer::~ORXNavigation3DViewer() = default;

void ORXNavigation3DViewer::SetIndicator(ORX3DIndicator* pIndicator, int placement) {
  _spIndicator = ORXSp<ORX3DIndicator>(pIndicator);
  _indicatorPlacement = placement;
}

void ORXNavigation3DViewer::Realize() {
  if (_realized) return;
  // Set before sending, so a listener that calls Realize again causes no second notification.
  _realized = true;
  SendNotification(_spCreate.get());
}
