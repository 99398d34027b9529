#include "ORXDialog/ORXNavigation3DViewer.h"

#include <algorithm>

ORXNavigation3DViewer::ORXNavigation3DViewer(ORXDialog* pParent, const char* name,
                                             unsigned long style, int width, int height, int)
    : ORXImplements(pParent, name, style), _spViewer(ORXMake<ORX3DViewer>()) {
  if (_spViewer)
    _spViewer->SetGraphicSize(static_cast<float>(std::max(width, 1)),
                              static_cast<float>(std::max(height, 1)));
}

ORXNavigation3DViewer::~ORXNavigation3DViewer() = default;
