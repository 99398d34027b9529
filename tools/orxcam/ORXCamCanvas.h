// A small drawing surface over a cairo image: lines, markers and text in pixel coordinates,
// written out as PNG.
#pragma once

#include <array>
#include <string>

struct _cairo;
struct _cairo_surface;

namespace orxcam {

struct Pixel {
  double x = 0, y = 0;
};

// Components 0 to 255.
using Colour = std::array<int, 4>;

class Canvas {
public:
  // Throws Error when cairo cannot make the image.
  Canvas(int width, int height);
  // Draws through another's cairo context, in width x height pixels from the origin of its user
  // space; the context stays the other's, and such a canvas writes no PNG.
  Canvas(_cairo* pCairo, int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  int Width() const { return _width; }
  int Height() const { return _height; }

  void Fill(const Colour& colour);
  void FillRectangle(Pixel corner, double width, double height, const Colour& colour);
  // Thin lines stay crisp: with an odd width their ends sit on pixel centres.
  void Line(Pixel a, Pixel b, const Colour& colour, double width);
  // Marker of the eye: a small circle with a cross.
  void Marker(Pixel p, const Colour& colour, double radius);
  // A square centred on p, half as wide as given, outlined (and filled when asked).
  void Square(Pixel p, const Colour& colour, double halfWidth, double outline, bool filled);
  // A diagonal cross centred on p.
  void Cross(Pixel p, const Colour& colour, double halfWidth, double width);
  // Text whose baseline starts at p, on a light halo so that it reads over lines.
  void Text(Pixel p, const std::string& text, const Colour& colour, double size, bool bold = false);
  double TextWidth(const std::string& text, double size, bool bold = false);

  // Checks what was drawn and writes the PNG as a whole (ORXHostDialog::WritePng); throws Error
  // naming the file and the reason (also for a canvas drawing through another's context).
  void WritePng(const std::string& path);

private:
  void SetColour(const Colour& colour);
  void SetFont(double size, bool bold);

  int _width, _height;
  _cairo_surface* _pSurface = nullptr;
  _cairo* _pCairo = nullptr;
  bool _owned = true; // the surface and context are this canvas's
};

} // namespace orxcam
