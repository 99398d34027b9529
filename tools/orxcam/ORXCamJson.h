// Errors of a run and the typed reading of JSON objects (scene files and session steps), so that
// every bad input is reported with the path of its field ("cameras[1].viewAngle").
#pragma once

#include "ORXMath/ORXMath.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orxcam {

// The most a coordinate of a scene (millimetres) may be in magnitude, wherever it comes from: a
// scene file, a glTF import, a navigation.
inline constexpr double kMaxCoordinate = 1e9;

// A failed run; what() is the text that follows "orxcam: " on stderr.
class Error : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// Bad input: the field's path (empty for the file as a whole) and what is wrong with it.
class InputError : public Error {
public:
  InputError(const std::string& field, const std::string& reason)
      : Error(field.empty() ? reason : field + ": " + reason) {}
};

// A JSON value as a message shows it: as the file gives it (a number in the shortest form that
// reads back the same, 90.000001 as 90.000001), strings quoted, cut after 60 characters.
std::string Describe(const nlohmann::json& value);
// A computed number in the shortest text that reads back as the same double ("800", "0.5",
// "1e+09").
std::string NumberText(double value);
// One of orxcam's own numbers (a limit, a size, a coordinate it reports), as %g.
std::string Format(double value);
// The text as it is safe to echo on a terminal, on one line: control characters (C0, DEL, C1)
// and bytes that are not UTF-8 become escapes (\n, \t, \x1B, \u009B), the rest stays.
std::string Printable(std::string_view text);
// Line and column of a byte offset of a text: "line 2, column 7".
std::string TextPosition(const std::string& text, std::size_t offset);
// Where the text stops being JSON ("line 1, column 14"), or empty when it is JSON; reads the text
// without building its value.
std::string JsonSyntaxError(const std::string& text);
// The path of the first array or object in the JSON text opened deeper than maxNesting levels:
// a field path ("viewer[0][0]") or, with pointer, a JSON pointer ("/cameras/0/extras"); none
// when the text nests no deeper. Nothing is built from the text, so that a deep one overflows
// nothing; syntax errors are left to the parse that follows.
std::optional<std::string> TooDeep(std::string_view text, int maxNesting, bool pointer);
// A warning: a line of its own on err, "orxcam: warning: <text>", the text escaped as Printable
// does. A warning never ends a run; a run that fails ends with exactly one error line,
// "orxcam: <what failed>", after any warnings it gave.
void Warn(std::ostream& err, std::string_view text);
// "cameras" + 1 -> "cameras[1]".
std::string Index(const std::string& path, std::size_t i);

// The fields of one JSON object. Each read names its key, so that Finish can reject the keys
// nobody read as unknown properties. Reads throw InputError naming the field.
class Fields {
public:
  Fields(const nlohmann::json& value, std::string path);

  const std::string& Path() const { return _path; }
  // Path of a field of this object.
  std::string PathOf(const std::string& key) const;
  bool Has(const std::string& key);
  // The field's value as the file gives it, for a message (Describe); "absent" without it.
  std::string Given(const std::string& key);

  std::string String(const std::string& key);
  std::string String(const std::string& key, const std::string& fallback);
  double Number(const std::string& key, double fallback);
  // A number above 0.
  double Positive(const std::string& key, double fallback);
  // A number strictly between low and high (message in the given unit).
  double NumberBetween(const std::string& key, double fallback, double low, double high,
                       const char* unit);
  int Integer(const std::string& key, int fallback, int low, int high, const char* unit);
  bool Bool(const std::string& key, bool fallback);
  // Three finite coordinates, at most 1e9 in magnitude (millimetres).
  ORXMathPoint Vector(const std::string& key);
  ORXMathPoint Vector(const std::string& key, const ORXMathPoint& fallback);
  // One of the given words, answered as its value.
  int Choice(const std::string& key, const std::vector<std::pair<std::string, int>>& words,
             int fallback);
  std::vector<std::string> Strings(const std::string& key);
  // An array (empty when the key is absent).
  const nlohmann::json& Array(const std::string& key);
  // The fields of an object-valued field (required).
  Fields Object(const std::string& key);

  // Fails on the first key that no read named.
  void Finish() const;

private:
  const nlohmann::json* Find(const std::string& key);
  // A required field; a missing one whose key was misspelt is reported as the unknown key.
  const nlohmann::json& Require(const std::string& key);
  // "known here: name, origin, ..." (the keys read so far).
  std::string KnownText() const;

  const nlohmann::json& _value;
  std::string _path;
  std::set<std::string> _known;
};

} // namespace orxcam
