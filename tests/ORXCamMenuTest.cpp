// A camera's contextual menu and sub-menu as the host asks for them on a right click: the
// entries appended to the host's initial menu by state, selection, context and workbench, the
// empty menu of some workbenches, the broken host contracts, and what each request keeps.
#include "ORXHostTest.h"

#include "ORXFrame/ORXCommandHeader.h"
#include "ORXFrame/ORXIContextualMenu.h"
#include "ORXHost/ORXServices/ORXHostSession.h"

#include <algorithm>
#include <functional>

namespace {

// Reaches ORXBaseUnknown by way of ORXComponent, so every object that goes into a path or a
// selection here is converted along the same base.
template <class T> ORXBaseUnknown* Object(T* p) { return static_cast<ORXComponent*>(p); }

// A menu as a person reads it: one line per entry, with what its command header shows.
std::vector<std::string> Describe(ORXCmdContainer* pMenu) {
  // A missing menu becomes a line of its own, so a row can expect it like any other menu and
  // nothing is dereferenced.
  if (!pMenu) return {"(no menu)"};
  std::vector<std::string> lines{pMenu->IsA() + std::string(" ") + pMenu->GetName()};
  for (const ORXSp<ORXCmdAccess>& spEntry : pMenu->GetChildren()) {
    std::string line = std::string("  ") + spEntry->IsA() + " " + spEntry->GetName();
    // The header is looked up by the name the entry carries. An entry with neither a header nor a
    // header name keeps the bare line, which is how "  ORXCmdSeparator Separator_CamAction" comes
    // out.
    if (ORXCommandHeader* pHeader =
            ORXCommandHeader::GetHeaderFromList(spEntry->GetCommandHeaderName(), 0)) {
      line += " -> " + pHeader->GetName() + " \"" + pHeader->GetTitle().ConvertToStdString() + "\"";
      if (!pHeader->GetIconName().empty()) line += " " + pHeader->GetIconName();
      if (!pHeader->GetResourceFile().empty()) line += " (" + pHeader->GetResourceFile() + ")";
    } else if (!spEntry->GetCommandHeaderName().empty()) {
      // The entry names a header that the list does not hold. Spelling this out keeps it apart
      // from an entry that names none.
      line += " -> " + spEntry->GetCommandHeaderName() + " (no header)";
    }
    lines.push_back(line);
  }
  return lines;
}

// Release returns the count that is left, so the pair gives the count from before the call: with
// two holders it goes to 3 and back to 2. The caller must hold or know of at least one reference,
// otherwise the Release here would be the last one.
std::uint32_t RefCount(ORXBaseUnknown* p) {
  p->AddRef();
  return p->Release();
}

class ORXCamMenuTest : public ORXHostTest {
protected:
  void SetUp() override {
    ORXHostTest::SetUp();
    ORXCameraState a, b;
    a.name = "A";
    b.name = "B";
    pA = Scene().AddCamera(a);
    pB = Scene().AddCamera(b);
    // A camera of another product: outside the UI-active context.
    _spOther = ORXMake<ORXHostContainer>("ORXCameraContainer", "Other cameras");
    ORXCameraState c;
    c.name = "Elsewhere";
    _spElsewhere = ORXMake<ORXHostCamera>(c);
    _spOther->AddMember(_spElsewhere.get());
    pElsewhere = _spElsewhere.get();
  }
  // The container and camera that the fixture holds itself are let go before the base fixture
  // ends.
  void TearDown() override {
    _spOther->DeleteAll();
    _spOther.reset();
    _spElsewhere.reset();
    ORXHostTest::TearDown();
  }

  // Back to one unlocked camera A selected in the UI-active document, nothing active, in the
  // default workbench.
  void Neutral() {
    // Comes first, because the lines below build the neutral state on top of what the reset
    // leaves.
    ORXHostSession::Get().Reset();
    ORXHostSession::Get().MakeUIActive(&Scene().Cameras());
    // Only A is put back, since every menu in this file is asked of A. The lock that one row sets
    // on B stays on.
    ORXCameraState& state = pA->State();
    state.locked = 0;
    state.readOnly = false;
    // Undoes the Withhold of the row without services. ORXICamFeatCamera is not answered again
    // here, so the test that withholds it does that itself.
    pA->Answer(ORXICamServices::IID);
    const auto& members = Scene().Cameras().GetMembers();
    // One row takes A out of the cameras container. A is added only when it is absent, so repeated
    // calls do not add it a second time.
    if (std::none_of(members.begin(), members.end(),
                     [this](const ORXSp<ORXHostObject>& sp) { return sp.get() == pA; }))
      Scene().Cameras().AddMember(pA);
    Scene().Environment().SetActiveCamera(nullptr, 0);
    // One row leaves the viewer without environment, so it is attached again each time.
    Scene().Viewer().SetEnvironment(&Scene().Environment());
    Scene().Select({pA});
    // Last, so that what the recorder holds afterwards comes from the case's own setup and its
    // menu request.
    Recorder().Clear();
  }

  // The camera's menu as the host gets it; the extension keeps it.
  ORXCmdContainer* Menu(ORXHostCamera* pCamera) {
    ORXSp<ORXIContextualMenu> spMenu = Ask<ORXIContextualMenu>(pCamera);
    EXPECT_TRUE(spMenu);
    // Stays null when the extension hands out no menu. That case still answers S_OK, so the result
    // code and the menu are checked separately.
    ORXCmdContainer* pMenu = nullptr;
    if (spMenu) {
      EXPECT_TRUE(Call([&] { EXPECT_EQ(spMenu->GetContextualMenu(pMenu), S_OK); }));
    }
    return pMenu;
  }
  // Adds to the selection instead of replacing it: after Neutral the camera from the other
  // container is the last of two elements, and after an empty Select it is the only one.
  void SelectElsewhere() {
    ORXSp<ORXPathElement> spPath = ORXMake<ORXPathElement>(
        std::vector<ORXBaseUnknown*>{Object(_spOther.get()), Object(pElsewhere)});
    Scene().Editor().GetCSO()->AddElement(Object(spPath.get()));
  }

  ORXHostCamera* pA = nullptr;
  ORXHostCamera* pB = nullptr;
  ORXHostCamera* pElsewhere = nullptr;

private:
  ORXSp<ORXHostContainer> _spOther;
  ORXSp<ORXHostCamera> _spElsewhere;
};

// These strings are compared whole with what Describe writes: two spaces, the entry's type and
// name, then the header's name, its title in quotes, its icon and its resource file in
// parentheses. A header without icon or resource file leaves those parts out, so this line stops
// after the title.
const std::string Host = "  ORXCmdStarter PropertiesStr -> Properties \"Properties\"";
const std::string Separator = "  ORXCmdSeparator Separator_CamAction";
// Activate and Deactivate are the same entry with the same header; only the title and the icon
// tell the two states apart. Lock and Unlock work the same way.
const std::string Activate = "  ORXCmdStarter ORXCamSwitchActiveModeCmdStr -> "
                             "ORXCamToggleActiveModeCmd \"Look Through\" I_CameraActive_22x22";
const std::string Deactivate = "  ORXCmdStarter ORXCamSwitchActiveModeCmdStr -> "
                               "ORXCamToggleActiveModeCmd \"Stop Looking Through\" I_Camera_22x22";
const std::string Lock = "  ORXCmdStarter ORXCamSwitchLockedCmdStr -> ORXCamToggleLockedCmd "
                         "\"Lock\" I_CameraLock_22x22";
const std::string Unlock = "  ORXCmdStarter ORXCamSwitchLockedCmdStr -> ORXCamToggleLockedCmd "
                           "\"Unlock\" I_CameraUnlock_22x22";
const std::string FromView =
    "  ORXCmdStarter ORXRscCameraAutoUpdateCmdStr -> ORXNavigation4DUpdateCameraFromView "
    "\"Update From View\" I_RscLightFromView (ORXCamCheckCmdHeader)";
const std::string Focal =
    "  ORXCmdStarter ORXRscCameraFocalCmdStr -> ViewAngle \"Focal Length\" I_RscCamFocal";
// Takes the place of Focal as the last entry in KestrelWorkbench and ORXVMTWorkbench.
const std::string Manipulator = "  ORXCmdStarter ORXRscCameraVoodooCmdStr -> VoodooManipulator2 "
                                "\"Manipulator\"";
const std::string Initial = "ORXCmdContainer ContextualMenu";
// Another container name than Initial and no children: in these cases even the host's Properties
// entry is gone.
const std::vector<std::string> EmptyMenu{"ORXCmdContainer EditorMenu"};

// One row of the table: setup makes just the difference from the neutral state, and expected is
// the whole menu, container line first.
struct MenuCase {
  const char* name;
  std::function<void()> setup;
  std::vector<std::string> expected;
};

TEST_F(ORXCamMenuTest, EntriesFollowStateSelectionContextAndWorkbench) {
  // The rows below expect the active mode and lock entries. Under the opposite condition, which
  // NoActiveCameraSetOffersNeitherActiveModeNorLock asks for, both are absent and the rows would
  // not match.
  ORX_REQUIRE_NO_ACTIVE_CAMERA_UNSET();
  ORXHostSession& session = ORXHostSession::Get();
  const MenuCase cases[] = {
      {"one camera selected", [] {}, {Initial, Host, Separator, Activate, Lock, FromView, Focal}},
      {"the active camera, locked",
       [this] {
         // Changes both two-state entries at once: the lock turns Lock into Unlock, and being the
         // active camera turns Activate into Deactivate.
         pA->State().locked = 1;
         Scene().Environment().SetActiveCamera(pA, 0);
       },
       {Initial, Host, Separator, Deactivate, Unlock, FromView, Focal}},
      {"two objects selected: this camera's lock, no active mode",
       [this] {
         // B is locked and A is not, yet Lock is expected. The entry follows the camera that was
         // asked for its menu, not the other selected one.
         pB->State().locked = 1;
         Scene().Select({pA, pB});
       },
       {Initial, Host, Separator, Lock, FromView, Focal}},
      {"two objects selected, the last outside the context",
       [this] { SelectElsewhere(); },
       {Initial, Host, Separator, Lock, Focal}},
      {"outside the UI-active context",
       [this] {
         // Emptied first, so that the outside camera is the only element. The menu is the same as
         // in the row before, where it was merely the last of two.
         Scene().Select({});
         SelectElsewhere();
       },
       {Initial, Host, Separator, Lock, Focal}},
      {"read-only camera",
       [this] { pA->State().readOnly = true; },
       {Initial, Host, Separator, Activate, Lock, Focal}},
      {"camera without services",
       [this] { pA->Withhold(ORXICamServices::IID); },
       {Initial, Host, Separator, Activate, Lock, Focal}},
      {"a viewer without environment",
       [this] { Scene().Viewer().SetEnvironment(nullptr); },
       {Initial, Host, Separator, Lock, FromView, Focal}},
      {"KestrelWorkbench",
       [&] { session.SetWorkbench("KestrelWorkbench"); },
       {Initial, Host, Separator, Activate, Lock, FromView, Manipulator}},
      {"ORXVMTWorkbench",
       [&] { session.SetWorkbench("ORXVMTWorkbench"); },
       {Initial, Host, Separator, Activate, Lock, FromView, Manipulator}},
      {"no frame context",
       [&] { session.RemoveContext(); },
       {Initial, Host, Separator, Activate, Lock, FromView, Focal}},
      {"HeronWorkbench, the camera in the active rendering container",
       [&] { session.SetWorkbench("HeronWorkbench"); }, EmptyMenu},
      {"OspreyWorkbench without UI-active product",
       [&] {
         // With no UI-active product, or one without product object as in the next row, the menu
         // is empty. Once the product object exists, a missing rendering representation or cameras
         // container gives a short menu instead, without active mode and update from view.
         session.SetWorkbench("OspreyWorkbench");
         session.SetUIActiveProduct(nullptr);
       },
       EmptyMenu},
      {"HeronWorkbench, a UI-active product without product object",
       [&] {
         session.SetWorkbench("HeronWorkbench");
         session.GetUIActiveProduct()->SetProductObject(nullptr);
       },
       EmptyMenu},
      {"HeronWorkbench, a product without rendering representation",
       [&] {
         session.SetWorkbench("HeronWorkbench");
         session.GetUIActiveProduct()->GetProductObject()->SetActiveTechnoRep("Rendering", nullptr);
       },
       {Initial, Host, Separator, Lock, Focal}},
      {"HeronWorkbench, a rendering representation without cameras container",
       [&] {
         session.SetWorkbench("HeronWorkbench");
         session.GetUIActiveProduct()
             ->GetProductObject()
             ->GetActiveTechnoRep("Rendering")
             ->SetContainer("ORXCameraContainer", nullptr);
       },
       {Initial, Host, Separator, Lock, Focal}},
      {"HeronWorkbench, the camera in another container",
       [&] {
         session.SetWorkbench("HeronWorkbench");
         // With the container in place but A not in it, the full menu comes back, whereas the same
         // workbench gives an empty one while A is a member. Neutral adds A again before the next
         // row.
         Scene().Cameras().RemoveMember(pA);
       },
       {Initial, Host, Separator, Activate, Lock, FromView, Focal}},
      {"VMT camera outside ORXVMTWorkbench", [&] { session.SetCurrentCameraVMT(true); }, EmptyMenu},
      {"VMT camera in ORXVMTWorkbench",
       [&] {
         // The flag alone empties the menu, as the row above shows. Together with this workbench
         // it gives the same entries as an ordinary camera there.
         session.SetCurrentCameraVMT(true);
         session.SetWorkbench("ORXVMTWorkbench");
       },
       {Initial, Host, Separator, Activate, Lock, FromView, Manipulator}},
      {"no initial contextual menu",
       [&] { session.SetGivesInitialContextualMenu(false); },
       {"(no menu)"}},
      {"no header for the lock command",
       [&] { session.RemoveHeader("ORXCamToggleLockedCmd"); },
       {Initial, Host, Separator, Activate,
        "  ORXCmdStarter ORXCamSwitchLockedCmdStr -> ORXCamToggleLockedCmd (no header)", FromView,
        Focal}},
  };
  for (const MenuCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Before every setup, so a row starts from the neutral state and not from the row above it.
    Neutral();
    c.setup();
    EXPECT_EQ(Describe(Menu(pA)), c.expected);
    // None of these situations counts as a broken host contract, not even the missing menu or the
    // missing header.
    EXPECT_TRUE(Recorder().fatals.empty());
  }
}

TEST_F(ORXCamMenuTest, NoActiveCameraSetOffersNeitherActiveModeNorLock) {
  ORX_REQUIRE_NO_ACTIVE_CAMERA_SET();
  // Two workbenches, because the last entry depends on them: the first ends with Focal,
  // KestrelWorkbench with Manipulator, and the initial letter picks which one is expected.
  for (const char* workbench : {"ORXRenderWorkbench", "KestrelWorkbench"}) {
    SCOPED_TRACE(workbench);
    Neutral();
    ORXHostSession::Get().SetWorkbench(workbench);
    EXPECT_EQ(Describe(Menu(pA)),
              (std::vector<std::string>{Initial, Host, Separator, FromView,
                                        workbench[0] == 'K' ? Manipulator : Focal}));
  }
}

TEST_F(ORXCamMenuTest, BrokenHostContractsAreReportedAndTheMenuStopsAfterTheSeparator) {
  // A contract the host breaks, and the one fatal it must leave: the expression, the file and the
  // number are all compared.
  struct Case {
    const char* name;
    std::function<void()> setup;
    ORXRecordedFatal expected;
  };
  const char* file = "ORXCamera/ORXCamView.m/src/ORXCamContextualMenu";
  const Case cases[] = {
      {"no current editor",
       [] { ORXHostFrame::Get().SetCurrentEditor(nullptr); },
       {"pEditor", file, 110}},
      {"an editor without selection",
       [this] { Scene().Editor().SetCSO(nullptr); },
       {"pCSO", file, 113}},
      {"an empty selection", [this] { Scene().Select({}); }, {"pCSOPath", file, 118}},
      {"a last element that is no path",
       [this] { Scene().Editor().GetCSO()->AddElement(Object(pB)); },
       {"pCSOPath", file, 118}},
      {"a camera that is no camera feature",
       [this] { pA->Withhold(ORXICamFeatCamera::IID); },
       {"spCamera", file, 122}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Rows take away the editor, its selection or the camera feature, none of which Neutral
    // restores. They are put back before it, as it goes on to select A.
    ORXHostFrame::Get().SetCurrentEditor(&Scene().Editor());
    if (!Scene().Editor().GetCSO()) Scene().Editor().SetCSO(ORXMake<ORXCSO>().get());
    pA->Answer(ORXICamFeatCamera::IID);
    Neutral();
    c.setup();
    EXPECT_EQ(Describe(Menu(pA)), (std::vector<std::string>{Initial, Host, Separator}));
    // Exactly one fatal is expected, so the request must stop at the first broken contract and not
    // report later ones that follow from it.
    EXPECT_EQ(Recorder().fatals, std::vector<ORXRecordedFatal>{c.expected});
  }
  // The last row withholds the feature and no further turn of the loop gives it back.
  pA->Answer(ORXICamFeatCamera::IID);
}

TEST_F(ORXCamMenuTest, TitlesAreBuiltOnceFromTheCatalogues) {
  ORX_REQUIRE_NO_ACTIVE_CAMERA_UNSET();
  Neutral();
  Menu(pA);
  // Whatever request came first in this process built them; none builds them again.
  Neutral();
  // Locked and active, A now needs the other title of both two-state entries, so a title built
  // only on first use would show up as a catalogue call.
  pA->State().locked = 1;
  Scene().Environment().SetActiveCamera(pA, 0);
  ORXHostSession::Get().SetMessage("ORXCamToggleLockedCmd", "Unlock", "Release");
  EXPECT_NE(Describe(Menu(pA)).size(), 0u);
  // The second Neutral cleared the recorder, so only the second request is searched.
  EXPECT_TRUE(std::none_of(
      Recorder().serviceCalls.begin(), Recorder().serviceCalls.end(),
      [](const std::string& call) { return call.starts_with("ORXMsgCatalog::BuildMessage"); }));
  ORXCommandHeader* pLock = ORXCommandHeader::GetHeaderFromList("ORXCamToggleLockedCmd", 0);
  ASSERT_NE(pLock, nullptr);
  // The catalogue said "Release" by the time of the second request, so "Unlock" can only come from
  // titles built earlier.
  EXPECT_EQ(pLock->GetTitle(), ORXUnicodeString("Unlock"));
}

TEST_F(ORXCamMenuTest, EachRequestReleasesTheMenuOfTheOneBefore) {
  Neutral();
  ORXSp<ORXIContextualMenu> spExtension = Ask<ORXIContextualMenu>(pA);
  ASSERT_TRUE(spExtension);
  ORXCmdContainer* pFirst = nullptr;
  ASSERT_TRUE(Call([&] { spExtension->GetContextualMenu(pFirst); }));
  ASSERT_NE(pFirst, nullptr);
  // Our own reference keeps the first menu alive through the second request. Without it the count
  // could not be read afterwards, and the new menu might be given the same address, which would
  // defeat the comparison of the pointers.
  ORXSp<ORXCmdContainer> spFirst(pFirst);
  EXPECT_EQ(RefCount(pFirst), 2u); // the extension's and ours
  ORXCmdContainer* pSecond = nullptr;
  ASSERT_TRUE(Call([&] { spExtension->GetContextualMenu(pSecond); }));
  EXPECT_NE(pSecond, pFirst);
  EXPECT_EQ(RefCount(pFirst), 1u); // ours only
  // The same extension answers the next request: it is kept by the camera.
  EXPECT_EQ(Ask<ORXIContextualMenu>(pA).get(), spExtension.get());
}

TEST_F(ORXCamMenuTest, SubMenuIsOneCommandStarterMadeAgainAtEachRequest) {
  ORXSp<ORXIContextualSubMenu> spSubMenu = Ask<ORXIContextualSubMenu>(pA);
  ASSERT_TRUE(spSubMenu);
  ORXCmdAccess* pFirst = nullptr;
  ASSERT_TRUE(Call([&] { pFirst = spSubMenu->GetContextualSubMenu(); }));
  ASSERT_NE(pFirst, nullptr);
  EXPECT_STREQ(pFirst->IsA(), "ORXCmdStarter");
  EXPECT_EQ(pFirst->GetName(), "ORXNavigation4DCameraRep");
  EXPECT_EQ(pFirst->GetPersistence(), 2);
  // Nothing is chained behind the starter, so the sub-menu has this one entry.
  EXPECT_EQ(pFirst->GetNext(), nullptr);
  // Held for the same reason as the first menu in the test above: the next request lets the
  // extension's reference go.
  ORXSp<ORXCmdAccess> spFirst(pFirst);
  ORXCmdAccess* pSecond = nullptr;
  ASSERT_TRUE(Call([&] { pSecond = spSubMenu->GetContextualSubMenu(); }));
  ASSERT_NE(pSecond, nullptr);
  EXPECT_NE(pSecond, pFirst);
  EXPECT_EQ(RefCount(pFirst), 1u); // the first chain was let go
}

} // namespace
