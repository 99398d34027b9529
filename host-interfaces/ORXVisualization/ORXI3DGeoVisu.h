// The interface that gives an object's 3D representation and keeps it up to date.
#pragma once

#include "ORXEvents/ORXNotification.h"
#include "ORXVisualization/ORXRep.h"
#include "ORXVisualization/ORXVisPropertiesValues.h"

class ORX_HOST_API ORXI3DGeoVisu : public ORXInterface<"ORXI3DGeoVisu"> {
public:
  // Builds the representation (the caller owns it).
  virtual ORXRep* BuildRep() = 0;
  // The representation kept by the visualization, built on first need.
  virtual ORXRep* GiveRep() = 0;
  // A model notification arrived; non-zero when handled.
  virtual int ModifyRep(ORXNotification* pNotification) = 0;
  // The host dropped the representation.
  virtual void UnreferenceRep() = 0;
  // A graphic property of the given type changed its values on the representation.
  virtual void SetLineGraphicAttribute(ORXRep* pRep, int propertyType,
                                       ORXVisPropertiesValues& values) = 0;
};
