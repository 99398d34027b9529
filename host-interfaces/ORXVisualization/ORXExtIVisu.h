// The host's generic visualization extension. A derived class overrides what it needs.
#pragma once

#include "ORXObjectModeler/ORXComponent.h"
#include "ORXVisualization/ORXI3DGeoVisu.h"

class ORX_HOST_API ORXExtIVisu : public ORXImplements<ORXExtIVisu, ORXComponent, ORXI3DGeoVisu> {
public:
  static constexpr ORXClassInfo Info{"ORXExtIVisu", 2, "ORXNull", "ORXSystem"};
  using MetaBase = ORXBaseUnknown;

  explicit ORXExtIVisu(ORXBaseUnknown* pObject = nullptr) : ORXImplements(pObject) {}
  // Nothing generic to build.
  ORXRep* BuildRep() override { return nullptr; }
  ORXRep* GiveRep() override;
  // Handles a show attribute change (shows or hides the kept rep) and answers 1; 0 otherwise.
  int ModifyRep(ORXNotification* pNotification) override;
  void UnreferenceRep() override { _pRep = nullptr; }
  // Colours the rep with the values' colour.
  void SetLineGraphicAttribute(ORXRep* pRep, int propertyType,
                               ORXVisPropertiesValues& values) override;

protected:
  ~ORXExtIVisu() override = default;

private:
  ORXRep* _pRep = nullptr;
};
