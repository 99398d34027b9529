// The module's camera trace: one process-wide trace "ORXCamView", created at first use.
#pragma once

class ORXTrace;

class ORXCamTrace {
public:
  static ORXTrace* Get();
  // Writes the line at that level when the trace is active.
  static void Write(int level, const char* text);
};
