// A camera that follows the view: put into the current viewer's main viewpoint when tracking
// starts, it takes the viewpoint's state each time an animation of that viewpoint ends.
#pragma once

#include "ORXCamModule.h"
#include "ORXCamSubscription.h"
#include "ORXCameraModel/ORXICamViewpointServices.h"
#include "ORXObjectModeler/ORXComponent.h"

class ORXViewpoint;

class ORXCamViewpointServices
    : public ORXImplements<ORXCamViewpointServices, ORXComponent, ORXICamViewpointServices> {
public:
  static constexpr ORXClassInfo Info{"ORXCamViewpointServices", 2, "ORXCameraFeat",
                                     ORXCamFramework};
  using MetaBase = ORXICamViewpointServices;

  explicit ORXCamViewpointServices(ORXBaseUnknown* pObject);

  // A camera that leaves the live state (it is deleted) stops following the view.
  HRESULT ChangeComponentState(int fromState, int toState, void* pContext) override;

  // Only for a selected camera whose update-from-view option is on.
  HRESULT StartTracking() override;
  void StopTracking() override;
  bool IsTracking() override { return _animationStopped.IsHeld(); }

protected:
  // Never leaves a subscription behind.
  ~ORXCamViewpointServices() override;

private:
  void OnViewpointAnimationStopped();

  // Set and cleared together: the viewpoint followed and the subscription to its animation end.
  ORXSp<ORXViewpoint> _spViewpoint;
  ORXCamSubscription _animationStopped;
};
