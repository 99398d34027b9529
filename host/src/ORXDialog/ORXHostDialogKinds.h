// What the host's layout and picture know of each kind of dialog: the size of its own content and
// how it is drawn. One row per kind, the most derived first; a dialog of a kind without a row is
// drawn as a frame (its children only).
#pragma once

#include "ORXHost/ORXDialog/ORXHostDialog.h"

struct _cairo;

struct ORXDlgKind {
  const char* className;
  // The size of the dialog's own content, children aside, in pixels.
  void (*measure)(const ORXDialog& dialog, int& width, int& height);
  // Draws that content in its box (pixels of the root's layout), the picture enlarged scale times.
  void (*paint)(_cairo* pCairo, ORXDialog& dialog, const ORXDlgBox& box, int scale);
};

const ORXDlgKind& ORXDlgKindOf(const ORXDialog& dialog);
