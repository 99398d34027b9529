// The reference host's command tree and notifications, its manipulator and its compass.
#include "ORXHostTest.h"

#include "ORXFrame/ORXFrame.h"
#include "ORXHost/ORXFrame/ORXHostCommands.h"
#include "ORXHost/ORXManipulation/ORXHostCompass.h"
#include "ORXHost/ORXManipulation/ORXHostManipulation.h"
#include "ORXHost/ORXUndo/ORXHostUndo.h"

#include <string>
#include <vector>

namespace {

using ORXHostManipulationTest = ORXHostTest;

// Only the root and the listener are held by smart pointers. The other commands are made with a
// bare new and belong to their father, so the test never releases them itself.
TEST_F(ORXHostManipulationTest, FatherHoldsItsChildrenAndASenderEndsItsRegistrations) {
  // Attach takes over the reference that new came with. One reference more would keep the root
  // alive after the reset at the end, and the last live count would not be met.
  ORXSp<ORXCommand> spRoot = ORXSp<ORXCommand>::Attach(new ORXCommand(nullptr, "root"));
  auto* pChild = new ORXCommand(spRoot.get(), "child");
  auto* pGrandChild = new ORXCommand(pChild, "grandchild");
  new ORXCommand(spRoot.get(), "kept");
  EXPECT_EQ(spRoot->FindChild("child"), pChild);
  EXPECT_EQ(pGrandChild->GetFather(), pChild);

  ORXSp<ORXCommand> spListener = ORXSp<ORXCommand>::Attach(new ORXCommand());
  std::vector<void*> heard;
  // The last argument is the client data: it is handed back to the callback and is also part of
  // what identifies the registration on removal.
  spListener->AddAnalyseNotificationCB(
      pGrandChild, ORXManipulator::GetORXActivate(),
      [&](ORXCommand* pSender, ORXNotification*, void* pData) {
        EXPECT_EQ(pSender, pGrandChild);
        heard.push_back(pData);
      },
      &heard);
  pGrandChild->SendNotification(ORXManipulator::GetORXActivate());
  pGrandChild->SendNotification(ORXManipulator::GetORXContext());
  EXPECT_EQ(heard, std::vector<void*>{&heard}) << "only the kind registered for";
  EXPECT_EQ(ORXHostCommands::CountSenderRegistrations(pGrandChild), 1u);
  // Null is not the &heard given at registration, so nothing is removed. The registration stays
  // for the sender's own end to clear further down.
  spListener->RemoveAnalyseNotificationCB(pGrandChild, ORXManipulator::GetORXActivate(), nullptr);
  EXPECT_EQ(ORXHostCommands::GetUnmatchedRemovals(), 1) << "other client data";

  // Handed to the host, the child leaves its father and takes its own child along.
  const long live = ORXLiveComponentCount();
  // The child leaves the tree at once but is destroyed only when the frame processes its delayed
  // destructions. After that both pChild and pGrandChild dangle, which is why the last checks ask
  // only the listener and the root.
  pChild->RequestDelayedDestruction();
  EXPECT_EQ(spRoot->FindChild("child"), nullptr);
  ORXHostFrame::Get().ProcessDelayedDestructions();
  EXPECT_EQ(ORXLiveComponentCount(), live - 2);
  EXPECT_EQ(ORXHostCommands::CountListenerRegistrations(spListener.get()), 0u);
  spRoot.reset();
  EXPECT_EQ(ORXLiveComponentCount(), live - 4) << "the root and the child it still held";
}

// Listens on a handle to what its children's drag sends, and adds up the steps.
struct DragListener {
  ORXSp<ORXCommand> spCommand = ORXSp<ORXCommand>::Attach(new ORXCommand());
  std::vector<std::string> heard;
  ORXMathTransformation total;

  // The callbacks capture this, so the listener has to stay where it is for as long as the handle
  // may send.
  void Listen(ORXCommand* pHandle) {
    for (ORXNotification* pNotification :
         {ORXManipulator::GetORXPreactivate(), ORXManipulator::GetORXBeginManipulate(),
          ORXManipulator::GetORXManipulate(), ORXManipulator::GetORXEndManipulate()})
      spCommand->AddAnalyseNotificationCB(
          pHandle, pNotification,
          [this](ORXCommand* pSender, ORXNotification* pSent, void*) {
            heard.emplace_back(pSent->IsA());
            // The step has to be fetched inside the callback, since the sender no longer answers
            // once the notification is over. The returned object is the caller's, and Attach sees
            // to its release.
            ORXSp<ORXNotification> spStep = ORXSp<ORXNotification>::Attach(
                pSender->SendCommandSpecificObject("ORXTransformationNotification", pSent));
            // A notification without a step gives null here and leaves the total alone. Later
            // steps are multiplied on the left, so the total applies them in the order they were
            // sent.
            if (auto* pStep = dynamic_cast<ORXTransformationNotification*>(spStep.get()))
              total = pStep->GetTransformation() * total;
          },
          nullptr);
  }
};

// The main viewer looks along Y from (0, -1000, 0) with a half angle of 30 degrees, 600 pixels
// high: 100 pixels at depth 1000 are 1000 tan 30 / 3 model units.
constexpr double kHundredPixels = 192.45009;
// The ray 80 pixels right of the centre meets the Z axis nearest at 1 / (1 + a²) of its height.
constexpr double kEightyPixelsSlope = 0.8 * kHundredPixels / 1000;

struct DragCase {
  const char* name;
  int style;
  std::vector<ORXMathPoint2Df> path;
  // A model point put through the summed transformation. For a rotation it must lie off the
  // centre, which would not move at all.
  ORXMathPoint probe;
  ORXMathPoint expected;
};

TEST_F(ORXHostManipulationTest, DragStepsAddUpToThePointerMoveSeenByTheFather) {
  // From the centre (400, 300), 100 pixels right and 50 up give 192.45 in x and 96.225 in z. On
  // the axis, the ray (a, 1, h) comes nearest to Z at depth 1000 / (1 + a²); with a = 0.15396 the
  // height 192.45 shrinks to about 187.994. The rotation path runs from right of the centre over
  // 45 degrees to straight above it, a quarter turn that takes the probe from X to Z.
  const DragCase cases[] = {
      {"in the screen plane",
       ORX3DVisuHandle::PLANE_TRANSLATION,
       {{400, 300}, {450, 300}, {500, 250}},
       {0, 0, 0},
       {kHundredPixels, 0, kHundredPixels / 2}},
      {"along the axis, off the axis",
       ORX3DVisuHandle::AXIS_TRANSLATION,
       {{400, 300}, {480, 200}},
       {0, 0, 0},
       {0, 0, kHundredPixels / (1 + kEightyPixelsSlope * kEightyPixelsSlope)}},
      {"about the point",
       ORX3DVisuHandle::POINT_ROTATION,
       {{500, 300}, {470, 230}, {400, 200}},
       {kHundredPixels, 0, 0},
       {0, 0, kHundredPixels}},
  };
  for (const DragCase& c : cases) {
    SCOPED_TRACE(c.name);
    ORXSp<ORX3DVisuHandle> spFather = ORXSp<ORX3DVisuHandle>::Attach(
        new ORX3DVisuHandle(nullptr, "point", 1, 1, 0, nullptr, 0, nullptr));
    spFather->SetPosition({{0, 0, 0}, ORXMathI, ORXMathJ, ORXMathK});
    auto* pSub =
        new ORX3DVisuHandle(spFather.get(), "sub", 2, c.style, nullptr, 0, nullptr, nullptr);
    // Plane, direction and point are set for every case, and the style decides which one counts.
    // The plane faces the viewer at depth 1000, where the pixel scale above holds.
    pSub->SetTranslationPlane(ORXMathPlane(ORXMathO, ORXMathJ));
    pSub->SetTranslationDirection(ORXMathK);
    pSub->SetRotationPoint(ORXMathO);
    DragListener listener;
    // Listening on the father rather than on the dragged handle proves that the child's
    // notifications reach it.
    listener.Listen(spFather.get());

    EXPECT_TRUE(ORXHostManipulation::Drag(pSub, Scene().Viewer(), c.path));
    std::vector<std::string> expected = {"ORXPreactivate", "ORXBeginManipulate"};
    // The first point only starts the drag, so a path of three points gives two steps and a path
    // of two gives one.
    expected.insert(expected.end(), c.path.size() - 1, "ORXManipulate");
    expected.emplace_back("ORXEndManipulate");
    EXPECT_EQ(listener.heard, expected);
    const ORXMathPoint moved = listener.total * c.probe;
    EXPECT_NEAR(moved.x, c.expected.x, 1e-3);
    EXPECT_NEAR(moved.y, c.expected.y, 1e-3);
    EXPECT_NEAR(moved.z, c.expected.z, 1e-3);
    EXPECT_EQ(pSub->SendCommandSpecificObject("ORXTransformationNotification",
                                              ORXManipulator::GetORXManipulate()),
              nullptr)
        << "the step ends with the notification";
  }
}

TEST_F(ORXHostManipulationTest, RayParallelToThePlaneMovesNothing) {
  ORXSp<ORX3DVisuHandle> spHandle = ORXSp<ORX3DVisuHandle>::Attach(new ORX3DVisuHandle(
      nullptr, "sub", 2, ORX3DVisuHandle::PLANE_TRANSLATION, nullptr, 0, nullptr, nullptr));
  // The plane's normal is X, and both pixels lie in the centre column, so their rays run within
  // the plane and meet it at no single point.
  spHandle->SetTranslationPlane(ORXMathPlane(ORXMathO, ORXMathI));
  EXPECT_TRUE(
      ORXHostManipulation::Step(*spHandle, Scene().Viewer(), {400, 300}, {400, 200}).IsIdentity());
}

// An object the compass moves and settles on, writing down what it is asked.
class ORXHostTestMoved
    : public ORXImplements<ORXHostTestMoved, ORXComponent, ORXISelectMove3D, ORXI3DCompassSnap> {
public:
  static constexpr ORXClassInfo Info{"ORXHostTestMoved", 1, "ORXNull", "ORXSystem"};
  using MetaBase = ORXComponent;

  class Handle : public ORXImplements<Handle, ORXComponent, ORXI3DCustomHandle> {
  public:
    static constexpr ORXClassInfo Info{"ORXHostTestMovedHandle", 1, "ORXNull", "ORXSystem"};
    using MetaBase = ORXComponent;
    // The handle writes into the log of the moved object, which puts the calls on both into one
    // sequence. That object must therefore outlive the handle.
    explicit Handle(std::vector<std::string>& log) : _log(log) {}
    HRESULT BeginMove(const ORXMathTransformation& t) override { return Log("BeginMove", t); }
    HRESULT Move(const ORXMathTransformation& t) override { return Log("Move", t); }
    HRESULT EndMove() override { return Log("EndMove"); }

  private:
    // Only the x of the translation is written, with the six decimals of std::to_string, as in
    // "Move 2.000000". EndMove passes no transformation and so logs 0.000000.
    HRESULT Log(const std::string& call, const ORXMathTransformation& t = {}) {
      _log.push_back(call + " " + std::to_string(t.GetVector().x));
      return S_OK;
    }
    std::vector<std::string>& _log;
  };

  ORXHostTestMoved() = default;
  std::vector<std::string> log;
  int snapAnswer = 0;

  HRESULT PrepareMove(ORXBaseUnknown* pConfiguration) override {
    log.push_back("PrepareMove");
    ORXQuery<ORXI3DMoveConfiguration>(pConfiguration)->SetCompassAxis({});
    ORXSp<Handle> spHandle = ORXMake<Handle>(log);
    // The local pointer ends with this method, so the handle lives on only through the reference
    // the configuration keeps.
    ORXQuery<ORXI3DCustomHandleManager>(pConfiguration)->AddCustomHandle(spHandle.get());
    return S_OK;
  }
  HRESULT ReleaseMove() override { return Log("ReleaseMove"); }
  HRESULT StartMove(const ORXMathTransformation* p) override {
    return Log(p ? "StartMove" : "StartMove null");
  }
  HRESULT ApplyMove(const ORXMathTransformation& t) override {
    return Log("ApplyMove " + std::to_string(t.GetVector().x));
  }
  // Fails without logging, to show that ReleaseMove still follows and that the failure becomes the
  // result of the whole move.
  HRESULT FinishMove() override { return E_FAIL; }
  int SnapCompass(ORXBaseUnknown*, ORXMathAxis* pCompass, void*) override {
    // The axis is shifted whatever the answer, so that the test can tell whether the compass took
    // it over.
    pCompass->SetOrigin(pCompass->GetOrigin() + ORXMathK);
    return snapAnswer;
  }

protected:
  ~ORXHostTestMoved() override = default;

private:
  HRESULT Log(const std::string& call) {
    log.push_back(call);
    return S_OK;
  }
};

TEST_F(ORXHostManipulationTest, CompassMoveRunsTheMoveProtocolAndKeepsTheHandlesUntilItsEnd) {
  ORXSp<ORXHostTestMoved> spMoved = ORXMake<ORXHostTestMoved>();
  ORXSp<ORXHostCompass> spCompass = ORXMake<ORXHostCompass>();
  // Counted after the object and the compass are made. The custom handle made during the move must
  // be gone again by the second count.
  const long live = ORXLiveComponentCount();
  const HRESULT hr = spCompass->Move(static_cast<ORXComponent*>(spMoved.get()),
                                     {ORXMathTransformation::Translation({1, 0, 0}),
                                      ORXMathTransformation::Translation({2, 0, 0})});
  EXPECT_EQ(hr, E_FAIL) << "FinishMove's failure";
  EXPECT_EQ(spMoved->log,
            (std::vector<std::string>{"PrepareMove", "StartMove null", "BeginMove 1.000000",
                                      "ApplyMove 1.000000", "Move 2.000000", "ApplyMove 2.000000",
                                      "EndMove 0.000000", "ReleaseMove"}));
  EXPECT_TRUE(spCompass->GetCustomHandles().empty());
  EXPECT_EQ(ORXLiveComponentCount(), live + 1) << "the undo request is left";
  EXPECT_EQ(ORXHostUndo::Get().Titles(), std::vector<std::string>{"Move with compass"});
}

TEST_F(ORXHostManipulationTest, CompassDroppedOnAPathAsksTheObjectBehindIt) {
  ORXSp<ORXHostTestMoved> spMoved = ORXMake<ORXHostTestMoved>();
  ORXSp<ORXPathElement> spPath = ORXMake<ORXPathElement>(
      std::vector<ORXBaseUnknown*>{static_cast<ORXComponent*>(spMoved.get())});
  ORXSp<ORXHostCompass> spCompass = ORXMake<ORXHostCompass>();
  const ORXMathPoint drop{5, 6, 7};
  // Answer 0 keeps the shifted origin, (5, 6, 8) for the drop at (5, 6, 7). Answer 1 discards it,
  // and the compass stays at the drop point instead of where the first round left it.
  for (int answer : {0, 1}) {
    SCOPED_TRACE(answer);
    spMoved->snapAnswer = answer;
    const ORXHostCompass::SnapResult result =
        spCompass->Snap(static_cast<ORXComponent*>(spPath.get()), drop);
    EXPECT_EQ(result.answer, answer);
    EXPECT_EQ(result.axis.origin, answer == 0 ? drop + ORXMathK : drop);
    EXPECT_EQ(spCompass->GetCompassAxis(), result.axis);
  }
}

} // namespace
