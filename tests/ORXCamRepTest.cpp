// The camera symbol: what the host gets from a camera's BuildRep, its geometry for both
// projections and both symbols, mode 1 placement, the cases that draw nothing, and rebuilding.
#include "ORXCamSymbolTest.h"

#include <cmath>
#include <functional>

namespace {

using ORXCamRepTest = ORXCamSymbolTest;

constexpr double kTolerance = 1e-2; // mm, on coordinates up to a few thousand in single precision

ORXCameraState LookingAlongY() {
  ORXCameraState state;
  state.origin = {0, -1000, 0};
  state.target = {0, 0, 0};
  state.sight = {0, 1, 0};
  state.up = {0, 0, 1};
  state.viewAngle = 30;
  return state;
}

ORXCameraState Tilted(double distance) {
  ORXCameraState state;
  state.origin = {100, 200, 300};
  state.sight = {0.6, 0, 0.8};
  state.up = {-0.8, 0, 0.6};
  state.target = state.origin + state.sight * distance;
  return state;
}

// Moved up from LookingAlongY with the up kept: the up leans towards the sight.
ORXCameraState LeaningUp() {
  ORXCameraState state = LookingAlongY();
  state.origin = {0, -1000, 500};
  state.sight = {0, 0.8944271909999159, -0.4472135954999579};
  return state;
}

// The frame a full symbol should show: a rectangle centred on `centre`, `halfHeight` along `up`
// and `halfWidth` along `right`, its corners from lower right counter-clockwise.
struct ORXExpectedFrame {
  ORXMathPoint eye, centre;
  ORXMathDirection right, up;
  double halfHeight, halfWidth;
  bool rays;
};

void ExpectFullSymbol(ORXRep* pRoot, const ORXExpectedFrame& e) {
  std::optional<ORXFullSymbolParts> parts = ReadFullSymbol(pRoot);
  ASSERT_TRUE(parts);
  EXPECT_EQ(parts->pEye->GetSymbol(), 5);
  EXPECT_TRUE(PointsNear(parts->pEye->GetPoint(), e.eye, kTolerance));
  EXPECT_EQ(parts->rays.size(), e.rays ? 4u : 0u);
  EXPECT_EQ(static_cast<ORX3DBagRep*>(pRoot)->GetUpdateCount(), 1);

  const ORXMathVector uh = e.up * e.halfHeight, rw = e.right * e.halfWidth;
  const ORXMathPoint corner[4] = {e.centre - uh + rw, e.centre + uh + rw, e.centre + uh - rw,
                                  e.centre - uh - rw};
  ORXMathPoint inner[4];
  for (int i = 0; i < 4; ++i)
    inner[i] = e.centre + (corner[i] - e.centre) * 0.8;
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE("corner " + std::to_string(i));
    const int next = (i + 1) % 4, previous = (i + 3) % 4;
    EXPECT_TRUE(PointsNear(parts->frame[i]->GetStart(), corner[i], kTolerance));
    EXPECT_TRUE(PointsNear(parts->frame[i]->GetEnd(), corner[next], kTolerance));
    EXPECT_TRUE(PointsNear(parts->brackets[2 * i]->GetStart(), inner[i], kTolerance));
    EXPECT_TRUE(PointsNear(parts->brackets[2 * i]->GetEnd(),
                           inner[i] + (inner[next] - inner[i]) * 0.2, kTolerance));
    EXPECT_TRUE(PointsNear(parts->brackets[2 * i + 1]->GetStart(), inner[i], kTolerance));
    EXPECT_TRUE(PointsNear(parts->brackets[2 * i + 1]->GetEnd(),
                           inner[i] + (inner[previous] - inner[i]) * 0.2, kTolerance));
    if (e.rays) {
      EXPECT_TRUE(PointsNear(parts->rays[i]->GetStart(), e.eye, kTolerance));
      EXPECT_TRUE(PointsNear(parts->rays[i]->GetEnd(), corner[i], kTolerance));
    }
  }
  // The closing line joins the two bracket ends of the last corner into a triangle, and that
  // corner is the one below and left of the centre.
  const ORX3DLineRep* pClosing = parts->brackets[8];
  EXPECT_TRUE(PointsNear(pClosing->GetStart(), ORXMathPoint(parts->brackets[6]->GetEnd()), 0));
  EXPECT_TRUE(PointsNear(pClosing->GetEnd(), ORXMathPoint(parts->brackets[7]->GetEnd()), 0));
  for (const ORXMathPointf& p : {pClosing->GetStart(), pClosing->GetEnd()}) {
    const ORXMathVector fromCentre = ORXMathPoint(p) - e.centre;
    EXPECT_LT(fromCentre.Dot(e.up), 0);
    EXPECT_LT(fromCentre.Dot(e.right), 0);
  }
}

// The pyramid a simple symbol should show: apex at the eye, base 12 units along the sight, 4:3.
struct ORXExpectedPyramid {
  ORXMathPoint eye;
  ORXMathDirection sight, right, up;
  double boundingRadius;
};

void ExpectSimpleSymbol(ORXRep* pRoot, const ORXExpectedPyramid& e) {
  constexpr double width = 11.08545, height = 8.31409; // 2ρ cos θ and 2ρ sin θ, ρ = 12 / 1.732
  constexpr double tolerance = 1e-3;
  std::optional<ORXSimpleSymbolParts> parts = ReadSimpleSymbol(pRoot);
  ASSERT_TRUE(parts);
  EXPECT_TRUE(PointsNear(parts->pGroup->GetAnchor(), e.eye, tolerance));
  const ORX3DCustomRep& pyramid = *parts->pPyramid;
  EXPECT_TRUE(PointsNear(pyramid.GetBoundingCentre(), e.eye, tolerance));
  EXPECT_NEAR(pyramid.GetBoundingRadius(), e.boundingRadius, 1e-2);

  const std::span<const ORX3DCustomRep::Primitive> primitives = pyramid.GetPrimitives();
  ASSERT_EQ(primitives.size(), 5u);
  for (const ORX3DCustomRep::Primitive& primitive : primitives) {
    EXPECT_EQ(primitive.attributes.words[0], 0xFD040410u);
    EXPECT_EQ(primitive.attributes.words[1], 0x000000FFu);
    EXPECT_EQ(primitive.gp->GetType(), 1);
  }
  const ORX3DGP& base = *primitives[4].gp;
  ASSERT_EQ(base.GetPointCount(), 4);
  EXPECT_TRUE(base.IsClosed());
  const std::span<const ORXMathPointf> corners = base.GetPoints();
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE("edge " + std::to_string(i));
    const ORX3DGP& edge = *primitives[static_cast<std::size_t>(i)].gp;
    ASSERT_EQ(edge.GetPointCount(), 2);
    EXPECT_FALSE(edge.IsClosed());
    EXPECT_TRUE(PointsNear(edge.GetPoints()[0], e.eye, tolerance));
    EXPECT_TRUE(
        PointsNear(edge.GetPoints()[1], ORXMathPoint(corners[static_cast<std::size_t>(i)]), 0));
  }
  const ORXMathPoint c[4] = {ORXMathPoint(corners[0]), ORXMathPoint(corners[1]),
                             ORXMathPoint(corners[2]), ORXMathPoint(corners[3])};
  const ORXMathPoint centre = (c[0] + c[1] + c[2] + c[3]) * 0.25;
  EXPECT_TRUE(PointsNear(ORXMathPointf(centre), e.eye + e.sight * 12.0, tolerance));
  EXPECT_TRUE(PointsNear(ORXMathPointf(c[0] - c[1]), e.right * width, tolerance));
  EXPECT_TRUE(PointsNear(ORXMathPointf(c[3] - c[2]), e.right * width, tolerance));
  EXPECT_TRUE(PointsNear(ORXMathPointf(c[1] - c[2]), e.up * height, tolerance));
}

void Restore(ORXHostScene& scene) {
  ORXHostFrame::Get().SetCurrentLayout(&scene.Layout());
  scene.Layout().SetCurrentWindow(&scene.Window());
  scene.Window().SetViewer(&scene.Viewer());
  scene.Viewer().SetGraphicSize(800, 600);
}

TEST_F(ORXCamRepTest, FullSymbolFramesTheTargetOrTheMidpointByProjection) {
  struct Case {
    const char* name;
    ORXCameraState state;
    float viewerWidth, viewerHeight;
    ORXExpectedFrame frame;
  };
  auto with = [](ORXCameraState s, int projection, double angle) {
    s.projection = projection;
    s.viewAngle = angle;
    s.selectState = 1;
    return s;
  };
  const Case cases[] = {
      {"perspective, 4:3 viewer",
       with(LookingAlongY(), 0, 30),
       800,
       600,
       {{0, -1000, 0}, {0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 577.3503, 769.8004, true}},
      {"parallel, 4:3 viewer",
       with(LookingAlongY(), 1, 30),
       800,
       600,
       {{0, -1000, 0}, {0, -500, 0}, {1, 0, 0}, {0, 0, 1}, 577.3503, 769.8004, false}},
      {"perspective, tilted, wide viewer",
       with(Tilted(1000), 0, 20),
       1920,
       1080,
       {{100, 200, 300}, {700, 200, 1100}, {0, -1, 0}, {-0.8, 0, 0.6}, 363.9702, 647.0582, true}},
      {"parallel, tilted, portrait viewer",
       with(Tilted(2500), 1, 10),
       600,
       900,
       {{100, 200, 300}, {850, 200, 1300}, {0, -1, 0}, {-0.8, 0, 0.6}, 440.8175, 293.8783, false}},
      {"perspective, up leaning towards the sight",
       with(LeaningUp(), 0, 30),
       800,
       600,
       {{0, -1000, 500}, {0, 0, 0}, {1, 0, 0}, {0, 0, 1}, 645.4972, 860.6630, true}},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene().Viewer().SetGraphicSize(c.viewerWidth, c.viewerHeight);
    ORXCameraState state = c.state;
    state.name = "Camera " + std::to_string(++n);
    ExpectFullSymbol(BuildRep(Scene().AddCamera(state)), c.frame);
  }
}

TEST_F(ORXCamRepTest, FrameWidthFollowsTheCurrentViewersAspectRatio) {
  // The current window's viewer and its size, or what is missing of it.
  struct Case {
    const char* name;
    float width, height;
    std::function<void(ORXHostScene&)> withdraw; // null: nothing missing
    double ratio;
  };
  const Case cases[] = {
      {"4:3 viewer", 800, 600, nullptr, 4.0 / 3.0},
      {"portrait viewer", 600, 900, nullptr, 2.0 / 3.0},
      {"viewer of height 0", 800, 0, nullptr, 1},
      {"no current layout", 800, 600,
       [](ORXHostScene&) { ORXHostFrame::Get().SetCurrentLayout(nullptr); }, 1},
      {"no current window", 800, 600, [](ORXHostScene& s) { s.Layout().SetCurrentWindow(nullptr); },
       1},
      {"window without viewer", 800, 600, [](ORXHostScene& s) { s.Window().SetViewer(nullptr); },
       1},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene().Viewer().SetGraphicSize(c.width, c.height);
    if (c.withdraw) c.withdraw(Scene());
    ORXCameraState state = LookingAlongY();
    state.selectState = 1;
    state.name = "Camera " + std::to_string(++n);
    std::optional<ORXFullSymbolParts> parts = ReadFullSymbol(BuildRep(Scene().AddCamera(state)));
    Restore(Scene());
    ASSERT_TRUE(parts);
    // Frame line 0 is the right side (twice the half height), line 1 the top.
    const ORX3DLineRep& side = *parts->frame[0];
    const ORX3DLineRep& top = *parts->frame[1];
    const double height = side.GetStart().DistanceTo(side.GetEnd());
    EXPECT_NEAR(height, 2 * 577.3503, kTolerance);
    EXPECT_NEAR(top.GetStart().DistanceTo(top.GetEnd()) / height, c.ratio, 1e-5);
  }
}

// The frame's half height and half width stay in double precision until the corners are narrowed:
// a frame placed so that its lower right corner is the world origin has that corner exactly there,
// its lower side exactly on z = 0 and its right side exactly on x = 0. Half sizes narrowed to
// single precision on their own would leave them about 1e-5 off.
TEST_F(ORXCamRepTest, FrameSizeIsNarrowedOnlyWithTheCorners) {
  Scene().Viewer().SetGraphicSize(800, 600);
  const double distance = 1000; // exact in single precision
  const double halfHeight = std::tan(30 * ORXDegreeToRadian) * distance;
  const double halfWidth = static_cast<double>(800.0f / 600.0f) * halfHeight;
  ORXCameraState state = LookingAlongY();
  state.name = "Camera";
  state.selectState = 1;
  state.origin = {-halfWidth, -distance, halfHeight};
  state.target = {-halfWidth, 0, halfHeight};
  std::optional<ORXFullSymbolParts> parts = ReadFullSymbol(BuildRep(Scene().AddCamera(state)));
  ASSERT_TRUE(parts);
  // Frame line i runs from corner i to corner i + 1: lower right, upper right, upper left, lower
  // left.
  const ORX3DLineRep& right = *parts->frame[0];
  const ORX3DLineRep& bottom = *parts->frame[3];
  EXPECT_TRUE(PointsNear(right.GetStart(), {0, 0, 0}, 0));
  EXPECT_EQ(right.GetEnd().x, 0.0f);
  EXPECT_EQ(bottom.GetStart().z, 0.0f);
  EXPECT_TRUE(PointsNear(bottom.GetEnd(), {0, 0, 0}, 0));
}

TEST_F(ORXCamRepTest, SimpleSymbolIsAFixedSizePyramidOpeningAlongTheSight) {
  struct Case {
    const char* name;
    ORXCameraState state;
    ORXExpectedPyramid pyramid;
  };
  const Case cases[] = {
      {"looking along y", LookingAlongY(), {{0, -1000, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}, 2000}},
      {"tilted, far target",
       Tilted(2500),
       {{100, 200, 300}, {0.6, 0, 0.8}, {0, -1, 0}, {-0.8, 0, 0.6}, 5000}},
      // The base is still 4:3 when the up is not square to the sight.
      {"up leaning towards the sight",
       LeaningUp(),
       {{0, -1000, 500}, {0, 0.8944272, -0.4472136}, {1, 0, 0}, {0, 0, 1}, 2236.068}},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ORXCameraState state = c.state;
    state.name = "Camera " + std::to_string(++n);
    ExpectSimpleSymbol(BuildRep(Scene().AddCamera(state)), c.pyramid);
  }
}

// In mode 1 the symbol's right, up and sight come from the absolute placement, whose columns
// need not be unit; origin and target are still the camera's.
TEST_F(ORXCamRepTest, ModeOnePlacesBothSymbolsFromTheAbsolutePlacement) {
  ORXMathTransformation placement;
  placement.columns[0] = {0, -2, 0};
  placement.columns[1] = {0, 0, 3};
  placement.columns[2] = {4, 0, 0};
  placement.translation = {9, 9, 9};

  ORXCameraState state = LookingAlongY();
  state.mode = 1;
  state.selectState = 1;
  state.name = "Selected";
  ORXHostCamera* pSelected = Scene().AddCamera(state);
  pSelected->SetAbsPosition(placement, nullptr);
  state.selectState = 0;
  state.name = "Unselected";
  ORXHostCamera* pUnselected = Scene().AddCamera(state);
  pUnselected->SetAbsPosition(placement, nullptr);

  {
    SCOPED_TRACE("full symbol");
    ExpectFullSymbol(BuildRep(pSelected),
                     {{0, -1000, 0}, {0, 0, 0}, {0, -1, 0}, {0, 0, 1}, 577.3503, 769.8004, true});
  }
  {
    SCOPED_TRACE("simple symbol");
    ExpectSimpleSymbol(BuildRep(pUnselected),
                       {{0, -1000, 0}, {1, 0, 0}, {0, -1, 0}, {0, 0, 1}, 2000});
  }
}

// A broken host contract: reported by the host, the request ends leaving no rep behind (none was
// handed over), and the next request once the camera answers builds one symbol.
TEST_F(ORXCamRepTest, ModeOneWithoutPlacementIsReportedAndLeavesNothing) {
  struct Case {
    const char* name;
    int selectState;
    std::size_t rootChildren;
  };
  const Case cases[] = {{"full symbol", 1, 3}, {"simple symbol", 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Recorder().Clear();
    ORXCameraState state = LookingAlongY();
    state.mode = 1;
    state.selectState = c.selectState;
    state.name = c.name;
    ORXHostCamera* pCamera = Scene().AddCamera(state);
    pCamera->Withhold(ORXIMovable::IID);
    const long liveReps = ORXRep::LiveCount();
    EXPECT_EQ(BuildRep(pCamera), nullptr);
    EXPECT_EQ(ORXRep::LiveCount(), liveReps);
    EXPECT_EQ(Recorder().nullHandles, std::vector<std::string>{"ORXIMovable"});
    EXPECT_TRUE(Recorder().fatals.empty());

    pCamera->Answer(ORXIMovable::IID);
    ORXRep* pRoot = BuildRep(pCamera);
    ASSERT_NE(pRoot, nullptr);
    EXPECT_EQ(static_cast<ORX3DBagRep*>(pRoot)->GetChildren().size(), c.rootChildren);
  }
}

TEST_F(ORXCamRepTest, NothingToDrawGivesAnEmptyRoot) {
  struct Case {
    const char* name;
    int updateFlag;
    const ORXIID* pWithheld;
  };
  const Case cases[] = {
      {"driven from a view (update flag 0)", 0, nullptr},
      {"no selection state", 1, &ORXICamStateSelect::IID},
      {"no feature interface", 1, &ORXIFeatCamera::IID},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ORXCameraState state = LookingAlongY();
    state.selectState = 1;
    state.updateFlag = c.updateFlag;
    state.name = c.name;
    ORXHostCamera* pCamera = Scene().AddCamera(state);
    if (c.pWithheld) pCamera->Withhold(*c.pWithheld);
    auto* pRoot = dynamic_cast<ORX3DBagRep*>(BuildRep(pCamera));
    ASSERT_NE(pRoot, nullptr);
    EXPECT_TRUE(pRoot->GetChildren().empty());
  }
}

TEST_F(ORXCamRepTest, CameraLookedThroughShowsNothing) {
  ORXCameraState state = LookingAlongY();
  state.name = "Other";
  ORXHostCamera* pOther = Scene().AddCamera(state);
  for (int selectState : {1, 0}) {
    SCOPED_TRACE(selectState ? "selected" : "unselected");
    state.selectState = selectState;
    state.name = selectState ? "Selected" : "Unselected";
    ORXHostCamera* pCamera = Scene().AddCamera(state);
    LookThrough(pCamera);
    EXPECT_EQ(BuildRep(pCamera), nullptr);
  }
  auto* pOtherRoot = dynamic_cast<ORX3DBagRep*>(BuildRep(pOther));
  ASSERT_NE(pOtherRoot, nullptr);
  EXPECT_EQ(pOtherRoot->GetChildren().size(), 1u);

  // Once shown, a camera that becomes the one looked through empties its symbol on the next
  // rebuild, and gets it back when it no longer is.
  LookThrough(pOther);
  ASSERT_TRUE(Modified(pOther));
  EXPECT_TRUE(pOtherRoot->GetChildren().empty());
  LookThrough(nullptr);
  ASSERT_TRUE(Modified(pOther));
  EXPECT_EQ(pOtherRoot->GetChildren().size(), 1u);
}

TEST_F(ORXCamRepTest, CameraWithoutCameraFeatureGetsTheFullSymbolsRepsWithoutGeometry) {
  ORXCameraState state = LookingAlongY();
  state.selectState = 1;
  ORXHostCamera* pCamera = Scene().AddCamera(state);
  pCamera->Withhold(ORXICamFeatCamera::IID);
  ORXRep* pRoot = BuildRep(pCamera);
  std::optional<ORXFullSymbolParts> parts = ReadFullSymbol(pRoot);
  ASSERT_TRUE(parts);
  EXPECT_EQ(parts->rays.size(), 4u);
  EXPECT_TRUE(PointsNear(parts->pEye->GetPoint(), {}, 0));
  std::vector<ORX3DLineRep*> lines = parts->frame;
  lines.insert(lines.end(), parts->brackets.begin(), parts->brackets.end());
  lines.insert(lines.end(), parts->rays.begin(), parts->rays.end());
  for (const ORX3DLineRep* pLine : lines) {
    EXPECT_TRUE(PointsNear(pLine->GetStart(), {}, 0));
    EXPECT_TRUE(PointsNear(pLine->GetEnd(), {}, 0));
  }
  EXPECT_EQ(static_cast<ORX3DBagRep*>(pRoot)->GetUpdateCount(), 0);
}

// Each rebuild destroys the previous symbol (the live rep count stays put) and draws the current
// values, in the same root.
TEST_F(ORXCamRepTest, RebuildLeavesExactlyOneSymbol) {
  ORXCameraState state = LookingAlongY();
  state.selectState = 1;
  ORXHostCamera* pCamera = Scene().AddCamera(state);
  ORXRep* pRoot = BuildRep(pCamera);
  ASSERT_NE(pRoot, nullptr);
  const long liveReps = ORXRep::LiveCount();
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE("rebuild " + std::to_string(i));
    const ORXMathPoint target{0, 100.0 * i, 0};
    Ask<ORXIFeatCamera>(pCamera)->SetTarget(target);
    ASSERT_TRUE(Modified(pCamera));
    EXPECT_EQ(ORXRep::LiveCount(), liveReps);
    std::optional<ORXFullSymbolParts> parts = ReadFullSymbol(pRoot);
    ASSERT_TRUE(parts);
    const ORXMathPointf topRight = parts->frame[0]->GetEnd();
    EXPECT_NEAR(topRight.y, target.y, kTolerance);
  }
  pCamera->SetState(0);
  ASSERT_TRUE(Modified(pCamera));
  EXPECT_TRUE(ReadSimpleSymbol(pRoot));
}

// Without a root (the camera was looked through when first asked, or the host dropped the root)
// a rebuild makes nothing behind the host's back; the next BuildRep makes a root.
TEST_F(ORXCamRepTest, RebuildWithoutRootMakesNothing) {
  struct Case {
    const char* name;
    bool lookedThrough;
  };
  const Case cases[] = {{"looked through when first asked", true},
                        {"root dropped by the host", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ORXCameraState state = LookingAlongY();
    state.selectState = 1;
    state.name = c.name;
    ORXHostCamera* pCamera = Scene().AddCamera(state);
    ORXSp<ORXI3DGeoVisu> spVisu = Visu(pCamera);
    if (c.lookedThrough) {
      LookThrough(pCamera);
      ASSERT_EQ(BuildRep(pCamera), nullptr);
      LookThrough(nullptr);
    } else {
      ORXRep* pRoot = nullptr;
      ASSERT_TRUE(Call([&] { pRoot = spVisu->BuildRep(); }));
      ASSERT_NE(pRoot, nullptr);
      ASSERT_TRUE(Call([&] { spVisu->UnreferenceRep(); }));
      pRoot->Destroy();
    }
    const long liveReps = ORXRep::LiveCount();
    ASSERT_TRUE(Modified(pCamera));
    EXPECT_EQ(ORXRep::LiveCount(), liveReps);
    EXPECT_TRUE(ReadFullSymbol(BuildRep(pCamera)));
  }
}

} // namespace
