/*
 * Offers one magnitude, LENGTH, and the number of decimals for displaying it.
 */
#include "ORXServices/ORXParmDictionary.h"

namespace {
const ORXParmMagnitude kLength("LENGTH");
constexpr int kDefaultDecimals = 3;
int lengthDecimals = kDefaultDecimals;
} // namespace

const ORXParmMagnitude* ORXParmDictionary::LengthType() { return &kLength; }

const ORXParmMagnitude* ORXParmDictionary::FindMagnitude(const std::string& name) {
  return name == kLength.Name() ? &kLength : nullptr;
}

int ORXCkeNumbersDisplay::GetRWDecimalsNbProperty(const ORXParmMagnitude* pMagnitude) {
  // Compares addresses, not names, so the pointer must come from LengthType or FindMagnitude; null
  // or a copy gives 0.
  return pMagnitude == &kLength ? lengthDecimals : 0;
}

void ORXCkeNumbersDisplay::SetLengthDecimals(int decimals) { lengthDecimals = decimals; }

void ORXCkeNumbersDisplay::Reset() { lengthDecimals = kDefaultDecimals; }
