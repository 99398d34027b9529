// A 3D viewer in a dialog: a drawing area of a given size in pixels showing a 3D viewer of its own
// (viewpoints, view modes, lights, environment, clipping), in which the user navigates.
#pragma once

#include "ORXDialog/ORXDialog.h"
#include "ORXVisualization/ORX3DViewer.h"

class ORX3DIndicator;

class ORX_HOST_API ORXNavigation3DViewer : public ORXImplements<ORXNavigation3DViewer, ORXDialog> {
public:
  static constexpr ORXClassInfo Info{"ORXNavigation3DViewer", 1, "ORXNull", "ORXSystem"};
  using MetaBase = ORXDialog;

  // width x height pixels (the viewer's graphic size); the last argument is kept as given.
  ORXNavigation3DViewer(ORXDialog* pParent, const char* name, unsigned long style, int width,
                        int height, int option);
  // The viewer shown, held while the control lives.
  ORX3DViewer* GetViewer() const { return _spViewer.get(); }
  // Sent once, when the host has made the viewer's window (Realize).
  ORXNotification* GetCreateNotification() const { return _spCreate.get(); }
  // The host's side: the window is made; the first call sends the create notification.
  void Realize();
  // The indicator the pointer drives in the viewer, held while installed; placement is kept as
  // given.
  void SetIndicator(ORX3DIndicator* pIndicator, int placement);
  ORX3DIndicator* GetIndicator() const { return _spIndicator.get(); }
  int GetIndicatorPlacement() const { return _indicatorPlacement; }

protected:
  ~ORXNavigation3DViewer() override;

private:
  ORXSp<ORX3DViewer> _spViewer;
  ORXSp<ORXNotification> _spCreate;
  ORXSp<ORX3DIndicator> _spIndicator;
  int _indicatorPlacement = 0;
  bool _realized = false;
};
