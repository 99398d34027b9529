// A viewer's view modes, taken over by a viewer that is to look like another: mode 0 and each bit
// up to 8192.
#pragma once

#include "ORXVisualization/ORXViewer.h"

class ORXCamViewModes {
public:
  // Sets each view mode of the destination to the source's state of it.
  static void Copy(const ORXViewer& source, ORXViewer& destination) {
    for (int mode : kModes)
      destination.SetViewMode(mode, source.ViewMode(mode));
  }

private:
  static constexpr int kModes[] = {0,   1,   2,   4,    8,    16,   32,  64,
                                   128, 256, 512, 1024, 2048, 4096, 8192};
};
