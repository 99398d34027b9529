/*
 * Builds the lens page, with projection radios, a focal and a zoom wheel and a preview viewer, and
 * keeps camera, controls and preview in step. The constructor lays out the controls; their
 * callbacks are armed when the viewer reports its creation with a camera set. A change at a
 * control goes to the preview, then to the camera, and is announced; navigation in the preview
 * goes through OnViewpointChanged to the camera and the wheels. _seen holds the preview's last
 * known state, which tells navigation from the page's own writes. The reference values are what
 * RestoreCameraValues writes back.
 */
#include "ORXCamLensPropertyFrame.h"

#include "ORXCamCurrent.h"
#include "ORXCamLensConversion.h"
#include "ORXCamSliderSpinner.h"
#include "ORXCamViewModes.h"
#include "ORXCamViewpointUpdateScope.h"
#include "ORXCameraModel/ORXICamInfinitEnvironment.h"
#include "ORXDialog/ORXNavigation3DViewer.h"
#include "ORXFrame/ORXFrame.h"
#include "ORXManipulation/ORX3DIndicator.h"
#include "ORXProduct/ORXIPrdObject.h"
#include "ORXProduct/ORXRbaPLMServices.h"
#include "ORXVisualization/ORXI3DGeoVisu.h"
#include "ORXVisualization/ORXViewer.h"
#include "ORXVisualization/ORXViewpoint.h"
#include "ORXVisualization/ORXVisManager.h"

#include <new>
#include <utility>

namespace {
constexpr const char* kCatalog = "ORXCamLensPropertyFrame";
constexpr unsigned long kRowStyle = 0x80000;
constexpr unsigned long kWheelStyle = 0x8A0000; // double mode, no reset button
constexpr ORXDlgControl::Unit kFocalUnit = 45;
// Characters of the fields: a focal length up to "999.9999 mm", a zoom down to "0.0000001".
constexpr int kTextWidth = 12;
// The preview viewpoint numbers the projections the other way round.
constexpr int kViewpointConical = 1;
// A camera of projection type 0 is conical and sets 1 in the viewpoint; the other type sets 0.
// Passing a camera's number straight to the viewpoint would swap the two.
constexpr int kViewpointCylindrical = 0;
// The view modes a preview without a visualization viewer sets instead of taking the current
// viewer's environment, as {mode, state}.
constexpr int kNoEnvironmentModes[][2] = {{8, 1}, {2, 0}};

ORXCamSliderSpinner* MakeWheel(ORXDialog* pParent, const char* name, double step) {
  int width = 120, height = 16;
  auto* pWheel = new (std::nothrow) ORXCamSliderSpinner(pParent, name, width, height, kWheelStyle);
  if (!pWheel) return nullptr;
  // The range starts just above 0, because a zoom of 0 has no finite angle to convert to.
  pWheel->SetMinMaxStep(1e-7, 1e9, step);
  pWheel->SetPrecision(4, 0);
  pWheel->SetVisibleTextWidth(kTextWidth);
  return pWheel;
}

// Takes null, so that callers need not check for a control that could not be allocated.
void Show(ORXDialog* pDialog, bool shown) {
  if (pDialog) pDialog->SetVisibility(shown ? ORXDlgShow : ORXDlgHide);
}
} // namespace

// One value for all lens frames, not one per page. It is 1 from a viewer's creation until the next
// reported viewpoint change, which OnViewpointChanged drops while setting it back to 0.
int ORXCamLensPropertyFrame::previewInitialising = 0;

ORXCamLensPropertyFrame::ORXCamLensPropertyFrame(ORXDialog* pParent, const char* name,
                                                 ORXCamPropertyFrameOwner* pOwner,
                                                 unsigned long style)
    : ORXImplements(pParent, name, pOwner, style) {
  // The rows run from top to bottom, a separator before each content row; the attachments below
  // rely on this order.
  ORXDialog* rows[6] = {};
  rows[0] = MakeSeparatorFrame(this, "type");
  auto* pRadioFrame = new (std::nothrow) ORXDlgFrame(this, "typeRadioFrame", kRowStyle);
  rows[1] = pRadioFrame;
  if (pRadioFrame) {
    _pConicalRadio = new (std::nothrow) ORXDlgRadioButton(pRadioFrame, "conicalRadio", 0);
    _pCylindricalRadio = new (std::nothrow) ORXDlgRadioButton(pRadioFrame, "cylindricalRadio", 0);
  }
  rows[2] = MakeSeparatorFrame(this, "focal");
  _pFocalFrame = new (std::nothrow) ORXDlgFrame(this, "focalFrame", kRowStyle);
  rows[3] = _pFocalFrame;
  if (_pFocalFrame) {
    _pFocalLabel = new (std::nothrow) ORXDlgLabel(_pFocalFrame, "focalLabel", 0);
    _pFocalWheel = MakeWheel(_pFocalFrame, "focalWheel", 0.01);
    if (_pFocalWheel) _pFocalWheel->SetUnit(kFocalUnit);
    // The zoom pair is made in the same frame but hidden and left unattached. ShowProjection later
    // puts it in the place of the focal pair, which is the one attached here.
    _pZoomLabel = new (std::nothrow) ORXDlgLabel(_pFocalFrame, "zoomLabel", 0);
    _pZoomWheel = MakeWheel(_pFocalFrame, "zoomWheel", 0.001);
    Show(_pZoomLabel, false);
    Show(_pZoomWheel, false);
    _pFocalFrame->SetHorizontalAttachment(1, ORXDlgAttachSideBySide, {_pFocalLabel, _pFocalWheel});
  }
  rows[4] = MakeSeparatorFrame(this, "preview");
  _pViewer = new (std::nothrow) ORXNavigation3DViewer(this, "viewer", kRowStyle, 360, 240, 4);
  rows[5] = _pViewer;
  for (int i = 0; i < 6; ++i)
    SetHorizontalAttachment(i + 1, ORXDlgAttachSideBySide, {rows[i]});
  SetVerticalAttachment(1, ORXDlgAttachLeft,
                        {rows[0], rows[1], rows[2], rows[3], rows[4], rows[5]});
  SetVerticalAttachment(2, ORXDlgAttachRight,
                        {rows[0], rows[1], rows[2], rows[3], rows[4], rows[5]});

  // Without a viewer the controls remain but _pViewpoint stays null, so SetEditedObjects takes no
  // camera and the page edits nothing.
  if (!_pViewer || !_pViewer->GetViewer()) return;
  AddAnalyseNotificationCB(
      _pViewer, _pViewer->GetCreateNotification(),
      [this](ORXCommand*, ORXNotification*, void*) { OnViewerCreated(); }, nullptr);
  CopyCurrentViewer();
  // Comes after the copy, so that the preview starts without a clipping plane whatever the copy
  // did.
  _pViewer->GetViewer()->RemoveClippingPlane();
  _pViewpoint = &_pViewer->GetViewer()->GetMain3DViewpoint();
  _pIndicator = new (std::nothrow) ORX3DIndicator(this, "fgIndicator", _pViewpoint);
  if (_pIndicator) _pViewer->SetIndicator(_pIndicator, 1);
  AttachProduct();
}

void ORXCamLensPropertyFrame::CopyCurrentViewer() {
  ORXViewer* pCurrent = ORXCamCurrent::WindowViewer();
  if (!pCurrent) return;
  ORX3DViewer& preview = *_pViewer->GetViewer();
  ORXCamViewModes::Copy(*pCurrent, preview);
  if (ORXVizViewer* pVizViewer = preview.GetVizViewer()) {
    // A 3D viewer is a platform class that answers no interface of its own: only a cast tells one.
    if (auto* pCurrent3D = dynamic_cast<ORX3DViewer*>(pCurrent)) {
      // Attach takes over the reference that comes with the clone, so it is released at the end of
      // this block.
      ORXSp<ORXICamInfinitEnvironment> spClone =
          ORXSp<ORXICamInfinitEnvironment>::Attach(pCurrent3D->GetCloneOfInfiniteEnvironment());
      pVizViewer->SetInfiniteEnvironment(spClone.get());
    }
  } else {
    for (auto [mode, state] : kNoEnvironmentModes)
      preview.SetViewMode(mode, state);
  }
}

// Each early return leaves _spProductPath null. The preview is then merely without the product,
// and DetachProduct has nothing to do.
void ORXCamLensPropertyFrame::AttachProduct() {
  ORXSp<ORXIPrdOccurrence> spProduct = ORXRbaPLMServices::GetUIActiveProduct();
  if (!spProduct) return;
  void* pv = nullptr;
  if (FAILED(spProduct->QueryProductObject(ORXIPrdObject::IID, &pv)) || !pv) return;
  ORXSp<ORXIPrdObject> spObject = ORXSp<ORXIPrdObject>::Attach(static_cast<ORXIPrdObject*>(pv));
  ORXVisManager* pVisManager = ORXVisManager::GetVisManager();
  if (!pVisManager) return;
  ORXSp<ORXPathElement> spPath =
      ORXMake<ORXPathElement>(std::vector<ORXBaseUnknown*>{spObject.get()});
  if (!spPath) return;
  // The path and the interface list are kept as members because DetachProduct must name the same
  // ones to the visualization manager.
  _interfaces = {ORXI3DGeoVisu::IID};
  _spProductPath = ORXSp<ORXBaseUnknown>(static_cast<ORXComponent*>(spPath.get()));
  pVisManager->AttachTo(_spProductPath.get(), _pViewpoint, _interfaces, nullptr, 0, 0, 0, 0, 0);
}

// Needs _pViewpoint still set, so its callers clear that pointer only afterwards. The path is
// reset at the end, which makes a second call, such as the destructor's after the viewer's
// destruction, return at once.
void ORXCamLensPropertyFrame::DetachProduct() {
  if (!_spProductPath) return;
  if (ORXVisManager* pVisManager = ORXVisManager::GetVisManager(); pVisManager && _pViewpoint)
    pVisManager->DetachFrom(_spProductPath.get(), _pViewpoint, _interfaces, 1);
  _spProductPath.reset();
}

// The subscriptions end first, so that no viewer or viewpoint event reaches a page that is being
// taken down. The viewpoint and the indicator are only forgotten here, not deleted.
ORXCamLensPropertyFrame::~ORXCamLensPropertyFrame() {
  _viewerDestroyed.Reset();
  _animationStarted.Reset();
  _animationStopped.Reset();
  _viewpointModified.Reset();
  DetachProduct();
  _spCamera.reset();
  _pViewpoint = nullptr;
  _pIndicator = nullptr;
}

// Index 0 is this page's own catalog and the higher ones move down by one for the base class: 2
// here is 1 there.
const char* ORXCamLensPropertyFrame::GetResourceFilename(int index) const {
  return index <= 0 ? kCatalog : ORXDlgFrame::GetResourceFilename(index - 1);
}

void ORXCamLensPropertyFrame::SetEditedObjects(const ORXListValORXBaseUnknown_var& objects) {
  if (!_pViewpoint) return;
  // With several objects selected the first camera is still shown, but the page is disabled.
  SetSensitivity(objects.size() == 1 ? ORXDlgEnable : ORXDlgDisable);
  ORXSp<ORXIFeatCamera> spCamera = FirstCamera(objects);
  // Setting the same camera again changes nothing. Otherwise KeepReferenceValues would take the
  // edited values as the reference, and a restore could no longer reach the values before the
  // edit.
  if (!spCamera || (_spCamera && _spCamera->IsEqual(spCamera.get()))) return;
  _spCamera = spCamera;
  KeepReferenceValues();
  ShowCamera();
}

void ORXCamLensPropertyFrame::UpdateFromCamera() {
  if (_spCamera && _pViewpoint) ShowCamera();
}

// Uses the camera and the viewpoint unchecked; SetEditedObjects and UpdateFromCamera make sure of
// both before they call.
void ORXCamLensPropertyFrame::ShowCamera() {
  _filmHeight = ORXCamLensConversion::FILM_HEIGHT;
  // A value without a finite answer leaves the wheel as it is.
  if (auto focal = ORXCamLensConversion::FocalFromAngle(_spCamera->GetViewAngle(), _filmHeight);
      focal && _pFocalWheel)
    _pFocalWheel->SetValue(*focal, 0);
  if (_pZoomWheel) _pZoomWheel->SetValue(_spCamera->GetZoom(), 0);
  ShowProjection(_spCamera->GetProjectionType());
  SetPreviewFromCamera();
}

void ORXCamLensPropertyFrame::ShowProjection(int projection) {
  const bool conical = projection == 0;
  ORXDialog* pShownWheel = conical ? static_cast<ORXDialog*>(_pFocalWheel) : _pZoomWheel;
  // The wheel's visibility tells which pair is in place. If the right one is already shown, the
  // attachments are left alone, so repeated calls with the same projection do not swap anything.
  if (pShownWheel && pShownWheel->GetVisibility() == ORXDlgHide && _pFocalFrame) {
    ORXDialog* pNewLabel = conical ? _pFocalLabel : _pZoomLabel;
    ORXDialog* pOldLabel = conical ? _pZoomLabel : _pFocalLabel;
    ORXDialog* pOldWheel = conical ? static_cast<ORXDialog*>(_pZoomWheel) : _pFocalWheel;
    Show(pNewLabel, true);
    Show(pShownWheel, true);
    Show(pOldLabel, false);
    Show(pOldWheel, false);
    _pFocalFrame->ReplaceKeepAttachments(pNewLabel, pOldLabel);
    _pFocalFrame->ReplaceKeepAttachments(pShownWheel, pOldWheel);
  }
  if (ORXDlgRadioButton* pRadio = conical ? _pConicalRadio : _pCylindricalRadio)
    pRadio->SetState(ORXDlgChecked, 0);
}

// The camera's doubles become floats in the viewpoint. _seen is therefore read back from the
// viewpoint and not taken from the camera; otherwise the rounding alone would look like a
// navigation and be written into the camera.
void ORXCamLensPropertyFrame::SetPreviewFromCamera() {
  const ORXCamViewpointUpdateScope update(*_pViewpoint, 0);
  _pViewpoint->SetOrigin(ORXMathPointf(_spCamera->GetOrigin()));
  _pViewpoint->SetSightDirection(ORXMathDirectionf(_spCamera->GetSightDirection()),
                                 ORXMathDirectionf(_spCamera->GetUpDirection()));
  _pViewpoint->SetFocus(static_cast<float>(_spCamera->GetFocusDistance()));
  // Only the value of the projection in use is given to the viewpoint; the other one stays in the
  // camera.
  if (_spCamera->GetProjectionType() == 0) {
    _pViewpoint->SetProjectionType(kViewpointConical);
    _pViewpoint->SetAngle(static_cast<float>(_spCamera->GetViewAngle()));
  } else {
    _pViewpoint->SetProjectionType(kViewpointCylindrical);
    _pViewpoint->SetZoom(static_cast<float>(_spCamera->GetZoom()));
  }
  // Before the group ends: a viewpoint may announce it as it ends.
  _seen = ReadPreview();
}

ORXCamLensPropertyFrame::PreviewState ORXCamLensPropertyFrame::ReadPreview() const {
  return {_pViewpoint->GetOrigin(),        _pViewpoint->GetSightDirection(),
          _pViewpoint->GetUpDirection(),   _pViewpoint->GetFocus(),
          _pViewpoint->GetAngle(),         _pViewpoint->GetZoom(),
          _pViewpoint->GetProjectionType()};
}

void ORXCamLensPropertyFrame::OnViewerCreated() {
  if (!_pViewpoint || !_spCamera) return;
  previewInitialising = 1;
  // Done before the viewpoint subscriptions below, so that on a first creation they do not yet
  // hear of this write.
  SetPreviewFromCamera();

  auto* pSubscriber = static_cast<ORXComponent*>(this);
  if (ORX3DViewer* pViewer = _pViewer ? _pViewer->GetViewer() : nullptr)
    _viewerDestroyed.Subscribe(
        pViewer->GetCallbackManager(), ORXViewer::VIEWER_DESTROYED,
        [this](void*) { OnViewerDestroyed(); }, pSubscriber);
  ORXCallbackManager* pEvents = _pViewpoint->GetCallbackManager();
  _animationStarted.Subscribe(
      pEvents, ORXViewpoint::VIEWPOINT_ANIMATION_STARTED, [this](void*) { OnAnimationStarted(); },
      pSubscriber);
  // The end of an animation and a plain modification share one handler. It ignores what is
  // reported while the viewpoint is still animated, so an animation reaches the camera as one
  // change, at its end.
  auto onChanged = [this](void*) { OnViewpointChanged(); };
  _animationStopped.Subscribe(pEvents, ORXViewpoint::VIEWPOINT_ANIMATION_STOPED, onChanged,
                              pSubscriber);
  _viewpointModified.Subscribe(pEvents, ORXViewpoint::VIEWPOINT_MODIFIED, onChanged, pSubscriber);

  // The control callbacks are added once for the life of the page, even if the viewer reports its
  // creation again; the subscriptions above are renewed each time.
  if (!_armed) {
    _armed = true;
    for (ORXDlgRadioButton* pRadio : {_pConicalRadio, _pCylindricalRadio})
      if (pRadio)
        AddAnalyseNotificationCB(
            pRadio, pRadio->GetRadBModifyNotification(),
            [this](ORXCommand*, ORXNotification*, void*) { OnProjectionChange(); }, nullptr);
    OnWheelChange(_pFocalWheel, [this] { OnFocalChange(); });
    OnWheelChange(_pZoomWheel, [this] { OnZoomChange(); });
  }

  // A camera in mode 1 has its lens values shown, but the wheels and radios do not let them be
  // changed.
  ORXSp<ORXICamFeatCamera> spFeat = _spCamera.Query<ORXICamFeatCamera>();
  if (spFeat && spFeat->GetCameraMode() == 1) {
    for (ORXCamSliderSpinner* pWheel : {_pFocalWheel, _pZoomWheel})
      if (pWheel) pWheel->SetSensitivity(ORXDlgDisable);
    for (ORXDlgRadioButton* pRadio : {_pConicalRadio, _pCylindricalRadio})
      if (pRadio) pRadio->SetSensitivity(ORXDlgDisable);
  }
}

// The control callbacks stay registered, but with _pViewpoint null they return at once. Accepting
// and restoring go on working, as they need only the camera.
void ORXCamLensPropertyFrame::OnViewerDestroyed() {
  _viewerDestroyed.Reset();
  _animationStarted.Reset();
  _animationStopped.Reset();
  _viewpointModified.Reset();
  DetachProduct();
  _pViewpoint = nullptr;
}

void ORXCamLensPropertyFrame::OnProjectionChange() {
  if (!_pViewpoint || !_spCamera) return;
  int projection = -1;
  if (_pConicalRadio && _pConicalRadio->GetState() == ORXDlgChecked)
    projection = 0;
  else if (_pCylindricalRadio && _pCylindricalRadio->GetState() == ORXDlgChecked)
    projection = 1;
  // Both radios report here, so a call may find no radio checked or the projection the camera
  // already has; neither counts as a change.
  if (projection < 0 || projection == _spCamera->GetProjectionType()) return;

  // The camera holds both an angle and a zoom, and the other handlers keep them in step where the
  // conversion has an answer. Switching the projection therefore only picks the other value; the
  // angle is converted just to show its focal length.
  const double angle = _spCamera->GetViewAngle();
  const double zoom = _spCamera->GetZoom();
  {
    const ORXCamViewpointUpdateScope update(*_pViewpoint, 0);
    if (projection == 0) {
      _pViewpoint->SetProjectionType(kViewpointConical);
      _pViewpoint->SetAngle(static_cast<float>(angle));
    } else {
      _pViewpoint->SetProjectionType(kViewpointCylindrical);
      _pViewpoint->SetZoom(static_cast<float>(zoom));
    }
    // Taken while the update group is still open: a change reported when it ends then compares
    // equal to _seen and is not written back to the camera.
    _seen = ReadPreview();
  }
  ShowProjection(projection);
  if (projection == 0) {
    if (auto focal = ORXCamLensConversion::FocalFromAngle(angle, _filmHeight);
        focal && _pFocalWheel)
      _pFocalWheel->SetValue(*focal, 0);
  } else if (_pZoomWheel) {
    _pZoomWheel->SetValue(zoom, 0);
  }
  _spCamera->SetProjectionType(projection);
  AnnounceChange(_spCamera.get());
  SetPageModification(0);
}

void ORXCamLensPropertyFrame::OnFocalChange() {
  if (!_pViewpoint || !_spCamera || !_pFocalWheel) return;
  const std::optional<double> angle =
      ORXCamLensConversion::AngleFromFocal(_pFocalWheel->GetValue(), _filmHeight);
  // A focal length without a finite angle, or one that gives the angle the camera already has, is
  // no change: nothing is announced and the page is not marked.
  if (!angle || *angle == _spCamera->GetViewAngle()) return;
  {
    const ORXCamViewpointUpdateScope update(*_pViewpoint, 0);
    _pViewpoint->SetAngle(static_cast<float>(*angle));
    _seen = ReadPreview();
  }
  _spCamera->SetViewAngle(*angle);
  // The zoom follows the angle at the present focus distance, so that a later switch to the
  // cylindrical projection frames alike. At a focus distance of 0 there is no answer and the
  // camera keeps its zoom.
  if (auto zoom = ORXCamLensConversion::ZoomFromAngle(*angle, _spCamera->GetFocusDistance()))
    _spCamera->SetZoom(*zoom);
  AnnounceChange(_spCamera.get());
  SetPageModification(0);
}

// The counterpart of OnFocalChange: here the zoom is the value set and the view angle follows from
// it, or stays as it is when the conversion has no answer.
void ORXCamLensPropertyFrame::OnZoomChange() {
  if (!_pViewpoint || !_spCamera || !_pZoomWheel) return;
  const double zoom = _pZoomWheel->GetValue();
  if (zoom == _spCamera->GetZoom()) return;
  {
    const ORXCamViewpointUpdateScope update(*_pViewpoint, 0);
    _pViewpoint->SetZoom(static_cast<float>(zoom));
    _seen = ReadPreview();
  }
  _spCamera->SetZoom(zoom);
  if (auto angle = ORXCamLensConversion::AngleFromZoom(zoom, _spCamera->GetFocusDistance()))
    _spCamera->SetViewAngle(*angle);
  AnnounceChange(_spCamera.get());
  SetPageModification(0);
}

void ORXCamLensPropertyFrame::OnViewpointChanged() {
  if (previewInitialising == 1) {
    previewInitialising = 0;
    return;
  }
  // Returning during an animation leaves _seen as it was before the animation, so the last report
  // is compared with that state and carries the whole movement.
  if (!_pViewpoint || !_spCamera || _pViewpoint->IsAnimated()) return;
  const PreviewState now = ReadPreview();
  // _seen moves on before the camera is written, so that a viewpoint report arriving during the
  // writes below is compared with the present state and not handled twice.
  const PreviewState before = std::exchange(_seen, now);
  const bool animated = std::exchange(_animating, false);
  if (now == before) {
    // Nothing moved: the camera keeps its exact values, and is drawn again after an animation.
    if (animated) {
      // OnAnimationStarted set the flag to 0; an animation that ended where it began must still
      // put it back to 1.
      _spCamera->SetUpdateFlag(1);
      SendModify(_spCamera.get());
    }
    return;
  }
  // What the navigation changed comes from the viewpoint (in single precision); the rest keeps
  // the camera's own values.
  Placement placement = ReadPlacement(_spCamera.get());
  // Each part is compared on its own. If only the zoom changed, an origin coordinate of 0.1 stays
  // exactly that in the camera instead of becoming the float's 0.100000001.
  if (now.origin != before.origin) placement.origin = ORXMathPoint(now.origin);
  if (now.sight != before.sight)
    if (auto sight = ORXCamLensConversion::UnitDirection(ORXMathDirection(now.sight)))
      placement.sight = *sight;
  if (now.up != before.up)
    if (auto up = ORXCamLensConversion::UnitDirection(ORXMathDirection(now.up))) placement.up = *up;
  // The focus distance also places the target below: origin (0, 0, 10), sight (0, 0, -1) and focus
  // 4 give the target (0, 0, 6).
  const double focus = now.focus != before.focus ? now.focus : _spCamera->GetFocusDistance();
  // The target stays where the preview looks: on the sight line, at the focus distance.
  if (now.origin != before.origin || now.sight != before.sight || now.focus != before.focus)
    placement.target = placement.origin + placement.sight * focus;
  // The projection in use gives the primary value; the other follows at the focus distance, so
  // that both projections frame alike.
  double angle = _spCamera->GetViewAngle();
  double zoom = _spCamera->GetZoom();
  // The dependent value is worked out even when the primary one is unchanged, because a new focus
  // distance alone alters the relation between angle and zoom.
  if (_spCamera->GetProjectionType() == 0) {
    if (now.angle != before.angle) angle = now.angle;
    if (auto z = ORXCamLensConversion::ZoomFromAngle(angle, focus)) zoom = *z;
  } else {
    if (now.zoom != before.zoom) zoom = now.zoom;
    if (auto a = ORXCamLensConversion::AngleFromZoom(zoom, focus)) angle = *a;
  }
  WritePlacement(_spCamera.get(), placement);
  _spCamera->SetViewAngle(angle);
  _spCamera->SetZoom(zoom);
  _spCamera->SetFocusDistance(focus);
  _spCamera->SetUpdateFlag(1);
  if (_spCamera->GetProjectionType() == 0) {
    if (auto focal = ORXCamLensConversion::FocalFromAngle(angle, _filmHeight);
        focal && _pFocalWheel)
      _pFocalWheel->SetValue(*focal, 0);
  } else if (_pZoomWheel) {
    _pZoomWheel->SetValue(zoom, 0);
  }
  AnnounceChange(_spCamera.get());
  SetPageModification(0);
}

// The flag stays 0 until OnViewpointChanged handles the end of the animation. _animating tells it
// then that the camera needs drawing again even if nothing moved.
void ORXCamLensPropertyFrame::OnAnimationStarted() {
  if (!_spCamera) return;
  _spCamera->SetUpdateFlag(0);
  _animating = true;
}

// A change announced for the edited camera refreshes the wheels, the radios and the preview. The
// reference values stay, so a restore still goes back past that change.
void ORXCamLensPropertyFrame::OnCameraChanged(ORXIFeatCamera* pCamera) {
  if (_spCamera && _spCamera->IsEqual(pCamera)) UpdateFromCamera();
}

// What cancel writes back: the camera's lens and placement as it holds them now.
void ORXCamLensPropertyFrame::KeepReferenceValues() {
  _referenceProjection = _spCamera->GetProjectionType();
  _referenceAngle = _spCamera->GetViewAngle();
  _referenceFocusDistance = _spCamera->GetFocusDistance();
  _referenceZoom = _spCamera->GetZoom();
  _referenceUpdateFlag = _spCamera->GetUpdateFlag();
  _reference = ReadPlacement(_spCamera.get());
}

// Accepting makes the present values the new reference: an angle of 20 changed to 30 and accepted,
// then changed to 35 and restored, comes back to 30.
void ORXCamLensPropertyFrame::AcceptCameraValues() {
  if (!_spCamera) return;
  KeepReferenceValues();
  // The change handlers pass 0 here after an edit; 1 is passed only on acceptance.
  SetPageModification(1);
  Redraw(_spCamera.get());
}

// Writes all reference values, changed or not, and announces them once at the end, so that
// followers see the restored camera as a whole. The reference itself is kept, so restoring again
// gives the same result.
void ORXCamLensPropertyFrame::RestoreCameraValues() {
  if (!_spCamera) return;
  _spCamera->SetProjectionType(_referenceProjection);
  _spCamera->SetViewAngle(_referenceAngle);
  _spCamera->SetZoom(_referenceZoom);
  _spCamera->SetFocusDistance(_referenceFocusDistance);
  WritePlacement(_spCamera.get(), _reference);
  _spCamera->SetUpdateFlag(_referenceUpdateFlag);
  AnnounceChange(_spCamera.get());
  Redraw(_spCamera.get());
}
