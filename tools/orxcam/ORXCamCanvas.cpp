/*
 * Draws simple shapes and text through a cairo context that the canvas either made along with its
 * image or borrowed from a caller. Each drawing method saves the context's state, sets its own
 * colour and pen, draws and restores, so no setting leaks into the next call or to the context's
 * owner. Drawing calls check no errors: cairo keeps the first one in the context, and WritePng
 * looks at it before it encodes.
 */
#include "ORXCamCanvas.h"
#include "ORXCamFile.h"
#include "ORXCamJson.h"
#include "ORXHost/ORXDialog/ORXHostDialog.h"

#include <cairo.h>

#include <cmath>

namespace orxcam {

namespace {
// An odd width covers whole pixels when centred on a pixel's middle, an even one on its edge.
double Snap(double v, double width) {
  // With v = 10.3, width 1 gives 10.5, so the line fills the pixel from 10 to 11; width 2 gives
  // 10, so it fills 9 to 11.
  return static_cast<long>(std::lround(width)) % 2 == 1 ? std::floor(v) + 0.5 : std::round(v);
}
} // namespace

Canvas::Canvas(int width, int height) : _width(width), _height(height) {
  _pSurface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  // On a failed surface cairo_create answers a context in the error state, so the one check below
  // covers both.
  _pCairo = cairo_create(_pSurface);
  if (cairo_status(_pCairo) != CAIRO_STATUS_SUCCESS) {
    const std::string why = cairo_status_to_string(cairo_status(_pCairo));
    // The destructor does not run when a constructor throws, so both are released here.
    cairo_destroy(_pCairo);
    cairo_surface_destroy(_pSurface);
    throw Error("cannot make a " + std::to_string(width) + "x" + std::to_string(height) +
                " picture: " + why);
  }
}

// The surface stays null and _owned false, which keeps the destructor off the context and makes
// WritePng refuse.
Canvas::Canvas(cairo_t* pCairo, int width, int height)
    : _width(width), _height(height), _pCairo(pCairo), _owned(false) {}

Canvas::~Canvas() {
  if (!_owned) return;
  cairo_destroy(_pCairo);
  cairo_surface_destroy(_pSurface);
}

void Canvas::SetColour(const Colour& c) {
  // Cairo takes 0 to 1, so 51 becomes 0.2; the fourth component is the opacity.
  cairo_set_source_rgba(_pCairo, c[0] / 255.0, c[1] / 255.0, c[2] / 255.0, c[3] / 255.0);
}

// Text and TextWidth both set their font here, so a measured width fits the text drawn with the
// same size and weight.
void Canvas::SetFont(double size, bool bold) {
  cairo_select_font_face(_pCairo, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(_pCairo, size);
}

void Canvas::Fill(const Colour& colour) {
  cairo_save(_pCairo);
  SetColour(colour);
  // Paints all that the context's clip lets through, not just _width by _height.
  cairo_paint(_pCairo);
  cairo_restore(_pCairo);
}

void Canvas::FillRectangle(Pixel corner, double width, double height, const Colour& colour) {
  cairo_save(_pCairo);
  SetColour(colour);
  cairo_rectangle(_pCairo, corner.x, corner.y, width, height);
  cairo_fill(_pCairo);
  cairo_restore(_pCairo);
}

void Canvas::Line(Pixel a, Pixel b, const Colour& colour, double width) {
  cairo_save(_pCairo);
  SetColour(colour);
  cairo_set_line_width(_pCairo, width);
  // The square cap adds half a pixel at each end of a thin line: from 10 to 20 the ends snap to
  // 10.5 and 20.5, and pixels 10 to 20 are covered whole.
  cairo_set_line_cap(_pCairo, width > 1 ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_SQUARE);
  cairo_move_to(_pCairo, Snap(a.x, width), Snap(a.y, width));
  cairo_line_to(_pCairo, Snap(b.x, width), Snap(b.y, width));
  cairo_stroke(_pCairo);
  cairo_restore(_pCairo);
}

void Canvas::Marker(Pixel p, const Colour& colour, double radius) {
  cairo_save(_pCairo);
  SetColour(colour);
  cairo_set_line_width(_pCairo, 1);
  const double x = Snap(p.x, 1), y = Snap(p.y, 1);
  // Without this, cairo_arc would join a current point left in the context to the start of the
  // circle.
  cairo_new_sub_path(_pCairo);
  cairo_arc(_pCairo, x, y, radius, 0, 2 * ORXPi);
  cairo_move_to(_pCairo, x - radius - 2, y);
  cairo_line_to(_pCairo, x + radius + 2, y);
  cairo_move_to(_pCairo, x, y - radius - 2);
  cairo_line_to(_pCairo, x, y + radius + 2);
  cairo_stroke(_pCairo);
  cairo_restore(_pCairo);
}

void Canvas::Square(Pixel p, const Colour& colour, double halfWidth, double outline, bool filled) {
  cairo_save(_pCairo);
  SetColour(colour);
  cairo_set_line_width(_pCairo, outline);
  cairo_set_line_join(_pCairo, CAIRO_LINE_JOIN_MITER);
  const double x = std::round(p.x), y = std::round(p.y);
  // The outline straddles this edge: halfWidth 4 and outline 1 give a square 9 pixels wide.
  cairo_rectangle(_pCairo, x - halfWidth, y - halfWidth, 2 * halfWidth, 2 * halfWidth);
  // Plain cairo_fill would clear the path and leave the stroke nothing to draw.
  if (filled) cairo_fill_preserve(_pCairo);
  cairo_stroke(_pCairo);
  cairo_restore(_pCairo);
}

void Canvas::Cross(Pixel p, const Colour& colour, double halfWidth, double width) {
  cairo_save(_pCairo);
  SetColour(colour);
  cairo_set_line_width(_pCairo, width);
  cairo_set_line_cap(_pCairo, CAIRO_LINE_CAP_ROUND);
  const double x = std::round(p.x), y = std::round(p.y);
  cairo_move_to(_pCairo, x - halfWidth, y - halfWidth);
  cairo_line_to(_pCairo, x + halfWidth, y + halfWidth);
  cairo_move_to(_pCairo, x - halfWidth, y + halfWidth);
  cairo_line_to(_pCairo, x + halfWidth, y - halfWidth);
  cairo_stroke(_pCairo);
  cairo_restore(_pCairo);
}

void Canvas::Text(Pixel p, const std::string& text, const Colour& colour, double size, bool bold) {
  cairo_save(_pCairo);
  SetFont(size, bold);
  cairo_move_to(_pCairo, std::round(p.x), std::round(p.y));
  cairo_text_path(_pCairo, text.c_str());
  cairo_set_source_rgba(_pCairo, 1, 1, 1, 0.85);
  cairo_set_line_width(_pCairo, 3);
  cairo_set_line_join(_pCairo, CAIRO_LINE_JOIN_ROUND);
  // The halo goes first, reaching 1.5 pixels beyond the glyphs, and the path is kept so that the
  // coloured fill lands on top.
  cairo_stroke_preserve(_pCairo);
  SetColour(colour);
  cairo_fill(_pCairo);
  cairo_restore(_pCairo);
}

double Canvas::TextWidth(const std::string& text, double size, bool bold) {
  cairo_save(_pCairo);
  SetFont(size, bold);
  cairo_text_extents_t extents;
  cairo_text_extents(_pCairo, text.c_str(), &extents);
  cairo_restore(_pCairo);
  // The advance, unlike the width of the ink, counts spaces at the end.
  return extents.x_advance;
}

void Canvas::WritePng(const std::string& path) {
  // Comes first because a borrowed canvas has no surface to flush.
  if (!_owned) throw Error("cannot write " + path + ": the picture is drawn elsewhere");
  cairo_surface_flush(_pSurface);
  cairo_status_t status = cairo_status(_pCairo);
  if (status != CAIRO_STATUS_SUCCESS)
    throw Error("cannot draw " + path + ": " + cairo_status_to_string(status));
  // Encoded in memory, then written as a whole.
  std::string png;
  status = cairo_surface_write_to_png_stream(
      _pSurface,
      [](void* pClosure, const unsigned char* pData, unsigned int length) {
        // Cairo hands over the PNG in successive pieces, so each is appended.
        static_cast<std::string*>(pClosure)->append(reinterpret_cast<const char*>(pData), length);
        return CAIRO_STATUS_SUCCESS;
      },
      &png);
  if (status != CAIRO_STATUS_SUCCESS)
    throw Error("cannot encode " + path + ": " + cairo_status_to_string(status));
  WriteWholeFile(path, png);
}

} // namespace orxcam
