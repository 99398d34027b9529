// What the tests of the value controls share: the dialog window to put them in, the record of the
// notifications a control sends, and the ways to reach a wheel's viewer, reps and reset button as
// the host sees them. It leaves out the module's registrations: the tests make the controls
// themselves.
#pragma once

#include "ORXDialogTest.h"

#include "ORXCamSliderSpinner.h"
#include "ORXCamWheel.h"
#include "ORXHost/ORXDialog/ORXHostDialog.h"
#include "ORXHost/ORXFrame/ORXHostApplication.h"
#include "ORXHost/ORXServices/ORXHostServices.h"

#include <string>
#include <vector>

inline ORX2DViewer& ViewerOf(ORXCamWheel* pWheel) {
  return *dynamic_cast<ORX2DViewer*>(pWheel->FindChild("wheelViewer"));
}
inline ORXCamWheel* WheelOf(ORXCamSliderSpinner* pControl) {
  return static_cast<ORXCamWheel*>(pControl->FindChild("testSlider"));
}
inline ORXDlgSpinner* SpinnerOf(ORXCamSliderSpinner* pControl) {
  return dynamic_cast<ORXDlgSpinner*>(pControl->FindChild("testSpinner"));
}
inline ORXDlgPushButton* ResetButtonOf(ORXCamWheel* pWheel) {
  return dynamic_cast<ORXDlgPushButton*>(pWheel->FindChild("resetBtn"));
}
// The custom reps the wheel's viewer shows, in drawing order.
inline std::vector<const ORX2DCustomRep*> RepsOf(ORXCamWheel* pWheel) {
  std::vector<const ORX2DCustomRep*> reps;
  for (const ORXRep* pRep : ViewerOf(pWheel).GetReps())
    reps.push_back(dynamic_cast<const ORX2DCustomRep*>(pRep));
  return reps;
}
// A drag in the wheel's viewer, x positions in its pixels.
inline bool Drag(ORXCamWheel* pWheel, const std::vector<float>& xs, int holdTicks = 0) {
  return ORXHostDialog::Drag(ViewerOf(pWheel), xs, holdTicks);
}

class ORXCamControlTest : public ORXDialogTest {
protected:
  ORXCamWheel* MakeWheel(unsigned long style = 0, int width = 120, int height = 16) {
    return new ORXCamWheel(&Window(), "testWheel", width, height, style);
  }
  ORXCamSliderSpinner* MakeSliderSpinner(unsigned long style = ORXCamSliderSpinner::DOUBLE_MODE,
                                         int width = 120, int height = 16) {
    return new ORXCamSliderSpinner(&Window(), "test", width, height, style);
  }

  // Records "drag <value>" and "modify <value>" for each notification the control sends, with
  // the control's value at that moment.
  template <class Control> void Listen(Control* pControl) {
    auto record = [this, pControl](const char* kind) {
      return [this, pControl, kind](ORXCommand*, ORXNotification*, void*) {
        heard.push_back(std::string(kind) + " " + ORXHostServices::Text(pControl->GetValue()));
      };
    };
    Listener().AddAnalyseNotificationCB(pControl, pControl->GetSliderDragNotification(),
                                        record("drag"), nullptr);
    Listener().AddAnalyseNotificationCB(pControl, pControl->GetSliderModifyNotification(),
                                        record("modify"), nullptr);
  }

  std::vector<std::string> heard;
};
