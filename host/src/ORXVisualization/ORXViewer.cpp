/*
 * Holds the view state of a viewer and its viewpoints, and announces changes through callback
 * managers. Viewpoint setters end in Changed, which dispatches at once or, between BeginUpdate and
 * EndUpdate, leaves a mark for the closing EndUpdate to announce or post. ProjectPoint and
 * PixelRay are opposite mappings that must share the same axes and scale. Pick turns a pixel into
 * a ray with PixelRay and hands it to the installed picker.
 */
#include "ORXVisualization/ORXViewer.h"
#include "ORXCameraModel/ORXICamInfinitEnvironment.h"
#include "ORXFrame/ORXFrame.h"
#include "ORXHost/ORXHostFaults.h"
#include "ORXHost/ORXHostFrame.h"
#include "ORXHost/ORXHostServices.h"
#include "ORXVisualization/ORX3DLightSourceRep.h"
#include "ORXVisualization/ORXRbaUIServices.h"

#include <algorithm>
#include <cmath>

// ORXViewpoint

ORXViewpoint::ORXViewpoint() : _spManager(ORXMake<ORXCallbackManager>()) {}
ORXViewpoint::~ORXViewpoint() = default;

void ORXViewpoint::BeginUpdate() { ++_updateDepth; }

// Closes one group; only the outermost one acts. With two groups open, the first call takes the
// depth from 2 to 1 and returns with _pending still set, and the second announces. A nonzero
// notify dispatches now, zero leaves it to the host frame's queue.
void ORXViewpoint::EndUpdate(int notify) {
  // An EndUpdate without a BeginUpdate leaves the depth at 0, since a negative depth would upset
  // later groups.
  if (_updateDepth > 0) --_updateDepth;
  if (_updateDepth != 0 || !_pending) return;
  if (!notify) {
    // One queued delivery is enough for several groups closed with notify 0. _pending stays set,
    // because DeliverPosted announces nothing without it.
    if (!_posted) {
      _posted = true;
      // The smart pointer in the lambda keeps the viewpoint alive until the posted call has run.
      ORXHostFrame::Get().Post([spThis = ORXSp<ORXViewpoint>(this)] { spThis->DeliverPosted(); });
    }
    return;
  }
  // Cleared before the dispatch, so a change that a callback makes inside a group of its own is
  // not wiped out afterwards.
  _pending = false;
  const ORXHostFaults::Quiet quiet;
  _spManager->DispatchCallbacks(VIEWPOINT_MODIFIED, nullptr, nullptr);
}

void ORXViewpoint::DeliverPosted() {
  // Reset first, so a later EndUpdate(0) can post again. If a group is open at this moment,
  // _pending stays and that group's EndUpdate takes over the announcement.
  _posted = false;
  // Announced meanwhile, or in a group again: nothing more to say now.
  if (!_pending || _updateDepth != 0) return;
  _pending = false;
  _spManager->DispatchCallbacks(VIEWPOINT_MODIFIED, nullptr, nullptr);
}

// Outside a group the change is announced at once and _pending is left alone, so a delivery posted
// earlier still follows.
void ORXViewpoint::Changed() {
  if (_updateDepth > 0) {
    _pending = true;
    return;
  }
  _spManager->DispatchCallbacks(VIEWPOINT_MODIFIED, nullptr, nullptr);
}

// ORX3DViewpoint

void ORX3DViewpoint::SetOrigin(const ORXMathPointf& origin) {
  _origin = origin;
  Changed();
}

// The target is not stored: it lies _focus along the sight. Origin (0, 0, 0), sight (1, 0, 0) and
// focus 4 give (4, 0, 0), so SetFocus moves the target and leaves the origin.
void ORX3DViewpoint::GetTarget(ORXMathPointf& target) const { target = _origin + _sight * _focus; }

// Sight cross up: sight (0, 1, 0) and up (0, 0, 1) give right (1, 0, 0).
ORXMathDirectionf ORX3DViewpoint::GetRightDirection() const {
  return _sight.Cross(_up).Normalized();
}

void ORX3DViewpoint::SetSightDirection(const ORXMathDirectionf& sight,
                                       const ORXMathDirectionf& up) {
  // Normalized before the projection below, which removes the right amount only for a unit sight.
  // Sight (2, 0, 0) and up (1, 0, 1) become (1, 0, 0) and (0, 0, 1).
  _sight = sight.Normalized();
  // Keep the up direction in the plane of the given up and the sight, orthogonal to the sight.
  ORXMathDirectionf u = up - _sight * up.Dot(_sight);
  // An up parallel to the sight leaves almost nothing after the projection. The z axis then takes
  // its place, or the y axis when the sight itself is close to z.
  if (u.SquareNorm() < 1e-12f)
    u = std::abs(_sight.z) < 0.9f ? ORXMathDirectionf{0, 0, 1} : ORXMathDirectionf{0, 1, 0};
  // Projected a second time because the substitute axis need not be orthogonal to the sight.
  _up = (u - _sight * u.Dot(_sight)).Normalized();
  Changed();
}

void ORX3DViewpoint::SetFocus(float focus) {
  _focus = focus;
  Changed();
}
void ORX3DViewpoint::SetProjectionType(int type) {
  _projection = type;
  Changed();
}
void ORX3DViewpoint::SetAngle(float degrees) {
  _angle = degrees;
  Changed();
}
void ORX3DViewpoint::SetZoom(float zoom) {
  _zoom = zoom;
  Changed();
}
void ORX3DViewpoint::SetAperture(const float& aperture) {
  _aperture = aperture;
  Changed();
}
void ORX3DViewpoint::SetFocusDistance(float distance) {
  _focusDistance = distance;
  Changed();
}
void ORX3DViewpoint::SetClippingMode(int mode) {
  _clippingMode = mode;
  Changed();
}
void ORX3DViewpoint::GetClippingValue(float& nearValue, float& farValue) const {
  nearValue = _near;
  farValue = _far;
}
void ORX3DViewpoint::SetClippingValue(float nearValue, float farValue) {
  _near = nearValue;
  _far = farValue;
  Changed();
}

namespace {
// Half height of the view at unit depth (conic) or in millimetres (cylindric).
double HalfHeight(int projection, double angle, double focus, double zoom) {
  // The angle counts from the centre line to the edge, so it is half of the full opening.
  const double t = std::tan(angle * ORXDegreeToRadian);
  if (projection == ORX3DViewpoint::CONIC) return t;
  // Focus and zoom matter only here: angle 45, focus 100 and zoom 2 give 50. A zoom of zero or
  // less counts as 1, which avoids a division by zero.
  return focus * t / (zoom > 0 ? zoom : 1.0);
}
} // namespace

// False leaves pixel untouched. True does not mean that the pixel lies inside the window: there is
// no test against width and height, nor against the clipping values.
bool ORX3DViewpoint::ProjectPoint(const ORXMathPointf& point, ORXMathPoint2Df& pixel, float width,
                                  float height, float, float) const {
  const ORXMathPoint o(_origin), p(point);
  const ORXMathDirection s = ORXMathDirection(_sight).Normalized();
  const ORXMathDirection u = ORXMathDirection(_up).Normalized();
  const ORXMathDirection r = s.Cross(u).Normalized();
  const ORXMathVector d = p - o;
  const double x = d.Dot(r), y = d.Dot(u), z = d.Dot(s);
  const double half = HalfHeight(_projection, _angle, _focus, _zoom);
  // The scale comes from the height alone and serves both axes, so a wider window shows more
  // instead of stretching. With height 600 and half 0.5 it is 600; a conic point at x 1 and depth
  // 2 then lands 300 pixels right of the centre.
  const double scale = (height * 0.5) / half; // pixels per unit at unit depth (conic) or per mm
  double sx = x, sy = y;
  if (_projection == CONIC) {
    // A point at the eye or behind it has no conic image, and the division by z would blow up or
    // mirror it.
    if (z <= 1e-6) return false;
    sx = x / z;
    sy = y / z;
  }
  pixel.x = static_cast<float>(width * 0.5 + sx * scale);
  // Pixel rows count downwards while y counts along the up direction, hence the minus.
  pixel.y = static_cast<float>(height * 0.5 - sy * scale);
  return true;
}

// Undoes ProjectPoint up to the depth, which a pixel cannot give. The direction is a unit vector
// in both projections, so a distance along it is a length in space.
void ORX3DViewpoint::PixelRay(float x, float y, float width, float height, ORXMathPoint& start,
                              ORXMathDirection& direction) const {
  const ORXMathDirection s = ORXMathDirection(_sight).Normalized();
  const ORXMathDirection u = ORXMathDirection(_up).Normalized();
  const ORXMathDirection r = s.Cross(u).Normalized();
  const double half = HalfHeight(_projection, _angle, _focus, _zoom);
  const double scale = (height * 0.5) / half;
  const double dx = (x - width * 0.5) / scale, dy = (height * 0.5 - y) / scale;
  start = ORXMathPoint(_origin);
  if (_projection == CONIC) {
    // Conic rays share the origin and lean by the offset. With scale 600, a pixel 300 right of the
    // centre gives dx 0.5.
    direction = (s + r * dx + u * dy).Normalized();
  } else {
    // Cylindric rays are parallel, so the offset shifts the start and leaves the direction alone.
    start = start + r * dx + u * dy;
    direction = s;
  }
}

void ORX3DViewpoint::StartAnimation() {
  // Set before the dispatch, so callbacks already find the new state.
  _animated = true;
  GetCallbackManager()->DispatchCallbacks(VIEWPOINT_ANIMATION_STARTED, nullptr, nullptr);
}
void ORX3DViewpoint::StopAnimation() {
  _animated = false;
  GetCallbackManager()->DispatchCallbacks(VIEWPOINT_ANIMATION_STOPED, nullptr, nullptr);
}

// Picking

void ORXPickPathList::GetPickPathRange(ORXPickPath** ppFirst, int& count) {
  *ppFirst = _paths.empty() ? nullptr : _paths.data();
  // An empty list gives null and 0. Otherwise the pointer leads into the list's own storage and
  // must not outlive a change to it.
  count = static_cast<int>(_paths.size());
}

// ORXSupport

int ORXSupport::IsClipped(const float*& pPoints, const float*& pNormals, int& mode) const {
  // The pointers lead into the members and hold only until the next SetClippingPlanes.
  pPoints = _clippingPoints.data();
  pNormals = _clippingNormals.data();
  mode = _clippingMode;
  // Three floats make one plane point, so six stored floats mean two planes.
  return static_cast<int>(_clippingPoints.size() / 3);
}

void ORXSupport::SetClippingPlanes(int count, const float* pPoints, const float* pNormals,
                                   int mode) {
  // A null array or a count of zero or less gives n = 0, which removes the planes held so far.
  const std::size_t n = pPoints && pNormals && count > 0 ? static_cast<std::size_t>(count) * 3 : 0;
  _clippingPoints.assign(pPoints, pPoints + n);
  _clippingNormals.assign(pNormals, pNormals + n);
  _clippingMode = mode;
  // Raised on each call, even when the same planes are set again.
  ++_clippingChanges;
}

void ORXVizViewer::SetInfiniteEnvironment(ORXICamInfinitEnvironment* pEnvironment) {
  _viewer.SetEnvironment(pEnvironment);
}

// ORXViewer

namespace {
// Read when a viewer is constructed, so a change affects only viewers made afterwards.
bool vizViewersMade = true;
} // namespace

void ORXViewer::SetVizViewersMade(bool made) { vizViewersMade = made; }

ORXViewer::ORXViewer()
    : _spViewpoint3D(ORXMake<ORX3DViewpoint>()), _spViewpoint2D(ORXMake<ORX2DViewpoint>()),
      _spManager(ORXMake<ORXCallbackManager>()), _hasVizViewer(vizViewersMade) {
  _support.SetSize(_width, _height);
}

ORXViewer::~ORXViewer() {
  // A destruction is no fault point, nor what it sends.
  const ORXHostFaults::Quiet quiet;
  // Sent while the members still exist, so callbacks can still use them.
  _spManager->DispatchCallbacks(VIEWER_DESTROYED, nullptr, nullptr);
  // Passing two nulls destroys the light reps the viewer still holds.
  SetLightSourceReps(nullptr, nullptr);
}

int ORXViewer::ViewMode(int mode) const {
  auto it = _viewModes.find(mode);
  // A mode that was never set reads as 0.
  return it == _viewModes.end() ? 0 : it->second;
}

void ORXViewer::SetViewMode(int mode, int state) { _viewModes[mode] = state; }

void ORXViewer::GetBackgroundColor(float& red, float& green, float& blue) const {
  red = _background[0];
  green = _background[1];
  blue = _background[2];
}

void ORXViewer::SetBackgroundColor(float red, float green, float blue, int option) {
  _background[0] = std::clamp(red, 0.f, 1.f);
  _background[1] = std::clamp(green, 0.f, 1.f);
  _background[2] = std::clamp(blue, 0.f, 1.f);
  _backgroundOption = option;
}

void ORXViewer::GetGlobalAmbientLight(float& red, float& green, float& blue) const {
  red = _ambientLight[0];
  green = _ambientLight[1];
  blue = _ambientLight[2];
}

void ORXViewer::SetGlobalAmbientLight(float red, float green, float blue) {
  _ambientLight[0] = std::clamp(red, 0.f, 1.f);
  _ambientLight[1] = std::clamp(green, 0.f, 1.f);
  _ambientLight[2] = std::clamp(blue, 0.f, 1.f);
}

void ORXViewer::GetLightSourceReps(ORX3DLightSourceRep*& pFirst,
                                   ORX3DLightSourceRep*& pSecond) const {
  pFirst = _pLights[0];
  pSecond = _pLights[1];
}

// A rep that is given again is kept, whichever place it had. Holding A and B and being given B and
// null destroys A, moves B to the first place and empties the second.
void ORXViewer::SetLightSourceReps(ORX3DLightSourceRep* pFirst, ORX3DLightSourceRep* pSecond) {
  ORX3DLightSourceRep* given[2] = {pFirst, pSecond};
  for (int i = 0; i < 2; ++i) {
    if (_pLights[i] && _pLights[i] != given[0] && _pLights[i] != given[1]) _pLights[i]->Destroy();
    _pLights[i] = given[i];
  }
}

void ORXViewer::GetGraphicSize(float& width, float& height) const {
  width = _width;
  height = _height;
}

void ORXViewer::SetGraphicSize(float width, float height) {
  _width = width;
  _height = height;
  _support.SetSize(width, height);
}

void ORXViewer::Pick(int, float x, float y, float, float, ORXPickPathList& list, void*, float*, int,
                     int, int, int) {
  ORXHostServices::Get().Enter("ORXViewer::Pick",
                               ORXHostServices::Text(x) + "," + ORXHostServices::Text(y));
  // Cleared before the test for a picker, so a pick without one returns no hits left from an
  // earlier call.
  list.Clear();
  if (!_picker) return;
  ORXMathPoint start;
  ORXMathDirection direction;
  _spViewpoint3D->PixelRay(x, y, _width, _height, start, direction);
  double distance = 0;
  // At most one path comes back, at the distance the picker reports along the ray.
  if (_picker(start, direction, distance)) list.Add(ORXPickPath(start + direction * distance));
}

void ORXViewer::AddRep(ORXRep* pRep) {
  if (pRep) _reps.push_back(pRep);
}

// AddRep does not look for duplicates; one call here takes out every entry of the rep.
void ORXViewer::RemoveRep(ORXRep* pRep) { std::erase(_reps, pRep); }

void ORXViewer::SetEnvironment(ORXICamInfinitEnvironment* pEnvironment) {
  _spEnvironment = ORXSp<ORXICamInfinitEnvironment>(pEnvironment);
}

HRESULT ORXViewer::QueryInterface(const ORXIID& iid, void** ppv) {
  // The environment answers for this interface in the viewer's place, and without one the caller
  // gets E_NOINTERFACE. Other interfaces go to the base.
  if (iid == ORXICamInfinitEnvironment::IID) {
    if (!ppv) return E_FAIL;
    *ppv = nullptr;
    return _spEnvironment ? _spEnvironment->QueryInterface(iid, ppv) : E_NOINTERFACE;
  }
  return ORXImplements::QueryInterface(iid, ppv);
}

ORXViewer* ORXRbaUIServices::GetCurrentViewer() {
  ORXFrmLayout* pLayout = ORXFrmLayout::GetCurrentLayout();
  ORXFrmWindow* pWindow = pLayout ? pLayout->GetCurrentWindow() : nullptr;
  return pWindow ? pWindow->GetViewer() : nullptr;
}
