// A camera's node in the model tree: each refresh sets the node's state icon and active
// mark from the camera and announces the icon with CAMERA_ICON_UPDATE.
#pragma once

#include "ORXCamModule.h"
#include "ORXNavigation/ORXNodeExtension.h"

class ORXCamNode : public ORXImplements<ORXCamNode, ORXNodeExtension> {
public:
  static constexpr ORXClassInfo Info{"ORXCamNode", 2, "ORXCameraFeat_node", ORXCamFramework};
  using MetaBase = ORXNodeExtension;

  explicit ORXCamNode(ORXBaseUnknown* pObject) : ORXImplements(pObject) {}

  void UpdateElem() override;

protected:
  ~ORXCamNode() override = default;
};
