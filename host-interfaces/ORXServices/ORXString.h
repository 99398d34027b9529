// Strings: ORXString for identifiers and resource keys, ORXUnicodeString for user texts (UTF-8).
#pragma once

#include <string>
#include <string_view>

using ORXString = std::string;

class ORXUnicodeString {
public:
  ORXUnicodeString() = default;
  // A null pointer gives an empty text, because std::string must not be built from null.
  ORXUnicodeString(const char* text) : _text(text ? text : "") {}
  ORXUnicodeString(std::string text) : _text(std::move(text)) {}

  const std::string& ConvertToStdString() const { return _text; }
  // The pointer is good only until the next Append, assignment or destruction.
  const char* c_str() const { return _text.c_str(); }
  bool IsEmpty() const { return _text.empty(); }
  ORXUnicodeString& Append(std::string_view text) {
    _text.append(text);
    return *this;
  }
  // Compares bytes: an accented letter in composed and in decomposed UTF-8 counts as different.
  friend bool operator==(const ORXUnicodeString&, const ORXUnicodeString&) = default;

private:
  std::string _text;
};
