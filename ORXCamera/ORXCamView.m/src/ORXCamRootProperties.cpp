/*
 * Lists the camera's property editors by name, in a fixed order, leaving out ORXFeatPropEditor
 * only when IsCurrentCameraVMT holds and the workbench is not ORXVMTWorkbench.
 */
#include "ORXCamRootProperties.h"

#include "ORXFrame/ORXFrmContext.h"
#include "ORXVisualization/ORXCamServices.h"

ORXListValORXString ORXCamRootProperties::GetEditorList() {
  ORXFrmContext* pContext = ORXFrmContext::GetContext();
  const ORXString workbench = pContext ? pContext->GetWorkbenchName() : ORXString();
  if (ORXCamServices::IsCurrentCameraVMT() && workbench != "ORXVMTWorkbench")
    return {"ORXCamLensPropertyEditor", "ORXCamPositionPropertyEditor",
            "ORXGraphicPropertiesEditor"};
  return {"ORXCamLensPropertyEditor", "ORXCamPositionPropertyEditor", "ORXFeatPropEditor",
          "ORXGraphicPropertiesEditor"};
}
