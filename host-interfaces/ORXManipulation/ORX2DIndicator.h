// The indicator of a 2D viewer: a manipulator that follows the pointer in the viewer and sends
// the manipulator's begin-manipulate, manipulate and end-manipulate notifications while a button
// is held. Its indication is where the pointer is, as a translation in the viewer's pixels (x to
// the right, y up); the pointer may lie far outside the viewer while the button is held.
#pragma once

#include "ORXManipulation/ORXManipulator.h"
#include "ORXVisualization/ORXViewpoint.h"

class ORX_HOST_API ORX2DIndicator : public ORXImplements<ORX2DIndicator, ORXManipulator> {
public:
  static constexpr ORXClassInfo Info{"ORX2DIndicator", 1, "ORXNull", "ORXSystem"};
  using MetaBase = ORXManipulator;

  // On the viewpoint of a 2D viewer, with two indication styles.
  ORX2DIndicator(ORXCommand* pFather, const char* name, ORX2DViewpoint* pViewpoint, int style,
                 int secondStyle);
  ORXMathTransformation2D GetIndication() const { return _indication; }
  // The host: the pointer is now there.
  void SetIndication(const ORXMathTransformation2D& indication) { _indication = indication; }
  ORX2DViewpoint* GetViewpoint() const { return _spViewpoint.get(); }
  int GetStyle() const { return _style; }
  int GetSecondStyle() const { return _secondStyle; }

protected:
  ~ORX2DIndicator() override;

private:
  ORXSp<ORX2DViewpoint> _spViewpoint;
  int _style;
  int _secondStyle;
  ORXMathTransformation2D _indication;
};
