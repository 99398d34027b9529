/*
 * Creates the camera trace once and passes lines to it while it is active.
 */
#include "ORXCamTrace.h"

#include "ORXServices/ORXTrace.h"

ORXTrace* ORXCamTrace::Get() {
  // A static local is initialised once, even when several threads make the first call together.
  static ORXTrace* const pTrace =
      ORXTrace::Create("ORXCamView", "Traces for cameras", "STDERR", 1024);
  return pTrace;
}

void ORXCamTrace::Write(int level, const char* text) {
  ORXTrace* pTrace = Get();
  if (pTrace->IsActive()) pTrace->Write(level, text);
}
