// Value controls: a control shows a number with a precision and a unit; the spinner is a text
// field with arrows that holds a value within its limits.
#pragma once

#include "ORXDialog/ORXDialog.h"

#include <string>

// A control that shows numbers. A value is held in the unit's base unit (metres for lengths) and
// shown in the unit: lengths 43 m, 45 mm, 46 cm, 47 km, 48 in, 49 ft, 50 yd, 51 dm, 52 µm; any
// other unit shows the value as it is, without a suffix.
class ORX_HOST_API ORXDlgControl : public ORXImplements<ORXDlgControl, ORXDialog> {
public:
  static constexpr ORXClassInfo Info{"ORXDlgControl", 1, "ORXNull", "ORXSystem"};
  using MetaBase = ORXDialog;
  using Unit = int;
  static constexpr Unit NO_UNIT = 0;

  ORXDlgControl(ORXDialog* pParent, const char* name, unsigned long style)
      : ORXImplements(pParent, name, style) {}

  // Values are shown with that many decimals of the shown number (0 to 12); fixed 1 shows them
  // all, fixed 0 drops trailing zeros. A number below 1 in magnitude that would show fewer than
  // three significant digits shows more decimals, up to three such digits (0.000275 rather than
  // 0.0003), trailing zeros beyond the precision dropped. Default: 3 decimals, fixed.
  void SetPrecision(int decimals, unsigned char fixed);
  int GetDecimals() const { return _decimals; }
  bool IsFixedPrecision() const { return _fixed; }
  void SetUnit(Unit unit) { _unit = unit; }
  Unit GetUnit() const { return _unit; }
  // The unit's suffix ("" without one) and the factor from a held value to the shown number.
  static const char* UnitSuffix(Unit unit);
  static double UnitFactor(Unit unit);

protected:
  ~ORXDlgControl() override = default;
  // The shown number, with the precision and no unit.
  std::string FormatNumber(double value) const;

private:
  int _decimals = 3;
  bool _fixed = true;
  Unit _unit = NO_UNIT;
};

// A spinner: a value within [min, max], held as given (only what it shows is rounded), changed
// by the user's typing or its arrows (one step each). Style 0x40000 is a spinner of float values
// (SetCurrentValue, SetRange: steps between the limits), 0x60000 one of double values (SetValue,
// SetMinMaxStep); both sets of operations work on either, on the one value the spinner holds. Every
// operation with a notify argument sends the spinner's modify notification when it is not 0 and the
// value changed; so does a change by the user (ORXHostDialog).
class ORX_HOST_API ORXDlgSpinner : public ORXImplements<ORXDlgSpinner, ORXDlgControl> {
public:
  static constexpr ORXClassInfo Info{"ORXDlgSpinner", 1, "ORXNull", "ORXSystem"};
  using MetaBase = ORXDlgControl;

  ORXDlgSpinner(ORXDialog* pParent, const char* name, unsigned long style);

  // Holds the value clamped to the limits, at full precision; E_FAIL (nothing changes) for a
  // value that is not finite.
  HRESULT SetValue(double value, int notify = 1);
  double GetValue() const { return _value; }
  HRESULT SetCurrentValue(float value, int notify = 1);
  float GetCurrentValue() const { return static_cast<float>(_value); }

  // New limits and arrow step; the value is brought within them. E_FAIL (nothing changes) for
  // limits that are not finite or a minimum above the maximum.
  HRESULT SetMinMaxStep(double min, double max, double step, int notify = 1);
  void GetMinMaxStep(double& min, double& max, double& step) const;
  // New limits and the number of steps between them (at least 1): the arrow step is
  // (max - min) / steps. E_FAIL (nothing changes) otherwise.
  HRESULT SetRange(float min, float max, int steps, int notify = 1);
  void GetRange(float& min, float& max, int& steps) const;

  // A printf format of one floating conversion (%f, %e or %g, with flags, width and precision)
  // for the shown number; null goes back to the precision. E_FAIL (nothing changes) for
  // another format.
  HRESULT SetFormat(const char* format);
  const char* GetFormat() const { return _format.empty() ? nullptr : _format.c_str(); }
  // The width of the text field, in characters (at least 1).
  void SetVisibleTextWidth(int characters) { _textWidth = characters < 1 ? 1 : characters; }
  int GetVisibleTextWidth() const { return _textWidth; }

  // The text shown: the number in the unit, then the unit's suffix.
  std::string GetText() const;

  ORXNotification* GetSpinnerModifyNotification() const { return _spModify.get(); }

protected:
  ~ORXDlgSpinner() override;

private:
  double Adjust(double value) const;
  void Store(double value, int notify);

  double _value = 0;
  double _min = 0, _max = 100, _step = 1;
  int _steps = 100;
  std::string _format;
  int _textWidth = 8;
  ORXSp<ORXNotification> _spModify;
};
