/*
 * Records every service call passed to Enter and then gives it two chances to fail: a throw armed
 * for one service name, and the fault counter.
 */
#include "ORXHost/ORXServices/ORXHostServices.h"
#include "ORXHost/ORXTesting/ORXHostFaults.h"
#include "ORXHost/ORXTesting/ORXHostRecorder.h"
#include "ORXObjectModeler/ORXHostAbort.h"

#include <cstdio>

ORXHostServices& ORXHostServices::Get() {
  static ORXHostServices services;
  return services;
}

void ORXHostServices::Enter(const std::string& service, const std::string& arguments) {
  ORXHostRecorder::Get().serviceCalls.push_back(service + "(" + arguments + ")");
  if (!_throwAt.empty() && _throwAt == service) {
    // Disarmed before the throw, so the next call of the same service goes through.
    _throwAt.clear();
    throw ORXHostAbort();
  }
  ORXHostFaults::ServicePoint(service);
}

void ORXHostServices::Reset() { *this = ORXHostServices(); }

std::string ORXHostServices::Text(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}
