// The camera's lens and position pages as the host's dialogs draw them, on the default scene's
// Cam1, with orxcam's painter drawing the lens page's preview from the preview's own viewpoint.
#include "ORXCamToolTest.h"
#include "ORXGoldenPicture.h"

#include "ORXCamLensPropertyFrame.h"
#include "ORXCamPicture.h"
#include "ORXCamPositionPropertyFrame.h"
#include "ORXCamScene.h"
#include "ORXDialog/ORXNavigation3DViewer.h"
#include "ORXFrame/ORXEditorPage.h"
#include "ORXFrame/ORXFrame.h"
#include "ORXHost/ORXDialog/ORXHostDialog.h"

#include <functional>

namespace {

struct PageOwner : ORXCamPropertyFrameOwner {
  void ForgetFrame() override {}
};

class OrxcamPagePictureTest : public OrxcamTest {
protected:
  // Builds the default scene, puts the page made by makeFrame on Cam1 in a dialog window, and
  // checks its picture against the reference.
  void CheckPage(const std::string& reference,
                 const std::function<ORXCamPropertyFrame*(ORXDialog*, PageOwner*)>& makeFrame) {
    ORXHostScene scene;
    orxcam::BuildScene(scene, orxcam::ParseSceneText(orxcam::DefaultSceneText()));
    const orxcam::ViewerPainterScope painter(scene);
    ORXSp<ORXDlgFrame> spWindow = ORXMake<ORXDlgFrame>(nullptr, "window", 0);
    auto* pPage = new ORXEditorPage(spWindow.get(), "page", 0);
    PageOwner owner;
    ORXCamPropertyFrame* pFrame = makeFrame(pPage, &owner);
    ORXSp<ORXPathElement> spPath = ORXMake<ORXPathElement>(
        std::vector<ORXBaseUnknown*>{static_cast<ORXComponent*>(scene.FindCamera("Cam1"))});
    ORXListValORXBaseUnknown_var objects;
    objects.emplace_back(static_cast<ORXComponent*>(spPath.get()));
    pFrame->SetEditedObjects(objects);
    if (auto* pPreview = dynamic_cast<ORXNavigation3DViewer*>(pFrame->FindChild("viewer")))
      pPreview->Realize();
    const std::string picture = PathOf(reference);
    ASSERT_EQ(ORXHostDialog::WritePicture(*pPage, picture), "");
    EXPECT_TRUE(ORXMatchesReference(picture, reference));
    pPage->SetFather(nullptr);
    pPage->Release();
  }
};

// Six rows across the page: the projection's caption and radios (conical on), the focal length of
// Cam1's 12 degrees (56.46 mm) on its wheel, and the preview of the boxes as Cam1 sees them.
TEST_F(OrxcamPagePictureTest, LensPageOfCam1ShowsItsPreview) {
  CheckPage("page-lens-cam1.png", [](ORXDialog* pPage, PageOwner* pOwner) {
    return new ORXCamLensPropertyFrame(pPage, "frame", pOwner, 0xC0000);
  });
}

// The grid: a caption across both columns above each point, then a label and a wheel with its
// spinner per coordinate in metres, and the update-from-view button under the wheels.
TEST_F(OrxcamPagePictureTest, PositionPageOfCam1LaysItsGridOut) {
  CheckPage("page-position-cam1.png", [](ORXDialog* pPage, PageOwner* pOwner) {
    return new ORXCamPositionPropertyFrame(pPage, "frame", pOwner, 0xC0000);
  });
}

} // namespace
