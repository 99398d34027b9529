// The reference host's dialogs as a person meets them: laid out from their attachments, drawn to
// a PNG, and used (a button pressed, a spinner typed in or stepped, a pointer dragged in a 2D
// viewer). Each use is one host request (ORXHostFrame::Call) or several, and reaches only a
// dialog that is shown and sensitive, with all its parents.
#pragma once

#include "ORXDialog/ORX2DViewer.h"
#include "ORXDialog/ORXDlgSpinner.h"

#include <functional>
#include <string>
#include <vector>

class ORXNavigation3DViewer;
struct _cairo;
struct _cairo_surface;

// Where the layout puts a dialog, in pixels from the top left corner of the root.
struct ORXDlgBox {
  ORXDialog* pDialog;
  int x, y, width, height;
};

class ORX_HOST_API ORXHostDialog {
public:
  // Space between the controls of a row and between rows, in pixels.
  static constexpr int SPACING = 4;

  // Grid justification flag: the child takes its cell's width (otherwise it keeps its natural
  // width at the cell's left side).
  static constexpr int GRID_FILL_WIDTH = 4;

  // The layout of a dialog tree: every shown dialog of it, the root first at (0, 0) with its
  // natural size, then each child before its own children. A dialog with children lays out those
  // with grid constraints first, in a grid: each column as wide as its widest cell, each row as
  // high as its highest, a cell spanning several rows or columns taking them with the spacing
  // between them (widening the last of them when it needs more); a child stands vertically
  // centred in its cell, at its natural width or, with GRID_FILL_WIDTH in its justification,
  // across the cell. Below the grid come the other children in rows: one row per horizontal
  // tabulation (in tabulation order) holding its controls side by side, then one row for each
  // child attached on none. A control keeps its natural size, except that a control attached on
  // a vertical tabulation with mode 4 stretches to take the width left in its row. Natural sizes:
  // a 2D or 3D viewer its graphic size, a spinner its text width and arrows, labels and buttons
  // their title (radio and check buttons with their mark before it), a separator its caption and
  // a short line, a dialog with children its grid and rows.
  static std::vector<ORXDlgBox> LayOut(ORXDialog& root);
  // A spinner laid out in that box shows its whole text, as the picture draws it, in its field:
  // nothing cut at the field's side, nothing under the arrows. False for another dialog.
  static bool ShowsWholeText(const ORXDlgBox& box);

  // Draws the dialog tree enlarged scale times (1 to 16) and writes it as a PNG: frames hold
  // their children, labels and buttons show their title, radio buttons a circle (with a dot when
  // on) and check buttons a box (with a tick when checked) before it, separators an etched line
  // after their caption, spinners their text, 2D viewers their reps (pixel for pixel at scale 1,
  // enlarged without smoothing), 3D viewers what the viewer painter draws (enlarged the same
  // way); what is insensitive is greyed. Empty when written, else why not.
  static std::string WritePicture(ORXDialog& root, const std::string& path, int scale = 1);
  // Draws the dialog tree as WritePicture does, through the cairo context (an image, or another
  // surface such as SVG), from the origin of its user space: the root's LayOut size times scale.
  static void Draw(ORXDialog& root, _cairo* pCairo, int scale = 1);

  // Draws a 3D viewer of a dialog: pCairo draws on an image of the size the layout gives the
  // viewer (its graphic size, wider when its row stretches it), width x height pixels, (0, 0) at
  // its top left. The host has no 3D renderer of its own: the
  // application gives one; without it (an empty painter) a 3D viewer shows its background. Either
  // is drawn within a sunken border one pixel wide.
  using ViewerPainter =
      std::function<void(_cairo* pCairo, ORXNavigation3DViewer& viewer, int width, int height)>;
  static void SetViewerPainter(ViewerPainter painter);
  // Writes an image surface as a PNG through a temporary file beside the target, renamed over it
  // once complete. Empty when written, else why not (the target is then left as it was).
  static std::string WritePng(_cairo_surface* pSurface, const std::string& path);

  // The dialog and all its parents are shown and sensitive: a person can use it.
  static bool IsUsable(const ORXDialog& dialog);
  // The dialog and all its parents are sensitive (an insensitive one is drawn greyed).
  static bool IsSensitive(const ORXDialog& dialog);

  // A click on the button: its activate notification. False when it cannot be used or the
  // request was aborted.
  static bool Push(ORXDlgPushButton& button);
  // A click on the check button: it toggles and sends its modify notification. False when it
  // cannot be used or the request was aborted.
  static bool Click(ORXDlgCheckButton& button);
  // A click on the radio button: it is set on (and its group's others off) and sends its modify
  // notification when it was off. False when it cannot be used or the request was aborted.
  static bool Click(ORXDlgRadioButton& button);
  // Text typed in the spinner, then Enter: a number in the unit shown (its suffix may follow);
  // the spinner holds it as its limits and precision allow and sends its modify notification
  // when its value changed. False when the text is no number or the spinner cannot be used.
  static bool Type(ORXDlgSpinner& spinner, const std::string& text);
  // One click on an arrow (+1 up, -1 down): one step, as with typing.
  static bool PressArrow(ORXDlgSpinner& spinner, int direction);
  // A drag with the button held in the viewer through its indicator: the pointer at each x (in
  // the viewer's pixels from its left side, anywhere, also far outside it; y at the middle) in
  // turn: begin-manipulate at the first, manipulate at each later one; then, still held at the
  // last, holdTicks ticks of the application; then end-manipulate. False without indicator or
  // points, when the viewer cannot be used, or when a request was aborted.
  static bool Drag(ORX2DViewer& viewer, const std::vector<float>& xs, int holdTicks = 0);
};
