/*
 * Collects fatal errors and trace lines in one process-wide recorder and also prints them. Traces
 * are created once per name, live until the program exits, and are switched on through the
 * ORX_TRACE environment variable.
 */
#include "ORXHost/ORXTesting/ORXHostRecorder.h"
#include "ORXServices/ORXFatalError.h"
#include "ORXServices/ORXTrace.h"

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <sstream>
#include <string>

ORXHostRecorder& ORXHostRecorder::Get() {
  static ORXHostRecorder recorder;
  return recorder;
}

void ORXHostRecorder::Clear() { *this = ORXHostRecorder(); }

// Records and prints the error, then returns, so the caller carries on.
void ORXFatalErrorSimple(const char* expression, const char* sourceFile, int line) {
  ORXHostRecorder::Get().fatals.push_back(
      {expression ? expression : "", sourceFile ? sourceFile : "", line});
  std::fprintf(stderr, "fatal error: %s (%s:%d)\n", expression ? expression : "",
               sourceFile ? sourceFile : "", line);
}

struct ORXTrace::Data {
  std::string name, description, destination;
  int bufferSize;
};

ORXTrace::ORXTrace(const char* name, const char* description, const char* destination,
                   int bufferSize)
    : _pData(new Data{name, description, destination, bufferSize}) {}

ORXTrace::~ORXTrace() { delete _pData; }

ORXTrace* ORXTrace::Create(const char* name, const char* description, const char* destination,
                           int bufferSize) {
  static std::mutex lock;
  // A deque keeps its elements in place when it grows at the end, so the returned pointers stay
  // valid. For a name that already exists, the other arguments are ignored.
  static std::deque<ORXTrace> traces;
  std::lock_guard guard(lock);
  for (ORXTrace& t : traces)
    if (t._pData->name == name) return &t;
  return &traces.emplace_back(name, description, destination, bufferSize);
}

// The variable is read on each call. "a,b" activates the traces named a and b; spaces are not
// trimmed, so they count as part of a name.
bool ORXTrace::IsActive() const {
  const char* env = std::getenv("ORX_TRACE");
  if (!env) return false;
  std::stringstream list(env);
  for (std::string item; std::getline(list, item, ',');)
    if (item == "all" || item == _pData->name) return true;
  return false;
}

void ORXTrace::Write(int level, const char* text) {
  ORXHostRecorder::Get().traceLines.push_back(_pData->name + "|" + std::to_string(level) + "|" +
                                              text);
  // Only the exact destination "STDOUT" selects standard output; any other value goes to standard
  // error.
  std::FILE* out = _pData->destination == "STDOUT" ? stdout : stderr;
  std::fputs(text, out);
}

const char* ORXTrace::GetName() const { return _pData->name.c_str(); }
const char* ORXTrace::GetDescription() const { return _pData->description.c_str(); }
const char* ORXTrace::GetDestination() const { return _pData->destination.c_str(); }
int ORXTrace::GetBufferSize() const { return _pData->bufferSize; }
