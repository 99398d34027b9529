// The parameter dictionary's magnitudes (the length) and the user's number of decimals for each.
#pragma once

#include "ORXObjectModeler/ORXTypes.h"

#include <string>

class ORX_HOST_API ORXParmMagnitude {
public:
  explicit ORXParmMagnitude(std::string name) : _name(std::move(name)) {}
  const std::string& Name() const { return _name; }

private:
  std::string _name;
};

class ORX_HOST_API ORXParmDictionary {
public:
  // The type of lengths ("LENGTH"); it lives as long as the host.
  static const ORXParmMagnitude* LengthType();
  // The magnitude of that name, or null.
  static const ORXParmMagnitude* FindMagnitude(const std::string& name);
};

class ORX_HOST_API ORXCkeNumbersDisplay {
public:
  // The number of decimals the user reads and writes values of that magnitude with (3 for
  // lengths unless the host set another; 0 without a magnitude).
  static int GetRWDecimalsNbProperty(const ORXParmMagnitude* pMagnitude);
  // The host's side: the length decimals; Reset goes back to 3.
  static void SetLengthDecimals(int decimals);
  static void Reset();
};
