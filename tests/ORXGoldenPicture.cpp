/*
 * Compares a picture made by a test with a stored reference, pixel by pixel and within a
 * tolerance. Both are read through cairo, and a difference picture is painted during the
 * comparison. On a mismatch, this run's picture and, where the sizes agree, the difference are
 * left beside the reference. With ORXCAM_UPDATE_REFERENCE set, the picture first replaces the
 * reference. A test environment releases the font caches after the last test.
 */
#include "ORXGoldenPicture.h"
#include "ORXHost/ORXDialog/ORXHostDialog.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

// cairo and fontconfig keep their font caches until the process ends; releasing them after the
// last test lets the leak checker see only what the tests themselves leave behind.
class FontCaches : public ::testing::Environment {
public:
  void TearDown() override {
    // Cairo's font cache refers to fontconfig objects, so it has to be emptied before fontconfig
    // itself ends.
    cairo_debug_reset_static_data();
    FcFini();
  }
};
// Initialising this variable registers the environment before the tests run; googletest owns and
// deletes it.
[[maybe_unused]] ::testing::Environment* const fontCaches =
    ::testing::AddGlobalTestEnvironment(new FontCaches);

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// On failure cairo returns a surface in an error state, not null, so callers must check the status
// before using the pixels.
Surface ReadPng(const std::string& path) {
  return Surface(cairo_image_surface_create_from_png(path.c_str()), &cairo_surface_destroy);
}

// Rows are found by the stride, which may be larger than the width times four.
const unsigned char* Row(cairo_surface_t* pSurface, int y) {
  return cairo_image_surface_get_data(pSurface) + y * cairo_image_surface_get_stride(pSurface);
}

} // namespace

::testing::AssertionResult ORXMatchesReference(const std::string& picture,
                                               const std::string& reference,
                                               ORXPictureTolerance tolerance) {
  const std::filesystem::path referencePath = std::filesystem::path(ORX_REFERENCE_DIR) / reference;
  // Done before the reading, so the picture is then compared with itself and passes.
  if (std::getenv("ORXCAM_UPDATE_REFERENCE"))
    std::filesystem::copy_file(picture, referencePath,
                               std::filesystem::copy_options::overwrite_existing);
  Surface expected = ReadPng(referencePath.string()), actual = ReadPng(picture);
  if (cairo_surface_status(actual.get()) != CAIRO_STATUS_SUCCESS)
    return ::testing::AssertionFailure() << "cannot read " << picture;
  // For a reference a.png the files become a.actual.png and a.diff.png in the same directory.
  const std::filesystem::path stem = referencePath.parent_path() / referencePath.stem();
  const std::string actualPath = stem.string() + ".actual.png";
  const std::string diffPath = stem.string() + ".diff.png";
  const std::string rewrite = " (ORXCAM_UPDATE_REFERENCE=1 makes it the reference)";
  if (cairo_surface_status(expected.get()) != CAIRO_STATUS_SUCCESS) {
    std::filesystem::copy_file(picture, actualPath,
                               std::filesystem::copy_options::overwrite_existing);
    return ::testing::AssertionFailure()
           << "cannot read " << referencePath << "; this run's picture: " << actualPath << rewrite;
  }
  const int width = cairo_image_surface_get_width(actual.get());
  const int height = cairo_image_surface_get_height(actual.get());
  const int referenceWidth = cairo_image_surface_get_width(expected.get());
  const int referenceHeight = cairo_image_surface_get_height(expected.get());
  // The loops below use one width and height for both pictures, so different sizes must end here.
  if (width != referenceWidth || height != referenceHeight) {
    std::filesystem::copy_file(picture, actualPath,
                               std::filesystem::copy_options::overwrite_existing);
    return ::testing::AssertionFailure()
           << "the picture is " << width << "x" << height << ", the reference " << referenceWidth
           << "x" << referenceHeight << "; this run's picture: " << actualPath << rewrite;
  }

  Surface diff(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height),
               &cairo_surface_destroy);
  // Cairo requires a flush before its pixels are written directly and a mark as dirty afterwards.
  cairo_surface_flush(diff.get());
  long differing = 0;
  for (int y = 0; y < height; ++y) {
    const unsigned char* a = Row(expected.get(), y);
    const unsigned char* b = Row(actual.get(), y);
    auto* d = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(diff.get()) +
                                               y * cairo_image_surface_get_stride(diff.get()));
    for (int x = 0; x < width; ++x) {
      int worst = 0;
      for (int channel = 0; channel < 4; ++channel)
        worst = std::max(worst, std::abs(a[4 * x + channel] - b[4 * x + channel]));
      // A difference equal to the tolerance still passes: with 2 allowed, 2 is equal and 3
      // differs.
      const bool differs = worst > tolerance.channel;
      differing += differs;
      // The reference's grey level, faded towards white; red where the pixels differ.
      const std::uint32_t grey = 192 + (a[4 * x] + a[4 * x + 1] + a[4 * x + 2]) / 12;
      // The grey runs from 192 for black to 192 + 765 / 12 = 255 for white, so red stands out.
      d[x] = differs ? 0xFFFF0000u : 0xFF000000u | grey << 16 | grey << 8 | grey;
    }
  }
  cairo_surface_mark_dirty(diff.get());
  if (differing <= tolerance.pixels) return ::testing::AssertionSuccess();
  std::filesystem::copy_file(picture, actualPath,
                             std::filesystem::copy_options::overwrite_existing);
  // WritePng returns an error text, empty on success, which the message shows instead of the path.
  const std::string error = ORXHostDialog::WritePng(diff.get(), diffPath);
  return ::testing::AssertionFailure()
         << differing << " pixels differ from " << referencePath.string() << " (at most "
         << tolerance.pixels << " may, by more than " << tolerance.channel
         << " in a channel); this run's picture: " << actualPath
         << ", the difference: " << (error.empty() ? diffPath : error) << rewrite;
}
