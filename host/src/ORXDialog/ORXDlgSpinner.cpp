/*
 * Holds a spinner's value within its range and turns it into text. The value, range and step are
 * in held units (metres for lengths); the unit's factor is applied only when text is made. The
 * setters that change the value go through Adjust and then Store, which notifies on a real change
 * alone.
 */
#include "ORXDialog/ORXDlgSpinner.h"
#include "ORXDialog/ORXDlgNotifications.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

struct UnitRow {
  ORXDlgControl::Unit unit;
  const char* suffix;
  double factor; // shown number per held value
};

// Lengths are held in metres.
constexpr UnitRow kUnits[] = {
    {43, "m", 1.0},         {45, "mm", 1000.0},     {46, "cm", 100.0},
    {47, "km", 0.001},      {48, "in", 1 / 0.0254}, {49, "ft", 1 / 0.3048},
    {50, "yd", 1 / 0.9144}, {51, "dm", 10.0},       {52, "\xC2\xB5m", 1e6},
};

// Null for a unit outside the table; the callers then use an empty suffix and a factor of 1.
const UnitRow* FindUnit(ORXDlgControl::Unit unit) {
  for (const UnitRow& row : kUnits)
    if (row.unit == unit) return &row;
  return nullptr;
}

constexpr int kMaxDecimals = 12;
// How many significant digits a small number keeps, and its decimals at most (below that it
// shows as 0).
constexpr int kSignificantDigits = 3;
constexpr int kMaxShownDecimals = 20;

// One floating conversion with flags, width and precision, and any text around it ("%%" too).
bool IsNumberFormat(const char* format) {
  // SetFormat relies on this check, because GetText passes the stored text to snprintf with one
  // double. "%.2f" passes; "%d", "%*f", "%lf" and "%f %f" are refused, as is a lone "%" at the
  // end. Width and precision may have two digits each.
  int conversions = 0;
  for (const char* p = format; *p; ++p) {
    if (*p != '%') continue;
    if (*++p == '%') continue;
    while (*p && std::strchr("-+ 0#", *p))
      ++p;
    for (int digits = 0; std::isdigit(static_cast<unsigned char>(*p)); ++digits, ++p)
      if (digits == 2) return false;
    if (*p == '.') {
      ++p;
      for (int digits = 0; std::isdigit(static_cast<unsigned char>(*p)); ++digits, ++p)
        if (digits == 2) return false;
    }
    if (!*p || !std::strchr("fFeEgG", *p)) return false;
    ++conversions;
  }
  return conversions == 1;
}

} // namespace

// ORXDlgControl

void ORXDlgControl::SetPrecision(int decimals, unsigned char fixed) {
  _decimals = std::clamp(decimals, 0, kMaxDecimals);
  _fixed = fixed != 0;
}

const char* ORXDlgControl::UnitSuffix(Unit unit) {
  const UnitRow* pRow = FindUnit(unit);
  return pRow ? pRow->suffix : "";
}

double ORXDlgControl::UnitFactor(Unit unit) {
  const UnitRow* pRow = FindUnit(unit);
  return pRow ? pRow->factor : 1.0;
}

std::string ORXDlgControl::FormatNumber(double value) const {
  const double shown = value * UnitFactor(_unit);
  // A small number keeps three significant digits, so that it is told from its neighbours.
  int decimals = _decimals;
  if (shown != 0 && std::abs(shown) < 1) {
    // For 0.01234 the logarithm's floor is -2, so 3 - 1 + 2 = 4 decimals are needed and "0.0123"
    // comes out. The clamp never goes below the set precision.
    const int needed =
        kSignificantDigits - 1 - static_cast<int>(std::floor(std::log10(std::abs(shown))));
    decimals = std::clamp(needed, _decimals, kMaxShownDecimals);
  }
  // Room for the longest double: 309 digits before the point, a sign, the point and the decimals.
  char text[400];
  std::snprintf(text, sizeof text, "%.*f", decimals, shown);
  std::string number = text;
  if (const std::size_t point = number.find('.'); point != std::string::npos) {
    // Zeros beyond the precision go, and all trailing zeros without fixed precision.
    const std::size_t keep = _fixed ? point + 1 + static_cast<std::size_t>(_decimals) : point;
    number.erase(std::max(number.find_last_not_of('0') + 1, keep));
    if (number.back() == '.') number.pop_back();
  }
  // What rounds to zero is shown without a sign.
  if (number.find_first_not_of("-0.") == std::string::npos && number.front() == '-')
    number.erase(0, 1);
  return number;
}

// ORXDlgSpinner

ORXDlgSpinner::ORXDlgSpinner(ORXDialog* pParent, const char* name, unsigned long style)
    : ORXImplements(pParent, name, style),
      _spModify(ORXMakeAs<ORXNotification, ORXDlgSpinnerModifyNotification>()) {}

ORXDlgSpinner::~ORXDlgSpinner() = default;

double ORXDlgSpinner::Adjust(double value) const {
  const double adjusted = std::clamp(value, _min, _max);
  return adjusted == 0 ? 0.0 : adjusted; // no negative zero
}

void ORXDlgSpinner::Store(double value, int notify) {
  // Setting the same value again notifies nobody, whatever notify says.
  if (value == _value) return;
  _value = value;
  if (notify) SendNotification(_spModify.get());
}

HRESULT ORXDlgSpinner::SetValue(double value, int notify) {
  // A NaN would pass through the clamp and compare unequal to itself, so Store would notify each
  // time.
  if (!std::isfinite(value)) return E_FAIL;
  Store(Adjust(value), notify);
  return S_OK;
}

HRESULT ORXDlgSpinner::SetCurrentValue(float value, int notify) {
  return SetValue(static_cast<double>(value), notify);
}

HRESULT ORXDlgSpinner::SetMinMaxStep(double min, double max, double step, int notify) {
  // Everything is checked before a field is written, so a refused call leaves the old range whole.
  // std::clamp also needs min not above max.
  if (!std::isfinite(min) || !std::isfinite(max) || !std::isfinite(step) || min > max)
    return E_FAIL;
  _min = min;
  _max = max;
  _step = step;
  // The held value is pulled into the new range; listeners hear of it only if it moved.
  Store(Adjust(_value), notify);
  return S_OK;
}

void ORXDlgSpinner::GetMinMaxStep(double& min, double& max, double& step) const {
  min = _min;
  max = _max;
  step = _step;
}

HRESULT ORXDlgSpinner::SetRange(float min, float max, int steps, int notify) {
  if (steps < 1) return E_FAIL;
  // The difference is taken in double so that two large floats do not overflow. A range of 0 to 10
  // in 4 steps gives a step of 2.5.
  const HRESULT hr = SetMinMaxStep(min, max, (double(max) - double(min)) / steps, notify);
  if (SUCCEEDED(hr)) _steps = steps;
  return hr;
}

void ORXDlgSpinner::GetRange(float& min, float& max, int& steps) const {
  min = static_cast<float>(_min);
  max = static_cast<float>(_max);
  steps = _steps;
}

HRESULT ORXDlgSpinner::SetFormat(const char* format) {
  if (!format) {
    _format.clear();
    return S_OK;
  }
  if (!IsNumberFormat(format)) return E_FAIL;
  _format = format;
  return S_OK;
}

std::string ORXDlgSpinner::GetText() const {
  std::string text;
  if (_format.empty()) {
    text = FormatNumber(_value);
  } else {
    char buffer[128];
    // The format receives the number in the shown unit: 0.0125 held, in mm with "%.1f", reads
    // "12.5 mm" once the suffix is added. Text beyond 127 characters is cut.
    std::snprintf(buffer, sizeof buffer, _format.c_str(), _value * UnitFactor(GetUnit()));
    text = buffer;
  }
  const char* suffix = UnitSuffix(GetUnit());
  return *suffix ? text + " " + suffix : text;
}
