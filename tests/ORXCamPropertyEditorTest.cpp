// The camera's lens and position editors as the property dialog meets them: the factories found
// on the editor manager, the pages built and titled, the selection they keep, whether the user may
// change the camera there, the long help, commit and cancel, and the frames' end.
#include "ORXHostTest.h"

#include "ORXCameraModel/ORXICamPropertyEditorFactory.h"
#include "ORXDialog/ORXDlgSpinner.h"
#include "ORXHost/ORXCameraModel/ORXHostCamera.h"
#include "ORXHost/ORXDialog/ORXHostDialog.h"
#include "ORXHost/ORXFrame/ORXHostPropertyDialog.h"
#include "ORXHost/ORXServices/ORXHostServices.h"
#include "ORXHost/ORXServices/ORXHostSession.h"

#include <algorithm>
#include <functional>

namespace {

// Besides naming the class, each string is the key for FindPage, the type name that IsA gives for
// a made editor, the name that Support compares, and the catalogue that titles and long help
// resources are set in.
constexpr const char* Lens = "ORXCamLensPropertyEditor";
constexpr const char* Position = "ORXCamPositionPropertyEditor";

// Two cameras with only the first selected, and the dialog still closed, so that a test can
// arrange the session, the selection or a camera's state before the pages are built.
class ORXCamPropertyEditorTest : public ORXHostTest {
protected:
  void SetUp() override {
    ORXHostTest::SetUp();
    ORXCameraState one;
    one.name = "Cam1";
    one.viewAngle = 30;
    pCam1 = Scene().AddCamera(one);
    ORXCameraState two;
    two.name = "Cam2";
    pCam2 = Scene().AddCamera(two);
    // The cameras' container must belong to the UI-active product: a camera outside the active
    // representation's container leaves both pages insensitive, and nothing could be typed.
    ORXHostSession::Get().MakeUIActive(&Scene().Cameras());
    Scene().Select({pCam1});
  }
  void TearDown() override {
    // Closes the dialog before the base fixture ends, also when a failed ASSERT left it open.
    // Tests that closed it themselves come through here too, so a second Close must do no harm.
    dialog.Close();
    ORXHostTest::TearDown();
  }

  // The path (container, camera) as the selection holds it.
  ORXBaseUnknown_var PathTo(ORXHostCamera* pCamera) {
    // A null camera gives a path that stops at the container, which the editors must refuse.
    std::vector<ORXBaseUnknown*> objects{static_cast<ORXComponent*>(&Scene().Cameras())};
    if (pCamera) objects.push_back(static_cast<ORXComponent*>(pCamera));
    ORXSp<ORXPathElement> spPath = ORXMake<ORXPathElement>(objects);
    return ORXBaseUnknown_var(static_cast<ORXComponent*>(spPath.get()));
  }
  // Needs an open dialog and one of the two camera editors; the pages of the other editors hold no
  // spEditor to dereference.
  ORXIEditProperties& Editor(const char* name) { return *dialog.FindPage(name)->spEditor; }
  ORXDialog* Frame(const char* name) {
    return dynamic_cast<ORXDialog*>(dialog.FindPage(name)->pPage->FindChild("frame"));
  }
  // Looks in the lens page only. The spinner sits inside its wheel and takes its name from it:
  // "focalWheel" leads to "focalWheelSpinner". The reference ends with the page, so fetch it again
  // after each opening.
  ORXDlgSpinner& Spinner(const char* wheel) {
    ORXCommand* pParent = Frame(Lens)->FindChild("focalFrame");
    return *dynamic_cast<ORXDlgSpinner*>(
        pParent->FindChild(wheel)->FindChild(std::string(wheel) + "Spinner"));
  }
  // Compares whole strings, arguments included, over everything recorded since the last clear; a
  // test that wants the calls of one step clears the recorder first.
  std::size_t Calls(const std::string& call) const {
    const std::vector<std::string>& calls = ORXHostRecorder::Get().serviceCalls;
    return static_cast<std::size_t>(std::count(calls.begin(), calls.end(), call));
  }

  ORXHostCamera* pCam1 = nullptr;
  ORXHostCamera* pCam2 = nullptr;
  ORXHostPropertyDialog dialog;
};

// The factories as the editor manager has them.
class ORXCamEditorFactoryTest : public ORXCamPropertyEditorTest {
protected:
  ORXSp<ORXIEditorFactory> Factory(const char* editor) {
    // Made on the first request and then shared, so a factory asked for twice comes from the same
    // manager object. Each factory is reached by its own interface and then handed out as the
    // common ORXIEditorFactory.
    if (!_spManager) _spManager = ORXMake<ORXHostObject>("ORXEditorManager", "manager");
    if (std::string_view(editor) == Lens)
      return Ask<ORXICamLensPropertyEditorFactory>(_spManager.get()).Query<ORXIEditorFactory>();
    return Ask<ORXICamPositionPropertyEditorFactory>(_spManager.get()).Query<ORXIEditorFactory>();
  }
  void TearDown() override {
    // The manager is let go before the base fixture ends, not later with the member's destruction.
    _spManager.reset();
    ORXCamPropertyEditorTest::TearDown();
  }

private:
  ORXSp<ORXHostObject> _spManager;
};

TEST_F(ORXCamEditorFactoryTest, EachSupportsOnlyItsOwnEditor) {
  // Ten pairs, of which two may be supported. The empty name and the name with a trailing X show
  // that the whole name is compared, not just its beginning.
  for (const char* factory : {Lens, Position})
    for (const char* name :
         {Lens, Position, "ORXFeatPropEditor", "", "ORXCamLensPropertyEditorX"}) {
      SCOPED_TRACE(std::string(factory) + " asked for " + name);
      EXPECT_EQ(Factory(factory)->Support(ORXUnicodeString(name)),
                std::string_view(factory) == name);
    }
}

TEST_F(ORXCamEditorFactoryTest, CreateGivesTheNamedInterfaceOfANewEditorWhenAuthorized) {
  struct Case {
    const char* name;
    bool authorized;
    const char* interfaceName;
    bool made;
  };
  const Case cases[] = {
      {"the edit interface", true, "ORXIEditProperties", true},
      {"any interface the editor answers", true, "ORXBaseUnknown", true},
      {"an interface it does not answer: nothing, and no editor left", true, "ORXIEdit", false},
      {"the framework refused: nothing", false, "ORXIEditProperties", false},
  };
  for (const char* factory : {Lens, Position})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(factory) + ": " + c.name);
      ORXSp<ORXIEditorFactory> spFactory = Factory(factory);
      // Set in every case, because a refusal in the last case of the lens factory would otherwise
      // carry over to the first case of the position factory.
      ORXHostSession::Get().SetFrameworkAuthorized("ORXCamera", c.authorized);
      ORXHostRecorder::Get().serviceCalls.clear();
      // Counted once the factory is held, so that the difference measures only what Create makes
      // and leaves behind.
      const long before = ORXLiveComponentCount();
      // Attach takes over the reference that Create returns without adding one. With an extra
      // reference the editor would survive the reset below and the live count would not come back
      // to its start.
      ORXSp<ORXBaseUnknown> spMade =
          ORXSp<ORXBaseUnknown>::Attach(spFactory->Create(ORXUnicodeString(c.interfaceName)));
      EXPECT_EQ(static_cast<bool>(spMade), c.made);
      if (spMade) {
        EXPECT_STREQ(spMade->IsA(), factory);
        void* pv = nullptr;
        EXPECT_EQ(spMade->QueryInterface(ORXIIDOf(c.interfaceName), &pv), S_OK);
        // A successful QueryInterface adds a reference, which must be given back before the live
        // components are counted.
        static_cast<ORXBaseUnknown*>(pv)->Release();
      }
      spMade.reset();
      EXPECT_EQ(ORXLiveComponentCount(), before) << "the editor goes with its last reference";
      // One question for each Create, whether it ends in an editor, an unanswered interface or a
      // refusal.
      EXPECT_EQ(Calls("ORXEditorFactory::IsAuthorized(ORXCamera)"), 1u);
    }
}

TEST_F(ORXCamPropertyEditorTest, DialogBuildsTitledPagesAfterClosingTheCameraViewsDialogs) {
  ASSERT_EQ(dialog.Open(), "");
  ASSERT_EQ(dialog.GetPages().size(), 4u);
  const std::pair<const char*, const char*> titles[] = {
      {Lens, "Lens"},
      {Position, "Position"},
      {"ORXFeatPropEditor", "ORXFeatPropEditor"},
      {"ORXGraphicPropertiesEditor", "ORXGraphicPropertiesEditor"}};
  // The order of the pages is part of the check. The first two come from the camera editors and
  // hold an editor and a frame; the other two are expected to have neither.
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(titles[i].first);
    const ORXHostPropertyDialog::Page& page = dialog.GetPages()[i];
    EXPECT_EQ(page.editor, titles[i].first);
    EXPECT_EQ(page.title, ORXUnicodeString(titles[i].second));
    const bool ours = i < 2;
    EXPECT_EQ(static_cast<bool>(page.spEditor), ours);
    auto* pFrame = dynamic_cast<ORXDialog*>(page.pPage->FindChild("frame"));
    EXPECT_EQ(pFrame != nullptr, ours);
    if (pFrame) {
      // Every bit of the mask must be set; the other style bits are left open.
      EXPECT_EQ(pFrame->GetStyle() & 0xC0000, 0xC0000u);
      EXPECT_STREQ(static_cast<ORXComponent*>(pFrame)->IsA(),
                   i == 0 ? "ORXCamLensPropertyFrame" : "ORXCamPositionPropertyFrame");
      EXPECT_EQ(page.spEditor->GetMode(), 3);
    }
  }
  // Each build closes both dialogs first, in this order.
  const std::vector<std::string>& calls = ORXHostRecorder::Get().serviceCalls;
  auto views = std::find(calls.begin(), calls.end(), "ORXCamViewsCmd::DestroyCamViewsDlg()");
  ASSERT_NE(views, calls.end());
  EXPECT_EQ(*(views + 1), "ORXCamViewsUnificationCmd::DestroyCamUnificationViewsDlg()");
  // One for each camera page built, so two for one opening of the dialog.
  EXPECT_EQ(Calls("ORXCamViewsCmd::DestroyCamViewsDlg()"), 2u);

  // The titles come from the catalogues.
  ORXHostSession::Get().SetMessage(Lens, "ModelTitle", "Objectif");
  ORXUnicodeString title;
  EXPECT_EQ(Editor(Lens).GetTitle(title), ORXUnicodeString("Objectif"));
  ORXHostSession::Get().RemoveMessage(Position, "PositionTitle");
  EXPECT_EQ(Editor(Position).GetTitle(title), ORXUnicodeString("PositionTitle"));
}

TEST_F(ORXCamPropertyEditorTest, SelectKeepsOnlyPathsEndingOnACamera) {
  ASSERT_EQ(dialog.Open(), "");
  ORXSp<ORXPathElement> spEmpty = ORXMake<ORXPathElement>();
  const ORXBaseUnknown_var cam1 = PathTo(pCam1), cam2 = PathTo(pCam2), container = PathTo(nullptr);
  const ORXBaseUnknown_var empty(static_cast<ORXComponent*>(spEmpty.get()));
  // The camera itself instead of a path to it: the editors keep paths, so this must be dropped
  // although it is a camera.
  const ORXBaseUnknown_var bare(static_cast<ORXComponent*>(pCam2));
  struct Case {
    const char* name;
    ORXListValORXBaseUnknown_var proposed;
    ORXListValORXBaseUnknown_var accepted;
  };
  const Case cases[] = {
      {"a camera", {cam1}, {cam1}},
      {"two cameras, in order", {cam2, cam1}, {cam2, cam1}},
      {"the container alone", {container}, {}},
      {"an empty path", {empty}, {}},
      {"a camera that is no path element", {bare}, {}},
      {"a camera among others", {container, cam2, bare}, {cam2}},
  };
  for (const char* editor : {Lens, Position})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(editor) + ": " + c.name);
      // Starts with a stale entry, so the cases that expect an empty list also prove that
      // SelectObjects replaces the list and does not append to it.
      ORXListValORXBaseUnknown_var accepted = {container};
      Editor(editor).SelectObjects(accepted, c.proposed);
      EXPECT_EQ(accepted, c.accepted);
    }
}

TEST_F(ORXCamPropertyEditorTest, SelectRefreshesTheFrameAndHelpOnlyWhenItKeepsSomething) {
  ASSERT_EQ(dialog.Open(), "");
  // The same spinner is held across both selections, so the refresh must reach the existing field;
  // a rebuilt one would leave this text unchanged.
  ORXSp<ORXDlgSpinner> spSpinner(&Spinner("focalWheel"));
  const std::string shown = spSpinner->GetText();
  pCam1->State().viewAngle = 45; // changed behind the page's back
  // Opening the dialog has already sent help, so only the growth from here on counts: none for the
  // container, exactly one for the camera.
  const std::size_t helps = dialog.GetHelpCommand()->GetLongHelpIds().size();
  ORXListValORXBaseUnknown_var accepted;
  Editor(Lens).SelectObjects(accepted, {PathTo(nullptr)});
  EXPECT_EQ(spSpinner->GetText(), shown) << "nothing kept: no refresh";
  EXPECT_EQ(dialog.GetHelpCommand()->GetLongHelpIds().size(), helps);
  Editor(Lens).SelectObjects(accepted, {PathTo(pCam1)});
  EXPECT_NE(spSpinner->GetText(), shown);
  EXPECT_EQ(dialog.GetHelpCommand()->GetLongHelpIds().size(), helps + 1);
}

TEST_F(ORXCamPropertyEditorTest, PagesAreSensitiveOnlyWhereTheUserMayChangeTheCamera) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    bool sensitive;
  };
  // Absence counts in two ways. Without a UI-active product, or without its product object, there
  // is no restriction and the pages stay sensitive. Once a product object exists, a missing
  // rendering representation, a missing cameras container or a camera outside that container makes
  // them insensitive.
  const Case cases[] = {
      {"an editable camera of the active rendering representation", [] {}, true},
      {"the editability status fails", [] { ORXHostSession::Get().SetEditabilityStatus(E_FAIL); },
       false},
      {"the lock fails", [] { ORXHostSession::Get().SetCheckAndLockStatus(E_FAIL); }, false},
      {"no UI-active product: no restriction",
       [] { ORXHostSession::Get().SetUIActiveProduct(nullptr); }, true},
      {"a UI-active product without product object",
       [] { ORXHostSession::Get().GetUIActiveProduct()->SetProductObject(nullptr); }, true},
      {"a product without rendering representation",
       [] {
         ORXHostSession::Get().GetUIActiveProduct()->GetProductObject()->SetActiveTechnoRep(
             "Rendering", nullptr);
       },
       false},
      {"a rendering representation without cameras container",
       [] {
         ORXHostSession::Get()
             .GetUIActiveProduct()
             ->GetProductObject()
             ->GetActiveTechnoRep("Rendering")
             ->SetContainer("ORXCameraContainer", nullptr);
       },
       false},
      {"the selected camera is not in the representation's container",
       [] {
         // The selected camera stays in the scene's container while another container becomes the
         // active one.
         ORXSp<ORXHostContainer> spOther = ORXMake<ORXHostContainer>("ORXCameraContainer", "Other");
         ORXHostSession::Get().MakeUIActive(spOther.get());
       },
       false},
      {"the workbench HeronWorkbench", [] { ORXHostSession::Get().SetWorkbench("HeronWorkbench"); },
       false},
      {"a VMT camera outside its workbench",
       [] { ORXHostSession::Get().SetCurrentCameraVMT(true); }, false},
      {"a VMT camera in its workbench",
       [] {
         // Same flag as in the case before; the workbench alone turns the result round.
         ORXHostSession::Get().SetCurrentCameraVMT(true);
         ORXHostSession::Get().SetWorkbench("ORXVMTWorkbench");
       },
       true},
      {"a read-only camera", [this] { pCam1->State().readOnly = true; }, false},
      {"two cameras: the frame shows the first and stays insensitive",
       [this] {
         // Replaces the single selection from SetUp; the end of the loop restores it for whatever
         // case follows.
         Scene().Select({pCam1, pCam2});
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Arranged before the opening, since the pages work out their sensitivity from the session and
    // the selection as they are set up.
    c.arrange();
    ASSERT_EQ(dialog.Open(), "");
    for (const char* editor : {Lens, Position}) {
      SCOPED_TRACE(editor);
      EXPECT_EQ(Frame(editor)->IsSetSensitivity(), c.sensitive ? 1 : 0);
      EXPECT_EQ(ORXHostDialog::IsSensitive(Spinner("focalWheel")), c.sensitive);
    }
    dialog.Close();
    // Reset drops the case's session settings and the UI-active product with them, so the
    // container is made active again. The read-only flag and the selection are not session
    // settings and are put back separately.
    ORXHostSession::Get().Reset();
    pCam1->State().readOnly = false;
    ORXHostSession::Get().MakeUIActive(&Scene().Cameras());
    Scene().Select({pCam1});
  }
}

TEST_F(ORXCamPropertyEditorTest, NoEditedObjectLeavesThePageInsensitive) {
  ASSERT_EQ(dialog.Open(), "");
  for (const char* editor : {Lens, Position}) {
    SCOPED_TRACE(editor);
    // The page opened on an editable camera and was sensitive, so the empty list itself must take
    // the sensitivity away.
    Editor(editor).SetObjects({});
    EXPECT_EQ(Frame(editor)->IsSetSensitivity(), 0);
  }
}

TEST_F(ORXCamPropertyEditorTest, ACameraInModeOneKeepsItsWheelsInsensitive) {
  // The editor would allow changes to this camera; it is the frame that disables the wheels for
  // this mode. Making the frame sensitive must not enable them again.
  pCam1->State().mode = 1;
  ASSERT_EQ(dialog.Open(), "");
  EXPECT_FALSE(ORXHostDialog::IsSensitive(Spinner("focalWheel")))
      << "the editor gives back nothing the frame took away";
}

TEST_F(ORXCamPropertyEditorTest, LongHelpFromTheWorkbenchOrTheDefault) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    bool withHelp; // the activated command answers ORXIHelp
    // The ids in the order received, the lens page before the position page. A page that finds no
    // help adds no entry, so the list may hold two, one or none.
    std::vector<ORXUnicodeString> given;
  };
  const Case cases[] = {
      {"the workbench's own help",
       [] {
         // The key holds the current workbench's name. Only the lens catalogue gets such an entry,
         // so the position page falls back to its own TabPage.Default.LongHelpId in the same case.
         ORXHostSession::Get().SetResource(Lens, "TabPage.ORXRenderWorkbench.LongHelpId",
                                           "LensInRender");
       },
       true,
       {"LensInRender", "ORXCamPositionPage"}},
      {"else the default", [] {}, true, {"ORXCamLensPage", "ORXCamPositionPage"}},
      {"no default either: nothing",
       [] { ORXHostSession::Get().SetResource(Position, "TabPage.Default.LongHelpId", ""); },
       true,
       {"ORXCamLensPage"}},
      {"no application frame: nothing",
       [] { ORXHostSession::Get().SetHasApplicationFrame(false); },
       true,
       {}},
      {"an activated command without help: nothing", [] {}, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.arrange();
    // New in every case, so its list starts empty. When the plain command is activated instead,
    // this one must receive nothing.
    ORXSp<ORXHostHelpCommand> spHelp = ORXMake<ORXHostHelpCommand>("Properties");
    ORXSp<ORXCommand> spPlain = ORXMake<ORXCommand>(nullptr, "Other");
    ORXHostSession::Get().SetActivatedCommand(c.withHelp ? spHelp.get() : spPlain.get());
    ASSERT_EQ(dialog.Open(), "");
    EXPECT_EQ(spHelp->GetLongHelpIds(), c.given);
    dialog.Close();
    ORXHostSession::Get().Reset();
    ORXHostSession::Get().MakeUIActive(&Scene().Cameras());
  }
}

TEST_F(ORXCamPropertyEditorTest, OkKeepsAndCancelUndoesSeveralEdits) {
  const ORXCameraState before = pCam1->State();
  ASSERT_EQ(dialog.Open(), "");
  ASSERT_TRUE(ORXHostDialog::Type(Spinner("focalWheel"), "35"));
  ASSERT_TRUE(ORXHostDialog::Type(Spinner("focalWheel"), "50"));
  ASSERT_NE(pCam1->State().viewAngle, before.viewAngle);
  EXPECT_TRUE(dialog.FindPage(Lens)->pPage->IsModified());
  ASSERT_TRUE(dialog.Apply());
  EXPECT_FALSE(dialog.FindPage(Lens)->pPage->IsModified()) << "applied";
  // Apply moves the point that Cancel returns to. The camera opens at 30 degrees, 50 is typed and
  // applied, then 20 is typed: Cancel must give the angle of 50, neither that of 20 nor the first
  // 30.
  const double applied = pCam1->State().viewAngle;
  ASSERT_TRUE(ORXHostDialog::Type(Spinner("focalWheel"), "20"));
  ASSERT_TRUE(dialog.Cancel());
  EXPECT_FALSE(dialog.IsOpen());
  EXPECT_EQ(pCam1->State().viewAngle, applied) << "cancel goes back to the last apply";

  ASSERT_EQ(dialog.Open(), "");
  ASSERT_TRUE(ORXHostDialog::Type(Spinner("focalWheel"), "85"));
  const double typed = pCam1->State().viewAngle;
  ASSERT_TRUE(dialog.Ok());
  EXPECT_EQ(pCam1->State().viewAngle, typed);
}

TEST_F(ORXCamPropertyEditorTest, AnEditorWhosePageIsGoneDoesNothing) {
  ASSERT_EQ(dialog.Open(), "");
  // Someone still holds the editors when the dialog closes: the pages, and so the frames, go.
  std::vector<ORXSp<ORXIEditProperties>> editors;
  // These references keep the editors alive past Close, which takes the pages and frames away from
  // under them.
  for (const char* editor : {Lens, Position})
    editors.push_back(dialog.FindPage(editor)->spEditor);
  dialog.Close();
  for (const ORXSp<ORXIEditProperties>& spEditor : editors) {
    const ORXCameraState before = pCam1->State();
    ORXListValORXBaseUnknown_var accepted;
    ASSERT_TRUE(Call([&] {
      // Filtering needs no page, so the list is still filled and SetObjects gets a real camera.
      // The later calls then run with an object to edit but no frame to reach.
      spEditor->SelectObjects(accepted, {PathTo(pCam1)});
      spEditor->SetObjects(accepted);
      spEditor->Commit();
      spEditor->Cancel();
      spEditor->AnalyseNotification();
    }));
    EXPECT_EQ(pCam1->State().viewAngle, before.viewAngle);
    EXPECT_EQ(accepted.size(), 1u) << "it still tells what it can edit";
  }
}

TEST_F(ORXCamPropertyEditorTest, APageThatOutlivesItsEditorEndsCleanly) {
  // The page is built by hand under a plain window, since the property dialog would end editor and
  // page in its own order.
  ORXSp<ORXDlgFrame> spWindow = ORXMake<ORXDlgFrame>(nullptr, "window", 0);
  auto* pPage = new ORXEditorPage(spWindow.get(), "page", 0);
  ORXSp<ORXHostObject> spManager = ORXMake<ORXHostObject>("ORXEditorManager", "manager");
  ORXSp<ORXBaseUnknown> spMade = ORXSp<ORXBaseUnknown>::Attach(
      Ask<ORXICamLensPropertyEditorFactory>(spManager.get())->Create("ORXIEditProperties"));
  ORXSp<ORXIEditProperties> spEditor = spMade.Query<ORXIEditProperties>();
  // Leaves spEditor as the only reference held here, so that its reset below can really end the
  // editor.
  spMade.reset();
  spEditor->BuildProperties(pPage);
  spEditor->SetObjects({PathTo(pCam1)});
  spEditor.reset(); // the editor goes first; the frame must not call it as it ends
  ASSERT_TRUE(Call([pPage] {
    // Detached from the window first, then released: the page ends here, inside Call, and takes
    // its frame along.
    pPage->SetFather(nullptr);
    pPage->Release();
  }));
}

TEST_F(ORXCamPropertyEditorTest, NothingStaysAliveOnceTheDialogCloses) {
  // The factories are kept once per late type by the object modeler: the first opening makes
  // them.
  ASSERT_EQ(dialog.Open(), "");
  dialog.Close();
  // Taken after a first opening and closing, so the factories kept from then on are already in the
  // count and do not look like a leak.
  const long before = ORXLiveComponentCount();
  for (auto close : {&ORXHostPropertyDialog::Ok, &ORXHostPropertyDialog::Cancel}) {
    ASSERT_EQ(dialog.Open(), "");
    // An edit before closing makes sure that whatever the editor keeps in order to undo it is gone
    // too, after OK as after Cancel.
    ASSERT_TRUE(ORXHostDialog::Type(Spinner("focalWheel"), "35"));
    (dialog.*close)();
    EXPECT_FALSE(dialog.IsOpen());
    EXPECT_EQ(ORXLiveComponentCount(), before);
  }
}

} // namespace
