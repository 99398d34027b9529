#include "ORXCamRep.h"

#include "ORXCamActiveCameraCache.h"
#include "ORXCamCurrent.h"
#include "ORXCamOnAbort.h"
#include "ORXCamOwnedRep.h"
#include "ORXVisualization/ORXViewer.h"

#include <cmath>

namespace {

// Width over height of the current window's viewer; 1 without one.
float AspectRatio() {
  ORXViewer* pViewer = ORXCamCurrent::WindowViewer();
  if (!pViewer) return 1.0f;
  float width = 0, height = 0;
  pViewer->GetGraphicSize(width, height);
  return height == 0 ? 1.0f : width / height;
}

ORXMathPointf ToFloat(const ORXMathPoint& p) { return ORXMathPointf(p); }

// Pyramid with its apex at the eye, opening along the sight, drawn at a constant size on screen.
ORXRep* BuildPyramid(const ORXMathPoint& apex, const ORXMathDirection& sight,
                     const ORXMathDirection& up, double size, float radius) {
  // up x (-sight) equals sight x up, the same right-hand direction the full symbol uses.
  const ORXMathDirection right = up.Cross(-sight).Normalized();
  const ORXMathPoint base = apex + sight * (0.6 * size);
  // Half the diagonal of the base. For size 20 the base lies 12 from the apex and rho is about
  // 6.93.
  const double rho = 0.6 * size / 1.732;
  // An angle whose cosine is 0.8 and sine 0.6, so the base is 4 to 3: for size 20, a is about 5.54
  // and b about 4.16.
  const double theta = std::atan(0.75);
  const double a = rho * std::cos(theta), b = rho * std::sin(theta);
  const ORXMathPoint corners[4] = {base + right * a + up * b, base - right * a + up * b,
                                   base - right * a - up * b, base + right * a - up * b};

  const ORXGraphicAttributeSet attributes{{0xFD040410u, 0x000000FFu}};
  // Owned here while the lines are added, and released only once the group exists to take it.
  ORXCamOwnedRep<ORX3DCustomRep> spCustom(ORX3DCustomRep::CreateRep());
  const ORXMathPointf o = ToFloat(apex);
  for (const ORXMathPoint& corner : corners) {
    const ORXMathPointf c = ToFloat(corner);
    const float edge[6] = {o.x, o.y, o.z, c.x, c.y, c.z};
    spCustom->Add(new ORX3DLineGP(edge, 2, 1, 0), attributes);
  }
  // The corners as consecutive x, y, z: corner 2 fills entries 6 to 8.
  float loop[12];
  for (int i = 0; i < 4; ++i) {
    const ORXMathPointf c = ToFloat(corners[i]);
    loop[3 * i] = c.x;
    loop[3 * i + 1] = c.y;
    loop[3 * i + 2] = c.z;
  }
  spCustom->Add(new ORX3DLineGP(loop, 4, 1, 2), attributes);
  spCustom->SetBoundingSphere(o, radius);

  ORX3DFixedSizeNodeGroupRep* pGroup = ORX3DFixedSizeNodeGroupRep::CreateRep(o);
  pGroup->AddChild(spCustom.release());
  return pGroup;
}

} // namespace

ORXCamRep::ORXCamRep(ORXSp<ORXBaseUnknown>& spHandle) : ORXImplements(nullptr, nullptr) {
  // If the handle does not offer the interface, the camera stays null and later builds draw
  // nothing.
  if (spHandle) _spCamera = spHandle.Query<ORXI3DCamera>();
  spHandle.reset();
}

ORXCamRep::~ORXCamRep() { LeaveEmptyRootToHost(); }

void ORXCamRep::LeaveEmptyRootToHost() {
  if (!_pRoot) return;
  EmptyRoot();
  LeaveRootToHost();
}

ORX3DBagRep* ORXCamRep::GetSymbolRep() {
  if (_pRoot && _spCamera) EmptyRoot();
  // A root made by a build that a host abort ends was never handed over: it goes with the abort.
  ORXCamOnAbort destroyFreshRoot([this, fresh = _pRoot == nullptr] {
    if (fresh && _pRoot) {
      _pRoot->Destroy();
      _pRoot = nullptr;
    }
  });
  Refresh();
  destroyFreshRoot.GotThrough();
  return _pRoot;
}

HRESULT ORXCamRep::Rebuild() {
  if (!_pRoot || !_spCamera) return E_FAIL;
  EmptyRoot();
  Refresh();
  // Also returned when Refresh chose to draw nothing; the root is then simply empty.
  return S_OK;
}

void ORXCamRep::SetSymbolColor(int red, int green, int blue, int alpha) {
  if (_pRoot) _pRoot->SetColor(red, green, blue, alpha);
}

void ORXCamRep::SetInheritanceMode(int mode) {
  if (_pRoot) _pRoot->SetInheritanceMode(mode);
}

void ORXCamRep::EmptyRoot() {
  // Last child first; the list is read again after each removal.
  for (auto children = _pRoot->GetChildren(); !children.empty(); children = _pRoot->GetChildren()) {
    ORXRep* pChild = children.back();
    // Detached before it is destroyed, so the root never lists a dead child.
    _pRoot->RemoveChild(pChild);
    pChild->Destroy();
  }
}

// A query that fails leaves the member null, so the next build asks again. The reference is to the
// member itself.
template <class I> const ORXSp<I>& ORXCamRep::Kept(ORXSp<I>& spKept, ORXBaseUnknown* pFrom) {
  if (!spKept) spKept = ORXQuery<I>(pFrom);
  return spKept;
}

void ORXCamRep::Refresh() {
  if (!_spCamera) return;
  // Asked once per build: whether the camera is looked through cannot change during it.
  ORXICamFeatCamera* pCamFeat = Kept(_spCamFeat, _spCamera.get()).get();
  if (ORXCamActiveCameraCache::IsLookedThrough(pCamFeat)) return;
  if (!_pRoot) _pRoot = ORX3DBagRep::CreateRep();

  // The camera's object is asked for only while one of its interfaces is still missing.
  ORXBaseUnknown* pObject = _spFeat && _spState ? nullptr : _spCamera->GetImpl(0);
  ORXIFeatCamera* pFeat = Kept(_spFeat, pObject).get();
  if (!pFeat || pFeat->GetUpdateFlag() == 0) return;
  ORXICamStateSelect* pState = Kept(_spState, pObject).get();
  if (!pState) return;
  if (pState->GetState() != 0)
    BuildFullSymbol(pCamFeat);
  else
    BuildSimpleSymbol(pCamFeat);
}

void ORXCamRep::BuildFullSymbol(ORXICamFeatCamera* pCamFeat) {
  if (!_pRoot || !_spCamera) return;
  const int mode = pCamFeat ? pCamFeat->GetCameraMode() : 0;
  const bool perspective = _spCamera->GetProjectionType() == 0;

  // The symbol's points, computed first so that each rep is made with its own: all at the origin
  // for a camera without its frame values.
  ORXMathPointf eye, corner[4], innerCorner[4], end[8];
  if (pCamFeat) {
    ORXMathPoint o, t;
    ORXMathDirection up, right;
    if (mode != 1) {
      o = pCamFeat->GetFrameOrigin();
      t = pCamFeat->GetFrameTarget();
      up = pCamFeat->GetFrameUp();
      right = pCamFeat->GetFrameSight().Cross(up).Normalized();
    } else {
      ORXMathTransformation position;
      Kept(_spMovable, _spCamera.get())->GetAbsPosition(position, nullptr, 1);
      right = position.columns[0].Normalized();
      up = position.columns[1].Normalized();
      o = _spCamera->GetOrigin();
      t = _spCamera->GetTarget();
    }

    // Only the distance is single precision; the sizes stay double, the corners are narrowed
    // last.
    const float d = static_cast<float>(o.DistanceTo(t));
    const double h = std::tan(pCamFeat->GetViewAngle() * ORXDegreeToRadian) * d;
    const double w = AspectRatio() * h;
    const ORXMathPoint m = perspective ? t : o + (t - o) * 0.5;
    const ORXMathVector uh = up * h, rw = right * w;
    const ORXMathPoint f[4] = {m - uh + rw, m + uh + rw, m + uh - rw, m - uh - rw};
    ORXMathPoint inner[4];
    for (int i = 0; i < 4; ++i)
      inner[i] = m + (f[i] - m) * 0.8;

    // Each point narrowed once, though most end more than one line.
    eye = ToFloat(o);
    for (int i = 0; i < 4; ++i) {
      corner[i] = ToFloat(f[i]);
      innerCorner[i] = ToFloat(inner[i]);
      end[2 * i] = ToFloat(inner[i] + (inner[(i + 1) % 4] - inner[i]) * 0.2);
      end[2 * i + 1] = ToFloat(inner[i] + (inner[(i + 3) % 4] - inner[i]) * 0.2);
    }
  }

  _pRoot->AddChild(ORX3DPointRep::CreateRep(eye, 5));
  ORX3DBagRep* pLines = ORX3DBagRep::CreateRep();
  _pRoot->AddChild(pLines);
  ORX3DBagRep* pRayGroup = nullptr;
  if (perspective) {
    pRayGroup = ORX3DBagRep::CreateRep();
    _pRoot->AddChild(pRayGroup);
  }
  // The line group's lines (the frame's, then the brackets) and the rays, as the groups are to
  // hold them: made in that order and handed to each group in one call. Those not yet handed over
  // when a host call ends the build go with it.
  ORXRep* lines[13] = {};
  ORXRep* rays[4] = {};
  bool linesHandedOver = false;
  ORXCamOnAbort destroyLoose([&] {
    if (!linesHandedOver)
      for (ORXRep* pLine : lines)
        if (pLine) pLine->Destroy();
    for (ORXRep* pRay : rays)
      if (pRay) pRay->Destroy();
  });
  for (int i = 0; i < 4; ++i) {
    lines[i] = ORX3DLineRep::CreateRep(corner[i], corner[(i + 1) % 4]);
    if (pRayGroup) rays[i] = ORX3DLineRep::CreateRep(eye, corner[i]);
  }
  // Bracket lines 2i and 2i+1 from each inner corner along its two sides; the last closes the
  // corner of the fourth inner corner into the triangle.
  for (int i = 0; i < 4; ++i) {
    lines[4 + 2 * i] = ORX3DLineRep::CreateRep(innerCorner[i], end[2 * i]);
    lines[5 + 2 * i] = ORX3DLineRep::CreateRep(innerCorner[i], end[2 * i + 1]);
  }
  lines[12] = ORX3DLineRep::CreateRep(end[6], end[7]);
  pLines->AddChildren(lines);
  linesHandedOver = true;
  if (pRayGroup) pRayGroup->AddChildren(rays);
  destroyLoose.GotThrough();
  if (pCamFeat) _pRoot->SetToUpdate(1);
}

void ORXCamRep::BuildSimpleSymbol(ORXICamFeatCamera* pCamFeat) {
  if (!_pRoot || !_spCamera) return;
  const ORXMathPoint o = _spCamera->GetOrigin();
  const ORXMathPoint t = _spCamera->GetTarget();
  ORXMathDirection sight = _spCamera->GetSightDirection();
  ORXMathDirection up = _spCamera->GetUpDirection();
  const float d = static_cast<float>(o.DistanceTo(t));

  // Mode 1 replaces only the directions, with columns 1 and 2 of the position; the apex remains
  // the camera's origin.
  if (pCamFeat && pCamFeat->GetCameraMode() == 1) {
    ORXMathTransformation position;
    Kept(_spMovable, _spCamera.get())->GetAbsPosition(position, nullptr, 1);
    up = position.columns[1].Normalized();
    sight = position.columns[2].Normalized();
  }
  // The bounding radius is twice the distance from origin to target, independent of the pyramid's
  // size of 20.
  _pRoot->AddChild(BuildPyramid(o, sight, up, 20.0, 2 * d));
}
