// JSON written as it is produced, into an output file: RapidJSON's pretty writer, indented by two,
// with each array of plain values (a point, a colour) on one line.
#pragma once

#include "ORXCamFile.h"

#include <rapidjson/prettywriter.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <type_traits>

#include <string_view>

namespace orxcam {

class JsonWriter {
public:
  explicit JsonWriter(OutputFile& file) : _json(file) { _json.SetIndent(' ', 2); }

  void Key(std::string_view key) {
    _json.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
  }
  void String(std::string_view text) {
    _json.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
  }
  void Bool(bool b) { _json.Bool(b); }
  void Int(int i) { _json.Int(i); }
  void Uint64(std::uint64_t i) { _json.Uint64(i); }
  // A number that JSON cannot hold (infinite, not a number) is null, as nlohmann-json writes it.
  void Double(double d) { std::isfinite(d) ? _json.Double(d) : _json.Null(); }
  void StartObject() { _json.StartObject(); }
  void EndObject() { _json.EndObject(); }
  void StartArray() { _json.StartArray(); }
  void EndArray() { _json.EndArray(); }
  // A string value whose text the caller then writes straight into the file, quotes included.
  void RawStringStart() { _json.RawValue("", 0, rapidjson::kStringType); }
  // A value given as JSON text.
  void Raw(std::string_view json) {
    _json.RawValue(json.data(), json.size(), rapidjson::kObjectType);
  }

  // An array of plain values, on one line: its values are written by the function.
  template <class Values> void Line(Values values) {
    _json.StartArray();
    _json.SetFormatOptions(rapidjson::kFormatSingleLineArray);
    values();
    _json.EndArray();
    _json.SetFormatOptions(rapidjson::kFormatDefault);
  }
  template <class Number> void Numbers(std::initializer_list<Number> numbers) {
    Line([&] {
      for (Number n : numbers)
        if constexpr (std::is_integral_v<Number>)
          _json.Int(n);
        else
          Double(n);
    });
  }

private:
  rapidjson::PrettyWriter<OutputFile> _json;
};

} // namespace orxcam
