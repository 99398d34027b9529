/*
 * Builds the page's widgets once, then keeps six wheels in step with one camera. The camera holds
 * millimetres and the wheels metres, so ShowPoint divides by 1000 and PointOf multiplies back. An
 * edit runs from a wheel through OnOriginChange or OnTargetChange into the camera and is then
 * announced; a change reported for the same camera comes back through OnCameraChanged to
 * ShowPoints. SetEditedObjects has to supply a camera first, since the handlers return early
 * without one. It also stores the placement and update state that RestoreCameraValues writes back.
 */
#include "ORXCamPositionPropertyFrame.h"

#include "ORXCamSliderSpinner.h"
#include "ORXCameraModel/ORXICamServices.h"
#include "ORXServices/ORXParmDictionary.h"
#include "ORXServices/ORXSettingRepository.h"

#include <new>

namespace {
constexpr const char* kCatalog = "ORXCamPositionPropertyFrame";
constexpr double kMillimetresPerMetre = 1000.0;
constexpr int kSeparatorJustification = 94;
constexpr int kLabelJustification = 90;
constexpr unsigned long kWheelStyle = 0xA0000; // double mode, with the reset button
// Characters of the fields: a coordinate up to "-99999.999 mm" (100 m) with its unit.
constexpr int kTextWidth = 14;

// Gives 0 when there is no repository, which UnitOfLengthSetting turns into its default unit.
int ReadLengthSetting() {
  int value = 0;
  if (ORXSettingRepository* pRepository = ORXSettingRepository::GetRepository("cke", 0, 1)) {
    // The angle is read as the platform reads it, but apart, so that it cannot stand for an
    // absent length setting.
    int angle = 0;
    pRepository->ReadSetting("ANGLE", angle);
    pRepository->ReadSetting("LENGTH", value);
  }
  return value;
}

// Looks the length magnitude up by name to get its read-write decimals; without a length type the
// wheels show 0 decimals.
int LengthDecimals() {
  const ORXParmMagnitude* pType = ORXParmDictionary::LengthType();
  if (!pType) return 0;
  return ORXCkeNumbersDisplay::GetRWDecimalsNbProperty(
      ORXParmDictionary::FindMagnitude(pType->Name()));
}

// Accepts null because the widgets are allocated with nothrow; a failed one leaves its cell empty.
void Place(ORXDialog* pChild, int row, int column, int columnSpan, int justification) {
  if (pChild) pChild->SetGridConstraints({row, column, 1, columnSpan, justification});
}

// The point the wheels give; a coordinate whose wheel still shows the camera's keeps the camera's
// exact value (metres and back need not give the same millimetres).
ORXMathPoint PointOf(const std::array<ORXCamSliderSpinner*, 3>& wheels, const ORXMathPoint& now) {
  double xyz[3] = {now.x, now.y, now.z};
  // The test repeats the division ShowPoint made, so an untouched wheel compares equal. With x at
  // 1234.5 the wheel was given 1.2345 and x stays as it is; a wheel moved to 2 gives 2000.
  for (std::size_t i = 0; i < 3; ++i)
    if (wheels[i] && wheels[i]->GetValue() != xyz[i] / kMillimetresPerMetre)
      xyz[i] = wheels[i]->GetValue() * kMillimetresPerMetre;
  return ORXMathPoint(xyz[0], xyz[1], xyz[2]);
}

void ShowPoint(const std::array<ORXCamSliderSpinner*, 3>& wheels, const ORXMathPoint& point) {
  const double xyz[3] = {point.x, point.y, point.z};
  for (std::size_t i = 0; i < 3; ++i)
    if (wheels[i]) wheels[i]->SetValue(xyz[i] / kMillimetresPerMetre, 0);
}
} // namespace

// Settings 1 to 9 index the table from zero: 1 gives 45, 2 gives 43, 9 gives 52. Anything else,
// including the 0 of an absent setting, gives 45.
ORXDlgControl::Unit ORXCamPositionPropertyFrame::UnitOfLengthSetting(int setting) {
  static constexpr ORXDlgControl::Unit kUnits[] = {45, 43, 46, 47, 48, 49, 50, 51, 52};
  return setting >= 1 && setting <= 9 ? kUnits[setting - 1] : 45;
}

ORXCamPositionPropertyFrame::ORXCamPositionPropertyFrame(ORXDialog* pParent, const char* name,
                                                         ORXCamPropertyFrameOwner* pOwner,
                                                         unsigned long style)
    : ORXImplements(pParent, name, pOwner, style | 1) {
  const ORXDlgControl::Unit unit = UnitOfLengthSetting(ReadLengthSetting());
  const int decimals = LengthDecimals();
  static constexpr const char* kAxes[] = {"x", "y", "z"};

  // A point's separator, then a label and a wheel per coordinate, from the row given.
  auto placePoint = [&](const std::string& point, int row,
                        std::array<ORXCamSliderSpinner*, 3>& wheels) {
    // The separator's name is the point's with a small first letter, "Origin" becoming "origin".
    // The arithmetic holds only for a name that starts with a capital A to Z.
    std::string lowered = point;
    lowered[0] = static_cast<char>(lowered[0] - 'A' + 'a');
    Place(MakeSeparatorFrame(this, lowered.c_str()), row, 0, 2, kSeparatorJustification);
    for (int i = 0; i < 3; ++i) {
      // The names are put together from axis and point, such as "xOriginLabel" and "xOriginWheel",
      // so renaming a point renames its widgets.
      const std::string axis = kAxes[i];
      Place(new (std::nothrow) ORXDlgLabel(this, (axis + point + "Label").c_str(), 0), row + 1 + i,
            0, 1, kLabelJustification);
      wheels[static_cast<std::size_t>(i)] =
          MakeWheel((axis + point + "Wheel").c_str(), unit, decimals);
      Place(wheels[static_cast<std::size_t>(i)], row + 1 + i, 1, 1, kSeparatorJustification);
    }
  };
  // Each point takes four rows, a separator and three coordinates: the origin fills rows 0 to 3
  // and the target 4 to 7, which leaves 8 and 9 for the option.
  placePoint("Origin", 0, _originWheels);
  placePoint("Target", 4, _targetWheels);
  Place(MakeSeparatorFrame(this, "option"), 8, 0, 2, kSeparatorJustification);
  _pUpdateButton = new (std::nothrow) ORXDlgCheckButton(this, "updateFromViewBut", 0);
  Place(_pUpdateButton, 9, 1, 1, kLabelJustification);

  // Every drag step and the final modify of a point's wheels write that point.
  for (ORXCamSliderSpinner* pWheel : _originWheels)
    OnWheelChange(pWheel, [this] { OnOriginChange(); });
  for (ORXCamSliderSpinner* pWheel : _targetWheels)
    OnWheelChange(pWheel, [this] { OnTargetChange(); });
  if (_pUpdateButton)
    AddAnalyseNotificationCB(
        _pUpdateButton, _pUpdateButton->GetChkBModifyNotification(),
        [this](ORXCommand*, ORXNotification*, void*) { OnOptionChange(); }, nullptr);
}

// Lets go of the camera and clears the widget pointers without deleting the widgets, which were
// created with this frame as their parent.
ORXCamPositionPropertyFrame::~ORXCamPositionPropertyFrame() {
  _spCamera.reset();
  _originWheels = {};
  _targetWheels = {};
  _pUpdateButton = nullptr;
}

// Returns null when the allocation fails, so users of the wheel arrays test each entry. The range
// and the 0.1 step are in metres, like the values ShowPoint sets.
ORXCamSliderSpinner*
ORXCamPositionPropertyFrame::MakeWheel(const char* name, ORXDlgControl::Unit unit, int decimals) {
  int width = 120, height = 16;
  auto* pWheel = new (std::nothrow) ORXCamSliderSpinner(this, name, width, height, kWheelStyle);
  if (!pWheel) return nullptr;
  pWheel->SetMinMaxStep(-1e9, 1e9, 0.1);
  pWheel->SetPrecision(decimals, 1);
  pWheel->SetUnit(unit);
  pWheel->SetVisibleTextWidth(kTextWidth);
  return pWheel;
}

// Index 0 or below names this page's own catalog; higher ones are passed to the base frame shifted
// down by one, so 1 asks it for its 0.
const char* ORXCamPositionPropertyFrame::GetResourceFilename(int index) const {
  return index <= 0 ? kCatalog : ORXDlgFrame::GetResourceFilename(index - 1);
}

void ORXCamPositionPropertyFrame::SetEditedObjects(const ORXListValORXBaseUnknown_var& objects) {
  // Set before the early return below, so the page follows the number of selected objects even
  // when the camera stays the same.
  SetSensitivity(objects.size() == 1 ? ORXDlgEnable : ORXDlgDisable);
  ORXSp<ORXIFeatCamera> spCamera = FirstCamera(objects);
  // Taking the same camera again must not renew the reference, or a cancel would return to values
  // already edited. A selection without a camera leaves the former one in place.
  if (!spCamera || (_spCamera && _spCamera->IsEqual(spCamera.get()))) return;
  _spCamera = spCamera;
  _reference = ReadPlacement(_spCamera.get());
  ShowPoints();
  if (ORXSp<ORXICamMoveUpdate> spUpdate = _spCamera.Query<ORXICamMoveUpdate>()) {
    _referenceUpdateState = spUpdate->GetMoveUpdate();
    if (_pUpdateButton)
      _pUpdateButton->SetState(_referenceUpdateState != 0 ? ORXDlgChecked : ORXDlgUnchecked, 0);
  }
  ORXSp<ORXICamFeatCamera> spFeat = _spCamera.Query<ORXICamFeatCamera>();
  // In camera mode 1 the wheels and the option still show the camera's values but cannot be
  // edited.
  if (spFeat && spFeat->GetCameraMode() == 1) {
    for (ORXCamSliderSpinner* pWheel : _originWheels)
      if (pWheel) pWheel->SetSensitivity(ORXDlgDisable);
    for (ORXCamSliderSpinner* pWheel : _targetWheels)
      if (pWheel) pWheel->SetSensitivity(ORXDlgDisable);
    if (_pUpdateButton) _pUpdateButton->SetSensitivity(ORXDlgDisable);
  }
}

// Takes the current placement as the new reference, so a later RestoreCameraValues returns to the
// committed points.
void ORXCamPositionPropertyFrame::AcceptCameraValues() {
  if (!_spCamera) return;
  _reference = ReadPlacement(_spCamera.get());
  SetPageModification(1);
  Redraw(_spCamera.get());
}

void ORXCamPositionPropertyFrame::RestoreCameraValues() {
  if (!_spCamera) return;
  // The camera is written completely before the change is announced, so listeners read the
  // restored values.
  WritePlacement(_spCamera.get(), _reference);
  if (ORXSp<ORXICamMoveUpdate> spUpdate = _spCamera.Query<ORXICamMoveUpdate>())
    spUpdate->SetMoveUpdate(_referenceUpdateState);
  AnnounceChange(_spCamera.get());
  Redraw(_spCamera.get());
}

void ORXCamPositionPropertyFrame::UpdateFromCamera() {
  if (_spCamera) ShowPoints();
}

// Reacts only to the camera being edited; reports about other cameras leave the wheels alone.
void ORXCamPositionPropertyFrame::OnCameraChanged(ORXIFeatCamera* pCamera) {
  if (_spCamera && _spCamera->IsEqual(pCamera)) ShowPoints();
}

// Needs a camera: it dereferences _spCamera untested, so callers check or assign it first.
void ORXCamPositionPropertyFrame::ShowPoints() {
  ShowPoint(_originWheels, _spCamera->GetOrigin());
  ShowPoint(_targetWheels, _spCamera->GetTarget());
}

void ORXCamPositionPropertyFrame::OnOriginChange() {
  if (!_spCamera) return;
  // The camera's present origin is read again at each step, so the coordinates not being dragged
  // keep their exact values.
  _spCamera->SetOrigin(PointOf(_originWheels, _spCamera->GetOrigin()));
  AnnounceChange(_spCamera.get());
  SetPageModification(0);
}

void ORXCamPositionPropertyFrame::OnTargetChange() {
  if (!_spCamera) return;
  _spCamera->SetTarget(PointOf(_targetWheels, _spCamera->GetTarget()));
  AnnounceChange(_spCamera.get());
  SetPageModification(0);
}

void ORXCamPositionPropertyFrame::OnOptionChange() {
  if (!_spCamera || !_pUpdateButton) return;
  // Only the checked state counts as 1; any other state of the button switches the option off.
  const int state = _pUpdateButton->GetState() == ORXDlgChecked ? 1 : 0;
  if (ORXSp<ORXICamMoveUpdate> spUpdate = _spCamera.Query<ORXICamMoveUpdate>())
    spUpdate->SetMoveUpdate(state);
}
