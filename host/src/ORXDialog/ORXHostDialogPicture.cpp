/*
 * Paints a laid-out tree of dialogs with cairo and saves it as a PNG file. WritePicture takes the
 * image's size from the root's box, lets Draw paint every box through its kind's function, and
 * passes the surface to WritePng. Errors are returned as text, and an empty string means success.
 * WritePng fills a file beside the target and renames it only once it is complete, so a failed
 * write leaves an earlier picture as it was.
 */
#include "ORXHost/ORXDialog/ORXHostDialog.h"
#include "ORXHostDialogKinds.h"

#include <cairo.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

void ORXHostDialog::Draw(ORXDialog& root, cairo_t* pCairo, int scale) {
  // The dialog's face, then each dialog over its parent.
  cairo_set_source_rgb(pCairo, 240 / 255.0, 240 / 255.0, 240 / 255.0);
  cairo_paint(pCairo);
  for (const ORXDlgBox& box : LayOut(root))
    ORXDlgKindOf(*box.pDialog).paint(pCairo, *box.pDialog, box, scale);
}

std::string ORXHostDialog::WritePicture(ORXDialog& root, const std::string& path, int scale) {
  if (scale < 1 || scale > 16)
    return "the scale must be from 1 to 16, got " + std::to_string(scale);
  // Relies on the layout holding at least one box, with the root's first.
  const ORXDlgBox rootBox = LayOut(root).front();
  // An empty root still gives an image: a width of 0 at scale 2 becomes 2 pixels.
  const int width = std::max(rootBox.width, 1) * scale;
  const int height = std::max(rootBox.height, 1) * scale;
  cairo_surface_t* pSurface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* pCairo = cairo_create(pSurface);
  Draw(root, pCairo, scale);
  // A cairo context keeps its first error and ignores later drawing, so one check after Draw is
  // enough. It must be read before the context is destroyed.
  const cairo_status_t status = cairo_status(pCairo);
  cairo_destroy(pCairo);
  std::string error = status == CAIRO_STATUS_SUCCESS
                          ? WritePng(pSurface, path)
                          : "cannot draw " + path + ": " + cairo_status_to_string(status);
  cairo_surface_destroy(pSurface);
  return error;
}

std::string ORXHostDialog::WritePng(cairo_surface_t* pSurface, const std::string& path) {
  cairo_surface_flush(pSurface);
  if (cairo_surface_status(pSurface) != CAIRO_STATUS_SUCCESS)
    return "cannot draw " + path + ": " + cairo_status_to_string(cairo_surface_status(pSurface));
  const std::string temporary = path + ".partial";
  std::FILE* pFile = std::fopen(temporary.c_str(), "wb");
  if (!pFile) return "cannot write " + path + ": " + std::strerror(errno);
  int writeError = 0;
  struct Closure {
    std::FILE* pFile;
    int* pError;
  } closure{pFile, &writeError};
  const cairo_status_t status = cairo_surface_write_to_png_stream(
      pSurface,
      [](void* pData, const unsigned char* pBytes, unsigned int length) {
        auto* p = static_cast<Closure*>(pData);
        if (std::fwrite(pBytes, 1, length, p->pFile) == length) return CAIRO_STATUS_SUCCESS;
        *p->pError = errno;
        return CAIRO_STATUS_WRITE_ERROR;
      },
      &closure);
  // Closing flushes buffered bytes, so a full disk may show only here.
  const bool closed = std::fclose(pFile) == 0;
  if (!closed && writeError == 0) writeError = errno;
  std::error_code renameError;
  if (status == CAIRO_STATUS_SUCCESS && closed)
    std::filesystem::rename(temporary, path, renameError);
  if (status == CAIRO_STATUS_SUCCESS && closed && !renameError) return {};
  // A failed removal is ignored so that the message below tells the first cause.
  std::error_code ignored;
  std::filesystem::remove(temporary, ignored);
  if (renameError) return "cannot write " + path + ": " + renameError.message();
  if (status != CAIRO_STATUS_SUCCESS && status != CAIRO_STATUS_WRITE_ERROR)
    return "cannot write " + path + ": " + cairo_status_to_string(status);
  return "cannot write " + path + ": " + std::strerror(writeError);
}
