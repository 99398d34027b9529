#include "ORXCamSliderSpinner.h"

namespace {
constexpr double kDoubleLimit = 1e10;
constexpr float kFloatLimit = 100000.0f;
// Over the float range of -100000 to 100000 this makes (100000 + 100000) / 200000 = 1 per step,
// the same step that the wheel is given.
constexpr int kFloatSteps = 200000;
} // namespace

ORXCamSliderSpinner::ORXCamSliderSpinner(ORXDialog* pParent, const ORXString& name, int& width,
                                         int& height, unsigned long style)
    : ORXDlgFrame(pParent, name.c_str(), style), _spDrag(ORXMake<ORXDlgSliderDragNotification>()),
      _spModify(ORXMake<ORXDlgSliderModifyNotification>()),
      _style(style &
             (ORXCamWheel::RADIUS_FROM_HEIGHT | ORXCamWheel::NO_RESET_BUTTON | DOUBLE_MODE)) {
  _pWheel = new (std::nothrow) ORXCamWheel(this, name + "Slider", width, height, _style | 0xC0000);
  if (_pWheel) {
    AddAnalyseNotificationCB(
        _pWheel, _pWheel->GetSliderDragNotification(),
        [this](ORXCommand* pSender, ORXNotification* pNotification, void* pData) {
          OnWheelDrag(pSender, pNotification, pData);
        },
        nullptr);
    AddAnalyseNotificationCB(
        _pWheel, _pWheel->GetSliderModifyNotification(),
        [this](ORXCommand* pSender, ORXNotification* pNotification, void* pData) {
          OnWheelModify(pSender, pNotification, pData);
        },
        nullptr);
  }

  const std::string spinnerName = name + "Spinner";
  if (IsDoubleMode()) {
    if (_pWheel) _pWheel->SetMinMaxStep(-kDoubleLimit, kDoubleLimit, 1.0);
    _pSpinner = new (std::nothrow) ORXDlgSpinner(this, spinnerName.c_str(), 0x60000);
    if (_pSpinner) _pSpinner->SetMinMaxStep(-kDoubleLimit, kDoubleLimit, 1.0, 1);
  } else {
    if (_pWheel) _pWheel->SetMinMaxStep(-kFloatLimit, kFloatLimit, 1.0);
    _pSpinner = new (std::nothrow) ORXDlgSpinner(this, spinnerName.c_str(), 0x40000);
    if (_pSpinner) _pSpinner->SetRange(-kFloatLimit, kFloatLimit, kFloatSteps, 1);
  }
  if (_pSpinner)
    AddAnalyseNotificationCB(
        _pSpinner, _pSpinner->GetSpinnerModifyNotification(),
        [this](ORXCommand* pSender, ORXNotification* pNotification, void* pData) {
          OnSpinnerModify(pSender, pNotification, pData);
        },
        nullptr);

  // One row: the wheel, then the spinner stretching to the frame's right side.
  SetHorizontalAttachment(1, ORXDlgAttachSideBySide, {_pWheel, _pSpinner});
  SetVerticalAttachment(1, ORXDlgAttachLeft, {_pWheel});
  SetVerticalAttachment(2, ORXDlgAttachLeft, {_pSpinner});
  SetVerticalAttachment(3, ORXDlgAttachRight, {_pSpinner});
}

// The wheel and the spinner are children of the frame and go with it.
ORXCamSliderSpinner::~ORXCamSliderSpinner() = default;

HRESULT ORXCamSliderSpinner::SetCurrentValue(float value, int notify) {
  // Setting the value already shown does nothing at all: no notification is sent even if asked
  // for, and the wheel is not touched.
  if (!_pSpinner || _pSpinner->GetCurrentValue() == value) return S_OK;
  _pSpinner->SetCurrentValue(value, notify);
  // The value is read back instead of reusing the argument, so the wheel shows what the spinner
  // really holds.
  if (_pWheel) _pWheel->SetValue(static_cast<double>(_pSpinner->GetCurrentValue()), 0);
  return S_OK;
}

float ORXCamSliderSpinner::GetCurrentValue() {
  return _pSpinner ? _pSpinner->GetCurrentValue() : 0.0f;
}

HRESULT ORXCamSliderSpinner::SetRange(float min, float max, int steps) {
  // The wheel's step is divided by the steps.
  if (steps < 1) return E_FAIL;
  // A range of 0 to 100 in 50 steps gives the wheel a step of 2. Both limits are widened before
  // the subtraction so that the difference is not rounded to float.
  if (_pWheel) _pWheel->SetMinMaxStep(min, max, (double(max) - double(min)) / steps);
  if (_pSpinner) _pSpinner->SetRange(min, max, steps, 1);
  return S_OK;
}

HRESULT ORXCamSliderSpinner::GetRange(float& min, float& max, int& steps) {
  // Without a spinner the three output values are left as the caller passed them.
  if (!_pSpinner) return E_FAIL;
  _pSpinner->GetRange(min, max, steps);
  return S_OK;
}

HRESULT ORXCamSliderSpinner::SetFormat(const char* format) {
  return _pSpinner ? _pSpinner->SetFormat(format) : E_FAIL;
}

const char* ORXCamSliderSpinner::GetFormat() {
  return _pSpinner ? _pSpinner->GetFormat() : nullptr;
}

HRESULT ORXCamSliderSpinner::SetVisibleTextWidth(int characters) {
  if (!_pSpinner) return E_FAIL;
  _pSpinner->SetVisibleTextWidth(characters);
  return S_OK;
}

int ORXCamSliderSpinner::GetVisibleTextWidth() {
  return _pSpinner ? _pSpinner->GetVisibleTextWidth() : 0;
}

void ORXCamSliderSpinner::SetSensitivity(unsigned long state) {
  if (_pWheel) _pWheel->SetSensitivity(state);
  // The qualified call runs ORXDialog's own version and bypasses any override in the spinner's
  // class; IsSetSensitivity reads the state back the same way.
  if (_pSpinner) _pSpinner->ORXDialog::SetSensitivity(state);
}

short ORXCamSliderSpinner::IsSetSensitivity() {
  return _pSpinner ? _pSpinner->ORXDialog::IsSetSensitivity() : 0;
}

HRESULT ORXCamSliderSpinner::SetValue(double value, int notify) {
  // As in SetCurrentValue, an equal value ends the call before any notification; the comparison is
  // exact, with no tolerance.
  if (!_pSpinner || _pSpinner->GetValue() == value) return S_OK;
  _pSpinner->SetValue(value, notify);
  if (_pWheel) _pWheel->SetValue(_pSpinner->GetValue(), 0);
  return S_OK;
}

double ORXCamSliderSpinner::GetValue() { return _pSpinner ? _pSpinner->GetValue() : 0.0; }

HRESULT ORXCamSliderSpinner::SetMinMaxStep(double min, double max, double step) {
  // The step goes to both children unchanged, unlike SetRange, which derives the wheel's step from
  // a count.
  if (_pWheel) _pWheel->SetMinMaxStep(min, max, step);
  if (_pSpinner) _pSpinner->SetMinMaxStep(min, max, step, 1);
  return S_OK;
}

HRESULT ORXCamSliderSpinner::GetMinMaxStep(double& min, double& max, double& step) {
  if (!_pSpinner) return E_FAIL;
  _pSpinner->GetMinMaxStep(min, max, step);
  return S_OK;
}

void ORXCamSliderSpinner::SetPrecision(int decimals, unsigned char fixed) {
  if (_pSpinner) _pSpinner->ORXDlgControl::SetPrecision(decimals, fixed);
}

void ORXCamSliderSpinner::SetUnit(ORXDlgControl::Unit unit) {
  if (_pSpinner) _pSpinner->ORXDlgControl::SetUnit(unit);
}

void ORXCamSliderSpinner::FollowWheel() {
  if (!_pWheel || !_pSpinner) return;
  const double value = _pWheel->GetValue();
  // Float mode narrows the wheel's double, so the spinner may hold a rounded value. The zero keeps
  // this copy from notifying, and the calling handler sends the single notification itself.
  if (IsDoubleMode())
    _pSpinner->SetValue(value, 0);
  else
    _pSpinner->SetCurrentValue(static_cast<float>(value), 0);
}

void ORXCamSliderSpinner::OnWheelDrag(ORXCommand*, ORXNotification*, void*) {
  // The spinner is updated before the parent is told, because a parent that answers by reading the
  // value gets the spinner's.
  FollowWheel();
  SendNotification(_spDrag.get());
}

void ORXCamSliderSpinner::OnWheelModify(ORXCommand*, ORXNotification*, void*) {
  FollowWheel();
  SendNotification(_spModify.get());
}

void ORXCamSliderSpinner::OnSpinnerModify(ORXCommand*, ORXNotification*, void*) {
  if (!_pSpinner) return;
  // The value is read through the accessor of the current mode and widened for the wheel.
  const double value =
      IsDoubleMode() ? _pSpinner->GetValue() : static_cast<double>(_pSpinner->GetCurrentValue());
  if (_pWheel) _pWheel->SetValue(value, 0);
  // A spinner change is reported as a modify, never as a drag.
  SendNotification(_spModify.get());
}
