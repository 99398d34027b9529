// The application frame's auxiliary windows, and what a person does with windows: bring one to
// the front, delete one, navigate in a window's viewer. Each use is one host request
// (ORXHostFrame::Call); false when it was aborted or could not be done.
#pragma once

#include "ORXFrame/ORXFrmAuxWindow.h"

#include <vector>

class ORX_HOST_API ORXHostWindows {
public:
  static ORXHostWindows& Get();

  // An auxiliary window is made: the frame holds its creation reference and the current layout
  // lists it.
  void Adopt(ORXFrmAuxWindow* pWindow);
  // Its DeleteWindow: its layout no longer lists it (its main window becomes the current window
  // if it was), and the frame releases it after the current request.
  void Release(ORXFrmAuxWindow* pWindow);
  // Its end before it was released (its making was aborted): the frame forgets it.
  void Forget(ORXFrmAuxWindow* pWindow);
  // The auxiliary windows not deleted, oldest first.
  std::vector<ORXFrmAuxWindow*> GetWindows() const;

  // The user deletes the window: its DeleteWindow, then AUXWINDOW_DELETED with the window on the
  // current layout's callback manager. False for a window already deleted.
  bool DeleteWindow(ORXFrmAuxWindow& window);
  // The user brings a window of the current layout to the front: it becomes the current window,
  // and VIEWER_ACTIVATED goes out with its viewer.
  bool ActivateWindow(ORXFrmWindow& window);
  // The user navigates in the viewer: an animation of its main 3D viewpoint, in which the eye
  // turns by the angle (degrees, counter-clockwise seen from above) about the vertical (Z) through
  // the target, or moves by the distance (millimetres) along the sight, the target staying (a
  // distance that would reach the target stops 1 mm before it).
  static bool Orbit(ORXViewer& viewer, double degrees);
  static bool Dolly(ORXViewer& viewer, double millimetres);
  // Or the eye and the target move together across the view, by the distances (millimetres)
  // along the view's right and up directions.
  static bool Pan(ORXViewer& viewer, double right, double up);

  // Deletes the windows still there, as the host does when the frame empties.
  void Reset();

private:
  struct Entry {
    ORXFrmAuxWindow* pWindow; // the creation reference
    ORXSp<ORXFrmLayout> spLayout;
  };
  std::vector<Entry> _windows;
};
