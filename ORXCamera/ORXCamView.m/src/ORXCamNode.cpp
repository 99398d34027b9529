/*
 * Refreshes a camera's tree node in one pass. The camera is reached through the node's navigation
 * instance, its icon name is worked out from three flags, and that name is announced to listeners
 * before the node itself is updated. Without a camera nothing is announced and the node gets the
 * default icon and no active mark.
 */
#include "ORXCamNode.h"

#include "ORXCameraIconUpdateNotification.h"
#include "ORXCameraModel/ORXICamEvents.h"
#include "ORXCameraModel/ORXICamInfinitEnvironment.h"
#include "ORXCameraModel/ORXICamServices.h"
#include "ORXCameraModel/ORXICamera.h"
#include "ORXEvents/ORXIModelEvents.h"
#include "ORXVisualization/ORXRbaCameraServices.h"
#include "ORXVisualization/ORXRbaUIServices.h"

void ORXCamNode::UpdateElem() {
  ORXSp<ORXIGraphNode> spGraphNode = ORXQuery<ORXIGraphNode>(static_cast<ORXComponent*>(this));
  if (!spGraphNode) return;
  ORXSp<ORXINavigElement> spElement = ORXQuery<ORXINavigElement>(GetImpl(0));
  if (!spElement) return;

  ORXUnicodeString icon = "I_Camera_22x22";
  bool active = false;
  ORXSp<ORXNavigInstance> spInstance(spElement->GetNavigInstance());
  ORXSp<ORXICamFeatCamera> spCamera =
      spInstance ? ORXQuery<ORXICamFeatCamera>(spInstance->GetReference()) : nullptr;
  // The notification lives until the end of the refresh.
  ORXSp<ORXCameraIconUpdateNotification> spNotification;
  if (spCamera) {
    bool modificationForbidden = false, placementFixed = false;
    // Without this service both flags stay false, so the icon is chosen as for a camera that may
    // be changed and moved.
    if (ORXSp<ORXICamServices> spServices = spCamera.Query<ORXICamServices>()) {
      modificationForbidden = spServices->IsModificationForbidden();
      placementFixed = spServices->IsPlacementFixed();
    }
    ORXSp<ORXICamInfinitEnvironment> spEnvironment =
        ORXQuery<ORXICamInfinitEnvironment>(ORXRbaUIServices::GetCurrentViewer());
    // A camera counts as active only against the current viewer's environment; when that viewer
    // offers none, active stays false.
    if (spEnvironment) {
      ORXSp<ORXICamFeatCamera> spActive;
      spEnvironment->GetActiveCamera(spActive);
      active = spCamera->IsEqual(spActive.get());
    }
    icon =
        ORXRbaCameraServices::GetCameraIconBaseName(active, modificationForbidden, placementFixed);
    // The notification must be made before the size suffix is appended: listeners get the base
    // name, while the node gets the same name with "_22x22" added.
    spNotification = ORXMake<ORXCameraIconUpdateNotification>(spCamera.get(), icon);
    icon.Append("_22x22");

    if (spNotification) {
      // The icon change goes out twice, by callback from the camera's default manager and then
      // through the model events of the instance's reference.
      if (ORXCallbackManager* pManager = GetDefaultCallbackManager(spCamera.get()))
        pManager->DispatchCallbacks(
            ORXICamEvents::CAMERA_ICON_UPDATE, nullptr,
            static_cast<ORXICameraIconUpdateNotification*>(spNotification.get()));
      if (ORXSp<ORXIModelEvents> spEvents = ORXQuery<ORXIModelEvents>(spInstance->GetReference()))
        spEvents->Dispatch(spNotification.get());
    }
  }
  spGraphNode->SetActiveState(active);
  spGraphNode->SetIconName(icon);
}
