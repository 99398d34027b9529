// What the module did to the host, kept so that a test can compare it in one assertion.
#pragma once

#include "ORXObjectModeler/ORXTypes.h"

#include <ostream>
#include <string>
#include <vector>

struct ORXRecordedEvent {
  std::string event;
  std::string notificationClass; // empty without notification
  const void* pData;
  friend bool operator==(const ORXRecordedEvent&, const ORXRecordedEvent&) = default;
};

struct ORXRecordedModelEvent {
  std::string objectName; // the name of the object the event was sent on
  std::string notificationClass;
  std::string modifiedName;  // for an ORXModify: the name of the object it names, else empty
  std::string interfaceName; // for an ORXModify: the interface named, else empty
  int flag;
  friend bool operator==(const ORXRecordedModelEvent&, const ORXRecordedModelEvent&) = default;
};

struct ORXRecordedFatal {
  std::string expression;
  std::string file;
  int line;
  friend bool operator==(const ORXRecordedFatal&, const ORXRecordedFatal&) = default;
};

// Readable records in test failure messages.
inline std::ostream& operator<<(std::ostream& os, const ORXRecordedEvent& e) {
  return os << "{" << e.event << ", " << e.notificationClass << ", " << e.pData << "}";
}
inline std::ostream& operator<<(std::ostream& os, const ORXRecordedModelEvent& e) {
  return os << "{" << e.objectName << ", " << e.notificationClass << ", " << e.modifiedName << ", "
            << e.interfaceName << ", " << e.flag << "}";
}
inline std::ostream& operator<<(std::ostream& os, const ORXRecordedFatal& e) {
  return os << "{" << e.expression << ", " << e.file << ", " << e.line << "}";
}

struct ORX_HOST_API ORXHostRecorder {
  std::vector<ORXRecordedEvent> events;
  std::vector<ORXRecordedModelEvent> modelEvents;
  std::vector<ORXRecordedFatal> fatals;
  std::vector<std::string> nullHandles;         // interface names
  std::vector<std::string> traceLines;          // "name|level|text"
  std::vector<std::string> delayedDestructions; // class names
  // Host services asked by the module, one line each: "Service::Operation(arguments)".
  std::vector<std::string> serviceCalls;

  static ORXHostRecorder& Get();
  void Clear();
};

// Name of an interface known by identifier ("" when no metaclass declares it).
ORX_HOST_API std::string ORXInterfaceName(const ORXIID& iid);
