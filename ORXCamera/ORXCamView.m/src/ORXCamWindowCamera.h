// Looking through a camera in a window of its own: opens the camera's window on the first window
// of the current editor that has a viewer, closes it, retitles it when the camera is renamed, and
// lets it go when the user deletes it or the camera is deleted.
#pragma once

#include "ORXCamModule.h"
#include "ORXCamSubscription.h"
#include "ORXCameraModel/ORXICamWindow.h"
#include "ORXEvents/ORXEventSubscriber.h"
#include "ORXEvents/ORXIModelEvents.h"

class ORXCamFrmWindow;

class ORXCamWindowCamera
    : public ORXImplements<ORXCamWindowCamera, ORXEventSubscriber, ORXICamWindow> {
public:
  static constexpr ORXClassInfo Info{"ORXCamWindowCamera", 2, "ORXCameraFeat", ORXCamFramework};
  using MetaBase = ORXEventSubscriber;

  // Follows the camera's deletion when the camera has object events.
  explicit ORXCamWindowCamera(ORXBaseUnknown* pObject);

  HRESULT OpenWindow() override;
  HRESULT CloseWindow() override;
  unsigned char IsWindowOpen() override { return _open; }

protected:
  // Ends every subscription; closes a window still held.
  ~ORXCamWindowCamera() override;

private:
  // No window any more: the layout's events end and the window's end is announced.
  void EndLayoutFollowing();
  void OnAuxWindowDeleted(void* pData);
  void OnCameraRenamed(void* pData);
  void OnSpecEvent();

  unsigned char _open = 0;
  ORXCamFrmWindow* _pWindow = nullptr;
  ORXCamSubscription _auxWindowDeleted;
  ORXCamSubscription _cameraRenamed;
  ORXSp<ORXISpecEvents> _spSpecEvents;
  ORXCamSubscription _specEvent;
};
