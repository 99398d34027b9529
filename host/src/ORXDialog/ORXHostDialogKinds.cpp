/*
 * Measures and paints each kind of dialog through a table that pairs a class name with a measure
 * and a paint function. ORXDlgKindOf takes the first row that fits a dialog, or the frame row when
 * none does. Boxes arrive in unscaled pixels and the painters multiply by the scale as they hand
 * coordinates to cairo; viewers are instead drawn at scale one into an image, which Enlarge then
 * blows up. Sizes come from a fixed width per character but drawing uses a real font, so
 * ShowsWholeText exists to compare the real extents with the room. The one state kept between
 * calls is the 3D painter set by SetViewerPainter.
 */
#include "ORXHostDialogKinds.h"
#include "ORXDialog/ORXNavigation3DViewer.h"
#include "ORXVisualization/ORX2DRep.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <numbers>
#include <string>

namespace {

// Sizes in pixels of the unscaled picture. Text is measured at a fixed width per character, so
// that a layout does not depend on the fonts of the machine.
constexpr int kCharWidth = 7;
// Also the least width of a push button, which keeps one with a short title from being narrower
// than it is high.
constexpr int kControlHeight = 22;
constexpr int kLabelHeight = 20;
// MeasureSpinner adds this width, while PaintSpinner and ShowsWholeText take it off the right of
// the box, so the three agree through this constant.
constexpr int kArrowsWidth = 14;
// A radio button's circle and a check button's box, and the room they leave before the title.
constexpr int kMarkSize = 13;
// 13 + 4 = 17 pixels. The painters start the title 2 pixels further, at 19, as a label starts its
// own at 2.
constexpr int kMarkRoom = kMarkSize + 4;
// The shortest separator line.
constexpr int kSeparatorLine = 16;
constexpr double kFontSize = 12;

using Colour = std::array<double, 4>;
// Components run from 0 to 1 as cairo takes them, alpha last. This grey equals the background that
// ORXHostDialog::Draw paints, so a change here needs the same change there.
constexpr Colour kFace{240 / 255.0, 240 / 255.0, 240 / 255.0, 1};
constexpr Colour kHighlight{1, 1, 1, 1};
constexpr Colour kShadow{160 / 255.0, 160 / 255.0, 160 / 255.0, 1};
constexpr Colour kText{30 / 255.0, 30 / 255.0, 30 / 255.0, 1};
constexpr Colour kGreyedText{140 / 255.0, 140 / 255.0, 140 / 255.0, 1};
constexpr Colour kField{1, 1, 1, 1};

// For example "Prêt" has 5 bytes but 4 code points, as the second byte of "ê" is a continuation
// byte, so its width is 4 * 7 = 28.
int TextWidth(const std::string& text) {
  // Code points of UTF-8: every byte but the continuation bytes.
  const auto points = std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  });
  return static_cast<int>(points) * kCharWidth;
}

void SetColour(cairo_t* pCairo, const Colour& c) {
  cairo_set_source_rgba(pCairo, c[0], c[1], c[2], c[3]);
}

// Takes unscaled pixels. Whole coordinates stay whole after scaling, which keeps edges sharp: at
// scale 3, a line at x 2 one pixel wide covers the three pixels from 6 to 8.
void FillBox(cairo_t* pCairo, double x, double y, double width, double height, const Colour& c,
             int scale) {
  SetColour(pCairo, c);
  cairo_rectangle(pCairo, x * scale, y * scale, width * scale, height * scale);
  cairo_fill(pCairo);
}

// A sunken (or raised) border one pixel wide inside the box.
void Border(cairo_t* pCairo, const ORXDlgBox& box, bool raised, int scale) {
  // Raised and sunken differ only in which two sides get the light colour.
  const Colour& topLeft = raised ? kHighlight : kShadow;
  const Colour& bottomRight = raised ? kShadow : kHighlight;
  FillBox(pCairo, box.x, box.y, box.width, 1, topLeft, scale);
  FillBox(pCairo, box.x, box.y, 1, box.height, topLeft, scale);
  // Drawn after the top and left sides, so the shared corners at the top right and bottom left
  // take this colour.
  FillBox(pCairo, box.x, box.y + box.height - 1, box.width, 1, bottomRight, scale);
  FillBox(pCairo, box.x + box.width - 1, box.y, 1, box.height, bottomRight, scale);
}

// Shared by Text and ShowsWholeText, so that what is measured is the font that is drawn. Glyphs
// are rendered at the enlarged size, not drawn small and stretched.
void SelectFont(cairo_t* pCairo, int scale) {
  cairo_select_font_face(pCairo, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(pCairo, kFontSize * scale);
}

// Text vertically centred in the box, from x (or centred across it when x is negative).
void Text(cairo_t* pCairo, const ORXDialog& dialog, const std::string& text, const ORXDlgBox& box,
          double x, int scale) {
  // PaintSeparator passes its caption without testing it and relies on this return.
  if (text.empty()) return;
  cairo_save(pCairo);
  SelectFont(pCairo, scale);
  cairo_text_extents_t extents;
  // The font size already holds the scale, so these extents are in enlarged pixels; below, only
  // the box's coordinates are multiplied by the scale.
  cairo_text_extents(pCairo, text.c_str(), &extents);
  const double left =
      x < 0 ? (box.x + box.width * 0.5) * scale - extents.x_advance * 0.5 : (box.x + x) * scale;
  // The bearing is negative for ink above the baseline. With a box 20 high at y 0, scale 1, a
  // bearing of -9 and a height of 9, the baseline is 10 - (-9 + 4.5) = 14.5, so the ink runs from
  // 5.5 to 14.5, centred on 10.
  const double baseline =
      (box.y + box.height * 0.5) * scale - (extents.y_bearing + extents.height * 0.5);
  SetColour(pCairo, ORXHostDialog::IsSensitive(dialog) ? kText : kGreyedText);
  cairo_move_to(pCairo, left, baseline);
  cairo_show_text(pCairo, text.c_str());
  cairo_restore(pCairo);
}

// Frames: their children only.

void MeasureNothing(const ORXDialog&, int& width, int& height) { width = height = 0; }
// Draw calls the paint function of a row without testing it, so a frame needs one that does
// nothing, not a null pointer.
void PaintNothing(cairo_t*, ORXDialog&, const ORXDlgBox&, int) {}

// Labels and push buttons.

void MeasureLabel(const ORXDialog& dialog, int& width, int& height) {
  // Two pixels on each side of the text, as PaintLabel starts it at 2: "abc" takes 3 * 7 + 4 = 25.
  width = TextWidth(dialog.GetTitle().ConvertToStdString()) + 4;
  height = kLabelHeight;
}

void PaintLabel(cairo_t* pCairo, ORXDialog& dialog, const ORXDlgBox& box, int scale) {
  Text(pCairo, dialog, dialog.GetTitle().ConvertToStdString(), box, 2, scale);
}

void MeasureButton(const ORXDialog& dialog, int& width, int& height) {
  // "OK" gives 14 + 12 = 26, while an empty title gives 12 and is raised to 22.
  width = std::max(kControlHeight, TextWidth(dialog.GetTitle().ConvertToStdString()) + 12);
  height = kControlHeight;
}

void PaintButton(cairo_t* pCairo, ORXDialog& dialog, const ORXDlgBox& box, int scale) {
  FillBox(pCairo, box.x, box.y, box.width, box.height, kFace, scale);
  Border(pCairo, box, true, scale);
  Text(pCairo, dialog, dialog.GetTitle().ConvertToStdString(), box, -1, scale);
}

// Radio and check buttons: their mark at the left, vertically centred, then their title.

void MeasureMarked(const ORXDialog& dialog, int& width, int& height) {
  // Starts from the label's size, margins included, so "abc" takes 25 + 17 = 42.
  MeasureLabel(dialog, width, height);
  width += kMarkRoom;
}

// Whole-number division keeps the mark on whole pixels: in a box 20 high it starts (20 - 13) / 2 =
// 3 pixels down and ends 4 above the bottom.
ORXDlgBox MarkBox(const ORXDlgBox& box) {
  return {box.pDialog, box.x + 1, box.y + (box.height - kMarkSize) / 2, kMarkSize, kMarkSize};
}

void PaintRadio(cairo_t* pCairo, ORXDialog& dialog, const ORXDlgBox& box, int scale) {
  const bool sensitive = ORXHostDialog::IsSensitive(dialog);
  const ORXDlgBox mark = MarkBox(box);
  const double cx = (mark.x + mark.width * 0.5) * scale, cy = (mark.y + mark.height * 0.5) * scale;
  cairo_save(pCairo);
  // cairo_save does not cover the path, and cairo_arc draws a line from the current point if there
  // is one, so a leftover path must be dropped first.
  cairo_new_path(pCairo);
  // The radius is 6.5 - 0.5 = 6; the outline, one pixel wide and centred on it, then reaches 6.5,
  // the edge of the mark.
  cairo_arc(pCairo, cx, cy, (kMarkSize * 0.5 - 0.5) * scale, 0, 2 * std::numbers::pi);
  SetColour(pCairo, sensitive ? kField : kFace);
  // Keeps the circle's path, which the stroke below uses for the outline.
  cairo_fill_preserve(pCairo);
  SetColour(pCairo, kShadow);
  cairo_set_line_width(pCairo, scale);
  cairo_stroke(pCairo);
  // The cast is unchecked and rests on kKinds, which sends here only dialogs that are a kind of
  // the class named in the row. Any state but ORXDlgChecked leaves the circle empty.
  if (static_cast<ORXDlgRadioButton&>(dialog).GetState() == ORXDlgChecked) {
    cairo_arc(pCairo, cx, cy, 2.5 * scale, 0, 2 * std::numbers::pi);
    SetColour(pCairo, sensitive ? kText : kGreyedText);
    cairo_fill(pCairo);
  }
  cairo_restore(pCairo);
  Text(pCairo, dialog, dialog.GetTitle().ConvertToStdString(), box, kMarkRoom + 2, scale);
}

void PaintCheck(cairo_t* pCairo, ORXDialog& dialog, const ORXDlgBox& box, int scale) {
  const bool sensitive = ORXHostDialog::IsSensitive(dialog);
  const ORXDlgBox mark = MarkBox(box);
  // The one-pixel frame is what remains of this fill once the smaller box is painted over its
  // inside.
  FillBox(pCairo, mark.x, mark.y, mark.width, mark.height, kShadow, scale);
  FillBox(pCairo, mark.x + 1, mark.y + 1, mark.width - 2, mark.height - 2,
          sensitive ? kField : kFace, scale);
  if (static_cast<ORXDlgCheckButton&>(dialog).GetState() == ORXDlgChecked) {
    cairo_save(pCairo);
    cairo_new_path(pCairo);
    // The tick goes down from (3, 6.5) to (5.5, 9.5), then up to (10, 3.5). These offsets are
    // fixed for a mark of 13 pixels and must be changed along with kMarkSize.
    cairo_move_to(pCairo, (mark.x + 3) * scale, (mark.y + 6.5) * scale);
    cairo_line_to(pCairo, (mark.x + 5.5) * scale, (mark.y + 9.5) * scale);
    cairo_line_to(pCairo, (mark.x + 10) * scale, (mark.y + 3.5) * scale);
    SetColour(pCairo, sensitive ? kText : kGreyedText);
    cairo_set_line_width(pCairo, 2 * scale);
    cairo_stroke(pCairo);
    cairo_restore(pCairo);
  }
  Text(pCairo, dialog, dialog.GetTitle().ConvertToStdString(), box, kMarkRoom + 2, scale);
}

// Separators: an etched line across their box, after their caption when they have one.

void MeasureSeparator(const ORXDialog& dialog, int& width, int& height) {
  const std::string caption = dialog.GetTitle().ConvertToStdString();
  // Without a caption only the shortest line counts, 16; with "abc" the width is 21 + 8 + 16 = 45.
  width = (caption.empty() ? 0 : TextWidth(caption) + 8) + kSeparatorLine;
  height = kLabelHeight;
}

void PaintSeparator(cairo_t* pCairo, ORXDialog& dialog, const ORXDlgBox& box, int scale) {
  const std::string caption = dialog.GetTitle().ConvertToStdString();
  Text(pCairo, dialog, caption, box, 2, scale);
  // Must match the caption's share in MeasureSeparator. The text starts at 2, so of the 8 extra
  // pixels 6 remain as a gap before the line.
  const int left = caption.empty() ? 0 : TextWidth(caption) + 8;
  const int middle = box.y + box.height / 2;
  // A dark row directly above a light one looks like a groove; in a box 20 high they are rows 9
  // and 10.
  FillBox(pCairo, box.x + left, middle - 1, box.width - left, 1, kShadow, scale);
  FillBox(pCairo, box.x + left, middle, box.width - left, 1, kHighlight, scale);
}

// Spinners: a sunken text field, then the two arrows.

void MeasureSpinner(const ORXDialog& dialog, int& width, int& height) {
  // The 8 pixels are the room around the text, kFieldTextLeft of them before it. Five visible
  // characters take 35 + 8 + 14 = 57.
  width = static_cast<const ORXDlgSpinner&>(dialog).GetVisibleTextWidth() * kCharWidth + 8 +
          kArrowsWidth;
  height = kControlHeight;
}

// With y growing downwards, a direction of 1 puts the tip above the base and the arrow points up;
// -1 turns it down.
void Arrow(cairo_t* pCairo, double x, double y, double direction, const Colour& c, int scale) {
  SetColour(pCairo, c);
  cairo_move_to(pCairo, (x - 3) * scale, (y + 1.5 * direction) * scale);
  cairo_line_to(pCairo, (x + 3) * scale, (y + 1.5 * direction) * scale);
  cairo_line_to(pCairo, x * scale, (y - 1.5 * direction) * scale);
  cairo_close_path(pCairo);
  cairo_fill(pCairo);
}

// Where a spinner's text starts in its field.
constexpr int kFieldTextLeft = 4;

void PaintSpinner(cairo_t* pCairo, ORXDialog& dialog, const ORXDlgBox& box, int scale) {
  const bool sensitive = ORXHostDialog::IsSensitive(dialog);
  const ORXDlgBox field{box.pDialog, box.x, box.y, box.width - kArrowsWidth, box.height};
  const ORXDlgBox arrows{box.pDialog, box.x + field.width, box.y, kArrowsWidth, box.height};
  FillBox(pCairo, field.x, field.y, field.width, field.height, sensitive ? kField : kFace, scale);
  Border(pCairo, field, false, scale);
  // A text longer than the field is cut at its inner side, as a field shows the start of it.
  cairo_save(pCairo);
  // One pixel in on each side, so the text cannot run over the border just drawn. The save and
  // restore around it end the clip, which would otherwise hide the arrows painted next.
  cairo_rectangle(pCairo, (field.x + 1) * scale, (field.y + 1) * scale, (field.width - 2) * scale,
                  (field.height - 2) * scale);
  cairo_clip(pCairo);
  Text(pCairo, dialog, static_cast<ORXDlgSpinner&>(dialog).GetText(), field, kFieldTextLeft, scale);
  cairo_restore(pCairo);
  FillBox(pCairo, arrows.x, arrows.y, arrows.width, arrows.height, kFace, scale);
  // The lower button takes the rest of the height, so that an odd height is still filled: 21
  // splits into 10 and 11.
  Border(pCairo, {box.pDialog, arrows.x, arrows.y, arrows.width, arrows.height / 2}, true, scale);
  Border(pCairo,
         {box.pDialog, arrows.x, arrows.y + arrows.height / 2, arrows.width,
          arrows.height - arrows.height / 2},
         true, scale);
  const Colour& c = sensitive ? kText : kGreyedText;
  const double middle = arrows.x + arrows.width * 0.5;
  Arrow(pCairo, middle, arrows.y + arrows.height * 0.25, 1, c, scale);
  Arrow(pCairo, middle, arrows.y + arrows.height * 0.75, -1, c, scale);
}

// 2D viewers: their reps, drawn at one pixel per pixel in an image of the viewer's size, which
// is then enlarged without smoothing.

void MeasureViewer(const ORXDialog& dialog, int& width, int& height) {
  float w = 0, h = 0;
  // Fractions of the size are cut off below, not rounded.
  static_cast<const ORX2DViewer&>(dialog).GetGraphicSize(w, h);
  width = static_cast<int>(w);
  height = static_cast<int>(h);
}

// Model coordinates (y up) to the image's pixels (y down) through the viewer's window.
struct Window {
  double x0, y0, sx, sy, height;
  Window(const ORX2DViewer& viewer, int width, int h) : height(h) {
    const std::array<float, 4> w = viewer.GetWindow();
    x0 = w[0];
    y0 = w[2];
    // The window's ends both count as covered, hence the 1: a window from 0 to 99 on 100 pixels
    // gives exactly one pixel per unit.
    sx = width / (double(w[1]) - w[0] + 1);
    sy = h / (double(w[3]) - w[2] + 1);
  }
  void MoveTo(cairo_t* pCairo, const ORXMathPoint2Df& p, bool first) const {
    // A point at the window's lower edge lands at the image's height, its bottom: with y0 0, a
    // factor of 1 and a height of 100, y 20 becomes 80.
    const double x = (p.x - x0) * sx, y = height - (p.y - y0) * sy;
    first ? cairo_move_to(pCairo, x, y) : cairo_line_to(pCairo, x, y);
  }
};

// An RGBA colour brings its own alpha and ignores the opacity attribute; the two other cases take
// their alpha from that attribute, so an opacity of 51 gives 0.2.
Colour PrimitiveColour(const ORX2DViewer& viewer, const ORXRep& rep,
                       const ORXGraphicAttributeSet& attributes) {
  const int index = attributes.GetColorIndex();
  if (index == ORXGraphicAttributeSet::RGBA_COLOR) {
    const std::array<int, 4> c = attributes.GetRGBA();
    return {c[0] / 255.0, c[1] / 255.0, c[2] / 255.0, c[3] / 255.0};
  }
  // 0xFD: the colour of the rep that holds the primitive.
  const std::array<int, 3> c =
      index == 0xFD ? std::array<int, 3>{rep.GetColor()[0], rep.GetColor()[1], rep.GetColor()[2]}
                    : viewer.GetColorMap().GetColor(index);
  return {c[0] / 255.0, c[1] / 255.0, c[2] / 255.0, attributes.GetOpacity() / 255.0};
}

void DrawPrimitive(cairo_t* pCairo, const ORX2DViewer& viewer, const Window& window,
                   const ORXRep& rep, const ORX2DCustomRep::Primitive& primitive) {
  const std::vector<ORXMathPoint2Df>& points = primitive.gp->GetPoints();
  if (points.empty()) return;
  for (std::size_t i = 0; i < points.size(); ++i)
    window.MoveTo(pCairo, points[i], i == 0);
  SetColour(pCairo, PrimitiveColour(viewer, rep, primitive.attributes));
  // Filled shapes are closed and filled without a stroke, Outline is closed and stroked, and other
  // shapes are stroked as open lines. The fill or stroke also clears the path for the next
  // primitive.
  const ORX2DGP::Shape shape = primitive.gp->GetShape();
  if (shape == ORX2DGP::Shape::Filled) {
    cairo_close_path(pCairo);
    cairo_fill(pCairo);
    return;
  }
  if (shape == ORX2DGP::Shape::Outline) cairo_close_path(pCairo);
  // A thickness below 1 is drawn as 1.
  cairo_set_line_width(pCairo, std::max(primitive.attributes.GetThickness(), 1));
  cairo_stroke(pCairo);
}

// Draws the image at the box's corner, enlarged scale times without smoothing; destroys it.
void Enlarge(cairo_t* pCairo, cairo_surface_t* pImage, const ORXDlgBox& box, int scale) {
  cairo_surface_flush(pImage);
  cairo_save(pCairo);
  // The move must come before the scaling, as its offset is already in enlarged pixels: x 10 at
  // scale 3 moves by 30, and after cairo_scale it would move by 90.
  cairo_translate(pCairo, box.x * scale, box.y * scale);
  cairo_scale(pCairo, scale, scale);
  cairo_set_source_surface(pCairo, pImage, 0, 0);
  // The filter belongs to the source pattern, so it can only be set once the image has become the
  // source.
  cairo_pattern_set_filter(cairo_get_source(pCairo), CAIRO_FILTER_NEAREST);
  cairo_rectangle(pCairo, 0, 0, cairo_image_surface_get_width(pImage),
                  cairo_image_surface_get_height(pImage));
  cairo_fill(pCairo);
  cairo_restore(pCairo);
  cairo_surface_destroy(pImage);
}

void PaintViewer(cairo_t* pCairo, ORXDialog& dialog, const ORXDlgBox& box, int scale) {
  const ORX2DViewer& viewer = static_cast<const ORX2DViewer&>(dialog);
  int width = 0, height = 0;
  // The image takes the viewer's graphic size and not the box's, so a box of another size does not
  // stretch the drawing.
  MeasureViewer(dialog, width, height);
  cairo_surface_t* pImage = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* pImageCairo = cairo_create(pImage);
  const std::array<float, 3> b = viewer.GetBackgroundColor();
  if (viewer.GetGraduatedBackground()) {
    // From the colour at the bottom to half-way to white at the top.
    cairo_pattern_t* pGradient = cairo_pattern_create_linear(0, height, 0, 0);
    cairo_pattern_add_color_stop_rgb(pGradient, 0, b[0], b[1], b[2]);
    // Each component moves half-way to 1, for example 0.2 to 0.6. Stop 1 is the top, since the
    // gradient runs from y = height to 0.
    cairo_pattern_add_color_stop_rgb(pGradient, 1, (b[0] + 1) / 2, (b[1] + 1) / 2, (b[2] + 1) / 2);
    cairo_set_source(pImageCairo, pGradient);
    cairo_paint(pImageCairo);
    cairo_pattern_destroy(pGradient);
  } else {
    cairo_set_source_rgb(pImageCairo, b[0], b[1], b[2]);
    cairo_paint(pImageCairo);
  }
  // Pixel for pixel: a pixel is covered when its centre lies inside what is drawn; lines have
  // square ends on their points.
  cairo_set_antialias(pImageCairo, CAIRO_ANTIALIAS_NONE);
  cairo_set_line_cap(pImageCairo, CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(pImageCairo, CAIRO_LINE_JOIN_MITER);
  const Window window(viewer, width, height);
  for (const ORXRep* pRep : viewer.GetReps()) {
    // Reps of other classes and hidden ones are skipped. The rest are drawn in list order, so a
    // later one covers an earlier one.
    const auto* pCustom = dynamic_cast<const ORX2DCustomRep*>(pRep);
    if (!pCustom || !pCustom->IsShown()) continue;
    for (const ORX2DCustomRep::Primitive& primitive : pCustom->GetPrimitives())
      DrawPrimitive(pImageCairo, viewer, window, *pCustom, primitive);
  }
  // The context must be done with the image before Enlarge reads it and gives up the last
  // reference held here.
  cairo_destroy(pImageCairo);
  Enlarge(pCairo, pImage, box, scale);
}

// 3D viewers: what the application's painter draws in an image of the viewer's size (without
// painter, the viewer's background), enlarged as a 2D viewer's is, within a sunken border.

ORXHostDialog::ViewerPainter& Painter() {
  // Built empty at the first call and returned by reference, so that SetViewerPainter can assign
  // to it.
  static ORXHostDialog::ViewerPainter painter;
  return painter;
}

void Measure3DViewer(const ORXDialog& dialog, int& width, int& height) {
  // Without an inner viewer the size stays 1 by 1.
  float w = 1, h = 1;
  if (const ORX3DViewer* pViewer = static_cast<const ORXNavigation3DViewer&>(dialog).GetViewer())
    pViewer->GetGraphicSize(w, h);
  width = static_cast<int>(w);
  height = static_cast<int>(h);
}

void Paint3DViewer(cairo_t* pCairo, ORXDialog& dialog, const ORXDlgBox& box, int scale) {
  auto& viewer = static_cast<ORXNavigation3DViewer&>(dialog);
  // Sized by the box, unlike a 2D viewer's image, so the painter is told the size that the layout
  // gave.
  cairo_surface_t* pImage = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, box.width, box.height);
  cairo_t* pImageCairo = cairo_create(pImage);
  if (Painter()) {
    Painter()(pImageCairo, viewer, box.width, box.height);
  } else {
    // Black when there is neither a painter nor an inner viewer.
    float r = 0, g = 0, b = 0;
    if (const ORX3DViewer* pViewer = viewer.GetViewer()) pViewer->GetBackgroundColor(r, g, b);
    cairo_set_source_rgb(pImageCairo, r, g, b);
    cairo_paint(pImageCairo);
  }
  cairo_destroy(pImageCairo);
  Enlarge(pCairo, pImage, box, scale);
  // Drawn after the image, so it covers the picture's outermost pixels.
  Border(pCairo, box, false, scale);
}

// Searched from the top, so a class placed below its own base class would never be reached. The
// functions cast to the class their row names, so a name and its functions must change together.
const ORXDlgKind kKinds[] = {
    {"ORX2DViewer", MeasureViewer, PaintViewer},
    {"ORXNavigation3DViewer", Measure3DViewer, Paint3DViewer},
    {"ORXDlgSpinner", MeasureSpinner, PaintSpinner},
    {"ORXDlgPushButton", MeasureButton, PaintButton},
    {"ORXDlgRadioButton", MeasureMarked, PaintRadio},
    {"ORXDlgCheckButton", MeasureMarked, PaintCheck},
    {"ORXDlgSeparator", MeasureSeparator, PaintSeparator},
    {"ORXDlgLabel", MeasureLabel, PaintLabel},
};
const ORXDlgKind kFrame{"ORXDlgFrame", MeasureNothing, PaintNothing};

} // namespace

// False for a box whose dialog is not a spinner, whatever its text.
bool ORXHostDialog::ShowsWholeText(const ORXDlgBox& box) {
  auto* pSpinner = dynamic_cast<ORXDlgSpinner*>(box.pDialog);
  if (!pSpinner) return false;
  // Serves only to get a context for measuring; nothing is drawn on it.
  cairo_surface_t* pSurface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  cairo_t* pCairo = cairo_create(pSurface);
  SelectFont(pCairo, 1);
  cairo_text_extents_t extents;
  cairo_text_extents(pCairo, pSpinner->GetText().c_str(), &extents);
  cairo_destroy(pCairo);
  cairo_surface_destroy(pSurface);
  // Inside the field's border, left of the arrows.
  const double room = box.width - kArrowsWidth - 1 - kFieldTextLeft;
  // Bearing plus width is the right edge of the ink from the text's start. A box 57 wide leaves 57
  // - 14 - 1 - 4 = 38 pixels for it.
  return extents.x_bearing + extents.width <= room;
}

// A derived class without a row of its own gets its base's row. The reference is to a static
// table, so callers may keep it.
const ORXDlgKind& ORXDlgKindOf(const ORXDialog& dialog) {
  for (const ORXDlgKind& kind : kKinds)
    if (dialog.IsAKindOf(kind.className)) return kind;
  return kFrame;
}

void ORXHostDialog::SetViewerPainter(ViewerPainter painter) { Painter() = std::move(painter); }
