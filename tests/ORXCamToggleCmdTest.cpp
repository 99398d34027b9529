// The toggle commands as the host's menus start them: made by name from the dictionary, they act
// on the current selection at once and give themselves up after the request.
#include "ORXHostTest.h"

#include "ORXFrame/ORXCommand.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

namespace {

// Runs the two toggle commands against a scene with three cameras and checks which camera is
// active, which are locked, and that the command gave itself up. Run makes a command by name
// inside one host request; the command does its work within that request, and the recorder lists
// it among the delayed destructions. Tables of cases share the fixture's scene, so each row first
// puts back what an earlier one may have taken away. The export test at the end needs no scene and
// looks at the built library itself.
class ORXCamToggleCmdTest : public ORXHostTest {
protected:
  void SetUp() override {
    ORXHostTest::SetUp();
    ORXCameraState a, b, c;
    // The names must differ and not be empty, because ActiveName tells the cameras apart by name
    // and uses "" for none.
    a.name = "A";
    b.name = "B";
    c.name = "C";
    pA = Scene().AddCamera(a);
    pB = Scene().AddCamera(b);
    pC = Scene().AddCamera(c);
  }

  // Runs the command as a menu does; false when the request was aborted.
  bool Run(const char* name) {
    // The pointer leaves through pCommand because Call's own result tells whether the request went
    // through. Once Run returns, the command has given itself up, so compare the pointer with null
    // but do not use what it points to.
    return Call([&] { pCommand = ORXDictionary::Get().CreateCommand(name); });
  }
  // The name of the viewer's active camera, "" for none.
  std::string ActiveName() {
    ORXSp<ORXICamFeatCamera> spActive;
    Scene().Environment().GetActiveCamera(spActive);
    return spActive ? spActive->GetName().ConvertToStdString() : "";
  }
  void SetActive(ORXHostCamera* pCamera) { Scene().Environment().SetActiveCamera(pCamera, 0); }
  // Adds the element as it is, without a path around it, which lets a test put a bare camera into
  // the selection.
  void AddToSelection(ORXBaseUnknown* pElement) { Scene().Editor().GetCSO()->AddElement(pElement); }
  ORXSp<ORXPathElement> Path(std::vector<ORXBaseUnknown*> objects) {
    return ORXMake<ORXPathElement>(objects);
  }

  ORXHostCamera* pA = nullptr;
  ORXHostCamera* pB = nullptr;
  ORXHostCamera* pC = nullptr;
  ORXCommand* pCommand = nullptr;
};

// Going through ORXComponent names one way to ORXBaseUnknown, which settles the conversion for a
// type that reaches it by several bases.
template <class T> ORXBaseUnknown* Object(T* p) { return static_cast<ORXComponent*>(p); }

TEST_F(ORXCamToggleCmdTest, ActiveModeMakesTheOneSelectedCameraActiveOrReleasesIt) {
  struct Case {
    const char* name;
    std::function<void()> setup;
    std::string expectedActive;
  };
  const Case cases[] = {
      {"one camera, none active: it becomes active", [this] { Scene().Select({pA}); }, "A"},
      {"one camera, another active: it replaces it",
       [this] {
         SetActive(pB);
         Scene().Select({pA});
       },
       "A"},
      {"the active camera: the viewer has none any more",
       [this] {
         SetActive(pA);
         Scene().Select({pA});
       },
       ""},
      {"two cameras selected: nothing changes",
       [this] {
         // C is active beforehand so that a wrong change shows, whether the command picks A, picks
         // B or releases the camera.
         SetActive(pC);
         Scene().Select({pA, pB});
       },
       "C"},
      {"empty selection", [] {}, ""},
      {"an element that is not a path element", [this] { AddToSelection(Object(pA)); }, ""},
      {"a path without camera",
       [this] { AddToSelection(Object(Path({Object(&Scene().Cameras())}).get())); }, ""},
      {"a viewer without environment",
       [this] {
         // The selection is valid and made first, so the missing environment is the one reason
         // left for nothing to happen. The rows without window and editor work the same way.
         Scene().Select({pA});
         Scene().Viewer().SetEnvironment(nullptr);
       },
       ""},
      {"no current window",
       [this] {
         Scene().Select({pA});
         Scene().Layout().SetCurrentWindow(nullptr);
       },
       ""},
      {"no current editor",
       [this] {
         Scene().Select({pA});
         ORXHostFrame::Get().SetCurrentEditor(nullptr);
       },
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Puts back the editor, environment and window that a row may have removed, and empties the
    // selection. The recorder is cleared before the row's setup runs, so the list checked below
    // belongs to this row.
    SetActive(nullptr);
    Scene().Editor().GetCSO()->Empty();
    ORXHostFrame::Get().SetCurrentEditor(&Scene().Editor());
    Scene().Viewer().SetEnvironment(&Scene().Environment());
    Scene().Layout().SetCurrentWindow(&Scene().Window());
    Recorder().Clear();
    c.setup();

    // A missing window, editor or environment must not abort the request: the command is still
    // made, does nothing and is given up once.
    ASSERT_TRUE(Run("ORXCamToggleActiveModeCmd"));
    EXPECT_NE(pCommand, nullptr);
    // The environment is read back even when the viewer lost it.
    EXPECT_EQ(ActiveName(), c.expectedActive);
    EXPECT_EQ(Recorder().delayedDestructions,
              std::vector<std::string>{"ORXCamToggleActiveModeCmd"});
  }
}

// The reference host's viewer looks through its active camera: it takes the camera's view when
// the camera becomes active, the next one's when another replaces it, and the view it had before
// the first when none is active any more.
TEST_F(ORXCamToggleCmdTest, TheViewerLooksThroughTheActiveCamera) {
  pA->SetOrigin(ORXMathPoint(-3000, -1000, 200));
  pB->SetOrigin(ORXMathPoint(2000, -4000, 900));
  ORX3DViewpoint& viewpoint = Scene().Viewer().GetMain3DViewpoint();
  viewpoint.SetOrigin(ORXMathPointf(10, -7000, 500));
  viewpoint.SetAngle(25);
  auto eye = [&] { return ORXMathPoint(viewpoint.GetOrigin()); };
  // The rows build on each other. A becomes active, B replaces it, and toggling B again releases
  // it; the viewer must then return to (10, -7000, 500), the view from before A, and not to A's.
  for (const auto& [camera, expected] :
       {std::pair{pA, pA->GetOrigin()}, std::pair{pB, pB->GetOrigin()},
        std::pair{pB, ORXMathPoint(10, -7000, 500)}}) {
    Scene().Select({camera});
    ASSERT_TRUE(Run("ORXCamToggleActiveModeCmd"));
    // The viewpoint gives its origin as an ORXMathPointf, so the eye is compared by distance with
    // a small tolerance.
    EXPECT_LT(eye().DistanceTo(expected), 1e-3) << ActiveName();
  }
  EXPECT_EQ(ActiveName(), "");
  // The angle set at the start must be back as well, not just the eye point.
  EXPECT_EQ(viewpoint.GetAngle(), 25);
}

TEST_F(ORXCamToggleCmdTest, LockFlipsEachSelectedCameraUpToTheFirstElementThatIsNoPath) {
  struct Case {
    const char* name;
    int lockedBefore[3];
    std::function<void()> select;
    int lockedAfter[3];
  };
  // The arrays stand for A, B and C in that order. Each camera flips by itself: with A locked and
  // B not, the result is A unlocked and B locked, not one common state.
  const Case cases[] = {
      {"one unlocked camera", {0, 0, 0}, [this] { Scene().Select({pA}); }, {1, 0, 0}},
      {"a locked and an unlocked camera",
       {1, 0, 0},
       [this] {
         Scene().Select({pA, pB});
       },
       {0, 1, 0}},
      {"the second element is not a path element",
       {0, 0, 0},
       [this] {
         Scene().Select({pA});
         AddToSelection(Object(pB));
         // The bare B ends the walk, so this valid path to C behind it is not reached and only A
         // flips.
         AddToSelection(Object(Path({Object(&Scene().Cameras()), Object(pC)}).get()));
       },
       {1, 0, 0}},
      {"a path without camera is passed over",
       {0, 0, 0},
       [this] {
         AddToSelection(Object(Path({Object(&Scene().Cameras())}).get()));
         // A path without a camera does not end the walk, so C, which comes after it, still flips.
         AddToSelection(Object(Path({Object(&Scene().Cameras()), Object(pC)}).get()));
       },
       {0, 0, 1}},
      {"no current editor",
       {0, 1, 0},
       [this] {
         Scene().Select({pA, pB});
         ORXHostFrame::Get().SetCurrentEditor(nullptr);
       },
       {0, 1, 0}},
      {"an editor without selection",
       {0, 0, 0},
       [this] { Scene().Editor().SetCSO(nullptr); },
       {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ORXHostCamera* cameras[] = {pA, pB, pC};
    for (int i = 0; i < 3; ++i)
      cameras[i]->State().locked = c.lockedBefore[i];
    ORXHostFrame::Get().SetCurrentEditor(&Scene().Editor());
    // One row removes the editor's selection set. A new one is put in before Empty is called on
    // it, so a row may follow that one.
    if (!Scene().Editor().GetCSO()) Scene().Editor().SetCSO(ORXMake<ORXCSO>().get());
    Scene().Editor().GetCSO()->Empty();
    Recorder().Clear();
    c.select();

    ASSERT_TRUE(Run("ORXCamToggleLockedCmd"));
    EXPECT_NE(pCommand, nullptr);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(cameras[i]->State().locked, c.lockedAfter[i]) << "camera " << i;
    EXPECT_EQ(Recorder().delayedDestructions, std::vector<std::string>{"ORXCamToggleLockedCmd"});
  }
}

TEST_F(ORXCamToggleCmdTest, CommandsAreMadeByNameAsPlainCommandsOfModeOne) {
  for (const char* name : {"ORXCamToggleActiveModeCmd", "ORXCamToggleLockedCmd"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(ORXDictionary::Get().HasCommand(name));
    Recorder().Clear();
    // The command's members are read inside the request, while it still exists. A failed ASSERT in
    // here leaves only the lambda; the test is marked as failed but goes on after the call.
    ASSERT_TRUE(Call([&] {
      ORXCommand* p = ORXDictionary::Get().CreateCommand(name);
      ASSERT_NE(p, nullptr);
      EXPECT_EQ(p->GetName(), name);
      EXPECT_EQ(p->GetMode(), 1);
      EXPECT_STREQ(p->IsA(), name);
      EXPECT_TRUE(p->IsAKindOf("ORXCommand"));
      const ORXMetaClass* pMeta = p->GetMetaObject();
      ASSERT_NE(pMeta, nullptr);
      EXPECT_EQ(pMeta->kind, 1);
      EXPECT_EQ(pMeta->lateType, "ORXNull");
      EXPECT_EQ(pMeta->framework, "ORXCamera");
      ASSERT_NE(pMeta->base, nullptr);
      EXPECT_EQ(pMeta->base->className, "ORXCommand");
    }));
    // Nothing selected: nothing toggled, and still given up.
    EXPECT_EQ(Recorder().delayedDestructions, std::vector<std::string>{name});
  }
}

// The two command classes are exported with their class members; CreateItself makes nothing.
TEST(ORXCamToggleCmdExports, ClassMembersAreExportedAndCreateItselfGivesNull) {
  // RTLD_NOW resolves the library's symbols at load, so an unresolved function shows up here with
  // its message. RTLD_LOCAL keeps its symbols out of the global lookup, hence the handle passed to
  // dlsym.
  void* pLibrary = dlopen(ORX_CAMVIEW_PATH, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(pLibrary, nullptr) << dlerror();
  struct Export {
    const char* mangled;
    const char* className;
  };
  // Static members: CreateItself() and ClassName().
  const Export creators[] = {
      {"_ZN25ORXCamToggleActiveModeCmd12CreateItselfEv", "ORXCamToggleActiveModeCmd"},
      {"_ZN21ORXCamToggleLockedCmd12CreateItselfEv", "ORXCamToggleLockedCmd"},
  };
  for (const Export& e : creators) {
    SCOPED_TRACE(e.className);
    // The mangled name of a plain member function does not carry its return type, so the cast has
    // to state it correctly; nothing checks it.
    auto createItself = reinterpret_cast<ORXBaseUnknown* (*)()>(dlsym(pLibrary, e.mangled));
    ASSERT_NE(createItself, nullptr);
    EXPECT_EQ(createItself(), nullptr);
    // Each name is preceded by its length: the 25 letters of ORXCamToggleActiveModeCmd give
    // _ZN25ORXCamToggleActiveModeCmd9ClassNameEv.
    const std::string className = std::string("_ZN") + std::to_string(std::strlen(e.className)) +
                                  e.className + "9ClassNameEv";
    auto classNameFn = reinterpret_cast<const char* (*)()>(dlsym(pLibrary, className.c_str()));
    ASSERT_NE(classNameFn, nullptr);
    EXPECT_STREQ(classNameFn(), e.className);
  }
  dlclose(pLibrary);

  // The other members, read from the library's dynamic symbols.
  std::string symbols;
  // Imported symbols are left out, so a match means that the library defines the member itself; -C
  // gives the readable names searched for below.
  const std::string command = std::string("nm -D --defined-only -C ") + ORX_CAMVIEW_PATH;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char line[512];
    // A line longer than the buffer comes in pieces, which are joined again here.
    while (fgets(line, sizeof line, pipe))
      symbols += line;
    pclose(pipe);
  }
  // If nm could not be run, this gives one failure instead of fourteen about missing members.
  ASSERT_FALSE(symbols.empty());
  for (const char* className : {"ORXCamToggleActiveModeCmd", "ORXCamToggleLockedCmd"})
    for (const char* member : {"::ClassId()", "::ClassName()", "::IsA() const", "::IsAKindOf(",
                               "::MetaObject()", "::GetMetaObject() const", "::CreateItself()"}) {
      // The leading space is the one nm prints before a name, so the class name has to start there
      // and cannot match as the tail of a longer one.
      const std::string expected = std::string(" ") + className + member;
      EXPECT_NE(symbols.find(expected), std::string::npos) << expected;
    }
}

} // namespace
