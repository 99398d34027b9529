/*
 * Stores the 3D viewpoint an indicator is made for.
 */
#include "ORXManipulation/ORX3DIndicator.h"

ORX3DIndicator::ORX3DIndicator(ORXCommand* pFather, const char* name, ORX3DViewpoint* pViewpoint)
    : ORXImplements(pFather, name), _spViewpoint(pViewpoint) {}

ORX3DIndicator::~ORX3DIndicator() = default;
