// A camera's property pages as the property dialog asks for them, by workbench and by whether the
// session's current camera is a VMT camera.
#include "ORXHostTest.h"

#include "ORXFrame/ORXIRootProperties.h"
#include "ORXHost/ORXServices/ORXHostSession.h"
#include "ORXServices/ORXString.h"

namespace {

using ORXCamRootPropertiesTest = ORXHostTest;

// Asks one camera for its editor list under five pairings of VMT flag and workbench, all held by
// the session and not by the camera. ORXFeatPropEditor drops out only when the flag is set and the
// workbench is not ORXVMTWorkbench; having no frame context counts as being elsewhere. Each row
// sets both halves of the session state, so no row leans on the one before.
TEST_F(ORXCamRootPropertiesTest, EditorListByWorkbenchAndVMTCamera) {
  const ORXListValORXString all = {"ORXCamLensPropertyEditor", "ORXCamPositionPropertyEditor",
                                   "ORXFeatPropEditor", "ORXGraphicPropertiesEditor"};
  const ORXListValORXString noFeature = {"ORXCamLensPropertyEditor", "ORXCamPositionPropertyEditor",
                                         "ORXGraphicPropertiesEditor"};
  struct Case {
    const char* name;
    bool vmt;
    const char* workbench; // null: no frame context
    ORXListValORXString expected;
  };
  const Case cases[] = {
      {"a camera in any workbench", false, "KestrelWorkbench", all},
      {"a camera in the VMT workbench", false, "ORXVMTWorkbench", all},
      {"a VMT camera in its workbench", true, "ORXVMTWorkbench", all},
      {"a VMT camera elsewhere: no feature page", true, "KestrelWorkbench", noFeature},
      {"a VMT camera without a frame context", true, nullptr, noFeature},
  };
  ORXHostCamera* pCamera = Scene().AddCamera({});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ORXHostSession::Get().SetCurrentCameraVMT(c.vmt);
    if (c.workbench)
      ORXHostSession::Get().SetWorkbench(c.workbench);
    else
      ORXHostSession::Get().RemoveContext();
    // The comparison covers order as well as content, so a page that moves within the list fails
    // too. The camera is the same in all rows: its answer has to follow the session at the time of
    // the call.
    EXPECT_EQ(Ask<ORXIRootProperties>(pCamera)->GetEditorList(), c.expected);
  }
}

} // namespace
