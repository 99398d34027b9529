// The host's trace service: named traces written to a destination when active.
#pragma once

#include "ORXObjectModeler/ORXTypes.h"

class ORX_HOST_API ORXTrace {
public:
  // Finds or creates the trace of that name; it lives until the process ends. A trace is active
  // when the environment variable ORX_TRACE lists its name (comma separated) or is "all".
  static ORXTrace* Create(const char* name, const char* description, const char* destination,
                          int bufferSize);
  bool IsActive() const;
  void Write(int level, const char* text);

  ORXTrace(const char* name, const char* description, const char* destination, int bufferSize);
  ~ORXTrace();
  ORXTrace(const ORXTrace&) = delete;
  ORXTrace& operator=(const ORXTrace&) = delete;
  const char* GetName() const;
  const char* GetDescription() const;
  const char* GetDestination() const;
  int GetBufferSize() const;

private:
  struct Data;
  Data* _pData;
};
