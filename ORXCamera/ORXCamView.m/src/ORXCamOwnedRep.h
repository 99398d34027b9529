// A rep made by the module and not yet handed to a group or to the host: destroyed with what it
// holds when a host call ends the request first.
#pragma once

#include "ORXVisualization/ORXRep.h"

#include <memory>

struct ORXCamRepDestroyer {
  void operator()(ORXRep* pRep) const { pRep->Destroy(); }
};

template <class Rep> using ORXCamOwnedRep = std::unique_ptr<Rep, ORXCamRepDestroyer>;
