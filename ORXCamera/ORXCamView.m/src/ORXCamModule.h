// What every class of the module shares: its framework name and the fatal-error report.
#pragma once

#include "ORXServices/ORXFatalError.h"

#include <source_location>

inline constexpr const char* ORXCamFramework = "ORXCamera";

// Reports a broken host contract with the expression, the class's source file and the caller's
// line; the caller then goes no further.
inline void ORXCamFatal(const char* expression, const char* sourceFile,
                        std::source_location where = std::source_location::current()) {
  ORXFatalErrorSimple(expression, sourceFile, static_cast<int>(where.line()));
}

// The metaclass operations every exported class of the module offers by name, declared in the
// class (ORX_CAM_EXPORTED_OPERATIONS) and defined once in its source file
// (ORX_CAM_EXPORTED_OPERATIONS_OF(Class)); CreateItself is the class's own.
#define ORX_CAM_EXPORTED_OPERATIONS                                                                \
  static const ORXIID& ClassId();                                                                  \
  static const char* ClassName();                                                                  \
  const char* IsA() const;                                                                         \
  bool IsAKindOf(std::string_view className) const;                                                \
  static const ORXMetaClass* MetaObject();                                                         \
  const ORXMetaClass* GetMetaObject() const override;                                              \
  static ORXBaseUnknown* CreateItself();
#define ORX_CAM_EXPORTED_OPERATIONS_OF(Class)                                                      \
  const ORXIID& Class::ClassId() {                                                                 \
    static constexpr ORXIID id = ORXIIDOf(#Class);                                                 \
    return id;                                                                                     \
  }                                                                                                \
  const char* Class::ClassName() { return Info.className; }                                        \
  const char* Class::IsA() const { return static_cast<const ORXComponent*>(this)->IsA(); }         \
  bool Class::IsAKindOf(std::string_view className) const {                                        \
    return static_cast<const ORXComponent*>(this)->IsAKindOf(className);                           \
  }                                                                                                \
  const ORXMetaClass* Class::MetaObject() { return ORXImplements::MetaObject(); }                  \
  const ORXMetaClass* Class::GetMetaObject() const { return MetaObject(); }
