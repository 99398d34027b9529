// What the camera symbol and visualization tests share. The fixture holds the reps it asks the
// module for as the host's scene graph would: at the end of the test it tells the visualization
// that it lets each one go (UnreferenceRep), then destroys it. It also reads a root back into the
// parts of a symbol and compares points with a tolerance.
#pragma once

#include "ORXHostTest.h"

#include "ORXCameraModel/ORXICamera.h"
#include "ORXEvents/ORXIModelEvents.h"
#include "ORXVisualization/ORXI3DGeoVisu.h"

#include <algorithm>
#include <optional>
#include <vector>

// The parts of one full symbol: the eye marker, the line group (4 frame lines, then 9 bracket
// lines) and the ray group (none for a parallel camera).
struct ORXFullSymbolParts {
  ORX3DPointRep* pEye = nullptr;
  std::vector<ORX3DLineRep*> frame, brackets, rays;
};

// The parts of one simple symbol: the fixed-size group and the pyramid inside it.
struct ORXSimpleSymbolParts {
  ORX3DFixedSizeNodeGroupRep* pGroup = nullptr;
  ORX3DCustomRep* pPyramid = nullptr;
};

inline ::testing::AssertionResult PointsNear(const ORXMathPointf& actual,
                                             const ORXMathPoint& expected, double tolerance) {
  const ORXMathPoint a(actual);
  if (a.DistanceTo(expected) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "(" << a.x << ", " << a.y << ", " << a.z << ") is not within " << tolerance << " of ("
         << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// Reads a root that holds exactly one full symbol; a failure of the test and nothing otherwise.
inline std::optional<ORXFullSymbolParts> ReadFullSymbol(ORXRep* pRoot) {
  auto* pBag = dynamic_cast<ORX3DBagRep*>(pRoot);
  if (!pBag) {
    ADD_FAILURE() << "no root group";
    return std::nullopt;
  }
  const std::span<ORXRep* const> children = pBag->GetChildren();
  if (children.size() != 2 && children.size() != 3) {
    ADD_FAILURE() << "root holds " << children.size() << " children, not one full symbol";
    return std::nullopt;
  }
  ORXFullSymbolParts parts;
  parts.pEye = dynamic_cast<ORX3DPointRep*>(children[0]);
  auto* pLines = dynamic_cast<ORX3DBagRep*>(children[1]);
  auto* pRays = children.size() == 3 ? dynamic_cast<ORX3DBagRep*>(children[2]) : nullptr;
  if (!parts.pEye || !pLines || (children.size() == 3 && !pRays)) {
    ADD_FAILURE() << "root is not eye marker, line group and ray group";
    return std::nullopt;
  }
  std::vector<ORX3DLineRep*> lines;
  for (ORXRep* p : pLines->GetChildren())
    lines.push_back(dynamic_cast<ORX3DLineRep*>(p));
  if (pRays)
    for (ORXRep* p : pRays->GetChildren())
      parts.rays.push_back(dynamic_cast<ORX3DLineRep*>(p));
  const bool allLines =
      std::ranges::count(lines, nullptr) == 0 && std::ranges::count(parts.rays, nullptr) == 0;
  if (lines.size() != 13 || (pRays && parts.rays.size() != 4) || !allLines) {
    ADD_FAILURE() << "line group holds " << lines.size() << " reps, ray group " << parts.rays.size()
                  << "; expected 13 lines and 4 rays";
    return std::nullopt;
  }
  parts.frame.assign(lines.begin(), lines.begin() + 4);
  parts.brackets.assign(lines.begin() + 4, lines.end());
  return parts;
}

// Reads a root that holds exactly one simple symbol; a failure of the test and nothing otherwise.
inline std::optional<ORXSimpleSymbolParts> ReadSimpleSymbol(ORXRep* pRoot) {
  auto* pBag = dynamic_cast<ORX3DBagRep*>(pRoot);
  if (!pBag || pBag->GetChildren().size() != 1) {
    ADD_FAILURE() << "root does not hold exactly one child";
    return std::nullopt;
  }
  ORXSimpleSymbolParts parts;
  parts.pGroup = dynamic_cast<ORX3DFixedSizeNodeGroupRep*>(pBag->GetChildren()[0]);
  if (!parts.pGroup || parts.pGroup->GetChildren().size() != 1) {
    ADD_FAILURE() << "root does not hold a fixed-size group with one child";
    return std::nullopt;
  }
  parts.pPyramid = dynamic_cast<ORX3DCustomRep*>(parts.pGroup->GetChildren()[0]);
  if (!parts.pPyramid) {
    ADD_FAILURE() << "the fixed-size group does not hold a custom rep";
    return std::nullopt;
  }
  return parts;
}

class ORXCamSymbolTest : public ORXHostTest {
protected:
  void TearDown() override {
    for (auto it = _held.rbegin(); it != _held.rend(); ++it) {
      Call([&] { it->spVisu->UnreferenceRep(); });
      it->pRep->Destroy();
    }
    _held.clear();
    ORXHostTest::TearDown();
  }

  template <class T> static ORXSp<ORXI3DGeoVisu> Visu(T* pObject) {
    return Ask<ORXI3DGeoVisu>(pObject);
  }

  // The object's BuildRep as a host request; a rep it gives is held until the end of the test.
  template <class T> ORXRep* BuildRep(T* pObject) {
    ORXSp<ORXI3DGeoVisu> spVisu = Visu(pObject);
    if (!spVisu) {
      ADD_FAILURE() << "no ORXI3DGeoVisu";
      return nullptr;
    }
    ORXRep* pRep = nullptr;
    if (!Call([&] { pRep = spVisu->BuildRep(); })) return nullptr;
    const bool held = std::ranges::any_of(_held, [&](const Held& h) { return h.pRep == pRep; });
    if (pRep && !held) _held.push_back({spVisu, pRep});
    return pRep;
  }

  // A model notification sent on the object as the host sends it, as one host request.
  template <class T> bool Dispatch(T* pObject, const ORXSp<ORXNotification>& spNotification) {
    ORXSp<ORXIModelEvents> spEvents = Ask<ORXIModelEvents>(pObject);
    return Call([&] { spEvents->Dispatch(spNotification.get()); });
  }
  // The camera changed through its feature interface.
  bool Modified(ORXHostCamera* pCamera) {
    return Dispatch(pCamera, ORXMakeAs<ORXNotification, ORXModify>(
                                 static_cast<ORXComponent*>(pCamera), ORXIFeatCamera::IID, 1));
  }

  // The camera becomes the one the main viewer is looked through (null: none).
  void LookThrough(ORXHostCamera* pCamera) {
    Scene().Environment().SetActiveCamera(pCamera ? Ask<ORXICamFeatCamera>(pCamera).get() : nullptr,
                                          0);
  }

private:
  struct Held {
    ORXSp<ORXI3DGeoVisu> spVisu;
    ORXRep* pRep;
  };
  std::vector<Held> _held;
};
