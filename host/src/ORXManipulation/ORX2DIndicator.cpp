/*
 * Stores the viewpoint and the two style values given to an indicator at its making.
 */
#include "ORXManipulation/ORX2DIndicator.h"

ORX2DIndicator::ORX2DIndicator(ORXCommand* pFather, const char* name, ORX2DViewpoint* pViewpoint,
                               int style, int secondStyle)
    : ORXImplements(pFather, name), _spViewpoint(pViewpoint), _style(style),
      _secondStyle(secondStyle) {}

ORX2DIndicator::~ORX2DIndicator() = default;
