/*
 * Clones an environment's state into a new object whose commit count starts at zero.
 */
#include "ORXHost/ORXHostEnvironment.h"

ORXSp<ORXHostEnvironment> ORXHostEnvironment::Clone() const {
  ORXSp<ORXHostEnvironment> spClone = ORXMake<ORXHostEnvironment>();
  if (!spClone) return {};
  static_cast<ORXHostEnvironmentState&>(*spClone) = *this;
  spClone->_commits = 0;
  return spClone;
}
