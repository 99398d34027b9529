// Golden pictures: a picture a person looks at, compared with its committed reference in
// tests/reference/. On failure the picture and a difference image are written beside the
// reference (<name>.actual.png, <name>.diff.png: the differing pixels in red over the reference,
// faded) and named in the message. ORXCAM_UPDATE_REFERENCE=1 makes the picture the reference.
#pragma once

#include <gtest/gtest.h>

#include <string>

struct ORXPictureTolerance {
  int channel = 0; // a pixel differs when one of its channels differs by more than this
  long pixels = 0; // how many pixels may differ
};

// picture: the PNG to check; reference: the file name in tests/reference/.
::testing::AssertionResult ORXMatchesReference(const std::string& picture,
                                               const std::string& reference,
                                               ORXPictureTolerance tolerance = {});
