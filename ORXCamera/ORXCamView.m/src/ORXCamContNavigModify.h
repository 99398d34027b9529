// The cameras container's node in the model tree: a folder icon and no active mark.
#pragma once

#include "ORXCamModule.h"
#include "ORXNavigation/ORXNodeExtension.h"

class ORXCamContNavigModify : public ORXImplements<ORXCamContNavigModify, ORXNodeExtension> {
public:
  static constexpr ORXClassInfo Info{"ORXCamContNavigModify", 2, "ORXCameraContainer_node",
                                     ORXCamFramework};
  using MetaBase = ORXBaseUnknown;

  explicit ORXCamContNavigModify(ORXBaseUnknown* pObject);

  void UpdateElem() override;

protected:
  ~ORXCamContNavigModify() override;
};
