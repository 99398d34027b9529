// An ambience environment of the rendering model ("PCCMemAmbienceEnvironment"): the tree shows
// cameras below it, and a camera selected there is edited inside the ambience.
#pragma once

#include "ORXHost/ORXObjectModeler/ORXHostObject.h"

class ORX_HOST_API ORXHostAmbienceEnvironment
    : public ORXImplements<ORXHostAmbienceEnvironment, ORXHostObject> {
public:
  static constexpr ORXClassInfo Info{"PCCMemAmbienceEnvironment", 1, "PCCMemAmbienceEnvironment",
                                     "ORXSystem"};
  using MetaBase = ORXHostObject;

  explicit ORXHostAmbienceEnvironment(std::string name)
      : ORXImplements("PCCMemAmbienceEnvironment", std::move(name)) {}

protected:
  ~ORXHostAmbienceEnvironment() override = default;
};
