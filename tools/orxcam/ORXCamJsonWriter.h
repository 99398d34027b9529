// JSON written as it is produced, into an output file: RapidJSON's pretty writer, indented by two,
// with each array of plain values (a point, a colour) on one line.
#pragma once

#include "ORXCamFile.h"

#include <rapidjson/prettywriter.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <type_traits>

#include <string>
#include <string_view>

namespace orxcam {

class JsonWriter {
public:
  explicit JsonWriter(OutputFile& file) : _json(file) { _json.SetIndent(' ', 2); }

  void Key(std::string_view key) {
    _json.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
  }
  // JSON text is UTF-8: a string that is not (a file name's bytes, say) keeps its ASCII, and each
  // of its other bytes is written as U+FFFD, the replacement character.
  void String(std::string_view text) {
    if (IsUtf8(text)) {
      _json.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
      return;
    }
    std::string valid;
    for (char c : text)
      valid.append(static_cast<unsigned char>(c) < 0x80 ? std::string(1, c) : "\xEF\xBF\xBD");
    _json.String(valid.data(), static_cast<rapidjson::SizeType>(valid.size()));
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
  static bool IsUtf8(std::string_view text) {
    if (std::all_of(text.begin(), text.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
      return true;
    const std::string terminated(text); // RapidJSON's input stream reads up to a NUL
    rapidjson::StringStream in(terminated.c_str());
    struct Discard {
      void Put(char) {}
    } discard;
    while (in.Tell() < terminated.size())
      if (!rapidjson::UTF8<>::Validate(in, discard)) return false;
    return true;
  }

  rapidjson::PrettyWriter<OutputFile> _json;
};

} // namespace orxcam
