// What a plug-in module publishes: a versioned record over its table of registrations. The host
// looks every creation and condition function up by the exported name that a row gives.
#pragma once

#include "ORXObjectModeler/ORXMetaClass.h"

#include <cstddef>

class ORXCommand;

enum class ORXExposure { Tie, BOA, Command };

// Creation function of an extension: the interface bound to pObject, one reference for the caller.
using ORXCreateExtensionFn = ORXBaseUnknown* (*)(ORXBaseUnknown* pObject, void* pContext);
// Condition of a conditional row: non-zero when the extension is offered for pObject.
using ORXConditionFn = int (*)(ORXBaseUnknown* pObject);
// Creation function of a command registered by name.
using ORXCreateCommandFn = ORXCommand* (*)();

struct ORXRegistration {
  ORXExposure via;
  const char* lateType;                // extended late type; null for a command
  const char* interfaceName;           // answered interface; for a command, its name
  const char* createFunction;          // exported name of the creation function
  const char* conditionFunction;       // exported name of the condition, or null
  const ORXMetaClass* (*metaObject)(); // tie metaclass (Tie) or class metaclass (BOA, Command)
};

inline constexpr int ORXModuleRecordVersion = 1;

struct ORXModuleRecord {
  int version;
  const char* name;
  const ORXRegistration* rows;
  std::size_t count;
};

// Name of the entry point every module exports: const ORXModuleRecord* ORXGetModuleRecord().
inline constexpr const char* ORXModuleEntryPoint = "ORXGetModuleRecord";
using ORXModuleEntryFn = const ORXModuleRecord* (*)();
