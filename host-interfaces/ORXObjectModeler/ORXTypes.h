// Basic types of the object modeler: status codes, interface identifiers, export markers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#define ORX_HOST_API __attribute__((visibility("default")))
#define ORX_EXPORT __attribute__((visibility("default")))

using HRESULT = std::int32_t;
inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
inline constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);

inline constexpr bool SUCCEEDED(HRESULT hr) { return hr >= 0; }
inline constexpr bool FAILED(HRESULT hr) { return hr < 0; }

// An interface identifier: a 64-bit FNV-1a digest of the interface name, so that an interface can
// be found by identifier or by name and both lead to the same row.
struct ORXIID {
  std::uint64_t value = 0;
  friend constexpr bool operator==(ORXIID, ORXIID) = default;
};

constexpr ORXIID ORXIIDOf(std::string_view name) {
  std::uint64_t h = 1469598103934665603ull;
  for (char c : name) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  return ORXIID{h};
}

// A class or interface name usable as a template argument.
template <std::size_t N> struct ORXName {
  char text[N]{};
  constexpr ORXName(const char (&s)[N]) {
    for (std::size_t i = 0; i < N; ++i)
      text[i] = s[i];
  }
};
