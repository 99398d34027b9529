#include "ORXCamJson.h"

#include <cmath>
#include <cstdio>

namespace orxcam {

namespace {
// Coordinates are millimetres; beyond this they stop being representable once the module narrows
// them to single precision for its representations.
constexpr double kMaxCoordinate = 1e9;

std::string FormatNumber(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", v);
  return text;
}
} // namespace

std::string Describe(const nlohmann::json& value) {
  if (value.is_number()) return FormatNumber(value.get<double>());
  return value.dump();
}

std::string Index(const std::string& path, std::size_t i) {
  return path + "[" + std::to_string(i) + "]";
}

Fields::Fields(const nlohmann::json& value, std::string path)
    : _value(value), _path(std::move(path)) {
  if (!_value.is_object())
    throw InputError(_path, "must be an object ({...}), got " + Describe(_value));
}

std::string Fields::PathOf(const std::string& key) const {
  return _path.empty() ? key : _path + "." + key;
}

const nlohmann::json* Fields::Find(const std::string& key) {
  _known.insert(key);
  auto it = _value.find(key);
  return it == _value.end() ? nullptr : &*it;
}

const nlohmann::json& Fields::Require(const std::string& key) {
  const nlohmann::json* p = Find(key);
  if (!p) throw InputError(PathOf(key), "missing");
  return *p;
}

bool Fields::Has(const std::string& key) { return Find(key) != nullptr; }

std::string Fields::String(const std::string& key) {
  const nlohmann::json& v = Require(key);
  if (!v.is_string()) throw InputError(PathOf(key), "must be a string, got " + Describe(v));
  return v.get<std::string>();
}

std::string Fields::String(const std::string& key, const std::string& fallback) {
  return Has(key) ? String(key) : fallback;
}

double Fields::Number(const std::string& key, double fallback) {
  const nlohmann::json* p = Find(key);
  if (!p) return fallback;
  if (!p->is_number()) throw InputError(PathOf(key), "must be a number, got " + Describe(*p));
  const double v = p->get<double>();
  if (!std::isfinite(v)) throw InputError(PathOf(key), "must be a finite number");
  return v;
}

double Fields::NumberBetween(const std::string& key, double fallback, double low, double high,
                             const char* unit) {
  const double v = Number(key, fallback);
  if (!(v > low && v < high))
    throw InputError(PathOf(key), "must be between " + FormatNumber(low) + " and " +
                                      FormatNumber(high) + " " + unit + ", got " + FormatNumber(v));
  return v;
}

int Fields::Integer(const std::string& key, int fallback, int low, int high, const char* unit) {
  const double v = Number(key, fallback);
  if (v != std::floor(v) || v < low || v > high)
    throw InputError(PathOf(key), "must be a whole number of " + std::string(unit) + " from " +
                                      std::to_string(low) + " to " + std::to_string(high) +
                                      ", got " + FormatNumber(v));
  return static_cast<int>(v);
}

bool Fields::Bool(const std::string& key, bool fallback) {
  const nlohmann::json* p = Find(key);
  if (!p) return fallback;
  if (!p->is_boolean()) throw InputError(PathOf(key), "must be true or false, got " + Describe(*p));
  return p->get<bool>();
}

ORXMathPoint Fields::Vector(const std::string& key) {
  const nlohmann::json& v = Require(key);
  const std::string path = PathOf(key);
  if (!v.is_array() || v.size() != 3)
    throw InputError(path, "must be an array of 3 numbers [x, y, z], got " + Describe(v));
  double c[3];
  for (std::size_t i = 0; i < 3; ++i) {
    if (!v[i].is_number())
      throw InputError(Index(path, i), "must be a number, got " + Describe(v[i]));
    c[i] = v[i].get<double>();
    if (!std::isfinite(c[i]) || std::abs(c[i]) > kMaxCoordinate)
      throw InputError(Index(path, i), "must be a finite number of at most 1e9 in magnitude, got " +
                                           FormatNumber(c[i]));
  }
  return {c[0], c[1], c[2]};
}

ORXMathPoint Fields::Vector(const std::string& key, const ORXMathPoint& fallback) {
  return Has(key) ? Vector(key) : fallback;
}

int Fields::Choice(const std::string& key, const std::vector<std::pair<std::string, int>>& words,
                   int fallback) {
  if (!Has(key)) return fallback;
  const std::string word = String(key);
  std::string known;
  for (const auto& [w, value] : words) {
    if (w == word) return value;
    known += (known.empty() ? "\"" : " or \"") + w + "\"";
  }
  throw InputError(PathOf(key), "must be " + known + ", got \"" + word + "\"");
}

std::vector<std::string> Fields::Strings(const std::string& key) {
  const nlohmann::json& v = Require(key);
  const std::string path = PathOf(key);
  if (!v.is_array()) throw InputError(path, "must be an array of strings, got " + Describe(v));
  std::vector<std::string> list;
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (!v[i].is_string())
      throw InputError(Index(path, i), "must be a string, got " + Describe(v[i]));
    list.push_back(v[i].get<std::string>());
  }
  return list;
}

const nlohmann::json& Fields::Array(const std::string& key) {
  static const nlohmann::json empty = nlohmann::json::array();
  const nlohmann::json* p = Find(key);
  if (!p) return empty;
  if (!p->is_array())
    throw InputError(PathOf(key), "must be an array ([...]), got " + Describe(*p));
  return *p;
}

Fields Fields::Object(const std::string& key) { return Fields(Require(key), PathOf(key)); }

void Fields::Finish() const {
  for (const auto& [key, value] : _value.items()) {
    if (_known.contains(key)) continue;
    std::string known;
    for (const std::string& k : _known)
      known += (known.empty() ? "" : ", ") + k;
    throw InputError(PathOf(key), "unknown property (known here: " + known + ")");
  }
}

} // namespace orxcam
