// What both property frames do alike: the sensitivity given to a frame reaches every dialog
// inside it, however deep.
#include "ORXCamControlTest.h"

#include "ORXCamLensPropertyFrame.h"
#include "ORXCamPositionPropertyFrame.h"

#include <algorithm>
#include <functional>

namespace {

using ORXCamPropertyFrameTest = ORXCamControlTest;

// The names of the dialogs in the subtree (the dialog itself included) whose own sensitivity is
// not the one expected, and the depth of the deepest dialog seen.
void CollectOtherwise(ORXCommand* pCommand, bool sensitive, int depth,
                      std::vector<std::string>& otherwise, int& deepest) {
  if (auto* pDialog = dynamic_cast<ORXDialog*>(pCommand)) {
    deepest = std::max(deepest, depth);
    if ((pDialog->IsSetSensitivity() != 0) != sensitive) otherwise.push_back(pDialog->GetName());
  }
  for (ORXCommand* pChild : pCommand->GetChildren())
    CollectOtherwise(pChild, sensitive, depth + 1, otherwise, deepest);
}

TEST_F(ORXCamPropertyFrameTest, SensitivityReachesEveryDialogInTheFrame) {
  struct Case {
    const char* name;
    std::function<ORXCamPropertyFrame*(ORXDialog*)> make;
  };
  const Case cases[] = {
      {"lens",
       [](ORXDialog* pParent) {
         return new ORXCamLensPropertyFrame(pParent, "frame", nullptr, 0xC0000);
       }},
      {"position",
       [](ORXDialog* pParent) {
         return new ORXCamPositionPropertyFrame(pParent, "frame", nullptr, 0xC0000);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ORXCamPropertyFrame* pFrame = c.make(&Window());
    for (bool sensitive : {false, true}) {
      SCOPED_TRACE(sensitive ? "sensitive" : "insensitive");
      pFrame->SetSensitivity(sensitive ? ORXDlgEnable : ORXDlgDisable);
      std::vector<std::string> otherwise;
      int deepest = 0;
      CollectOtherwise(pFrame, sensitive, 0, otherwise, deepest);
      EXPECT_EQ(otherwise, std::vector<std::string>{});
      EXPECT_GE(deepest, 3) << "a wheel's viewer, inside a slider-spinner";
    }
    End(pFrame);
  }
}

} // namespace
