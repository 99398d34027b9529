#include "ORXCam3DGeoVisu.h"

#include "ORXCamRep.h"
#include "ORXCameraModel/ORXICamera.h"
#include "ORXEvents/ORXIModelEvents.h"

namespace {
// The inheritance mode the symbol's root takes when the graphic properties give it a colour.
constexpr int kColouredInheritanceMode = 4100;
} // namespace

ORXCam3DGeoVisu::ORXCam3DGeoVisu(ORXBaseUnknown* pObject) : ORXImplements(pObject) {
  // Object events without a manager cannot be followed: nothing is subscribed. The subscription
  // holds the manager it is to be ended on.
  if (ORXSp<ORXISpecEvents> spEvents = ORXQuery<ORXISpecEvents>(static_cast<ORXComponent*>(this)))
    _deletion.Subscribe(
        spEvents->GetCallbackManager(), spEvents->GetDeleteEventName(),
        [this](void*) { OnCameraDeleted(); }, static_cast<ORXComponent*>(this));
}

ORXCam3DGeoVisu::~ORXCam3DGeoVisu() { OnCameraDeleted(); }

void ORXCam3DGeoVisu::OnCameraDeleted() {
  _deletion.Reset();
  if (_pSymbol) {
    // The symbol leaves the root now, not at the delayed destruction: the host may drop the root
    // in between.
    _pSymbol->LeaveEmptyRootToHost();
    _pSymbol->RequestDelayedDestruction();
    _pSymbol = nullptr;
  }
}

HRESULT ORXCam3DGeoVisu::ChangeComponentState(int fromState, int toState, void* pContext) {
  if (fromState < 2 && toState == 2) _deletion.Reset();
  return ORXComponent::ChangeComponentState(fromState, toState, pContext);
}

ORXRep* ORXCam3DGeoVisu::BuildRep() {
  if (!_pSymbol) {
    ORXSp<ORXBaseUnknown> spCamera = ORXQuery<ORXI3DCamera>(static_cast<ORXComponent*>(this));
    if (!spCamera) return nullptr;
    _pSymbol = ORXMake<ORXCamRep>(spCamera).detach();
    if (!_pSymbol) return nullptr;
  }
  return _pSymbol->GetSymbolRep();
}

int ORXCam3DGeoVisu::ModifyRep(ORXNotification* pNotification) {
  // A show change acts on the root the host holds. Without one (never asked for, not made while
  // the camera was looked through, or let go by the host) there is nothing to show or hide, and
  // a root built now would be in no scene and nobody's to destroy.
  // Notifications are platform classes that answer no interface: only a cast tells their kind.
  const bool showChange =
      pNotification && dynamic_cast<ORXModifyShowAttribut*>(pNotification->GetComponent());
  if (showChange && !(_pSymbol && _pSymbol->GetRootRep())) return 1;
  if (ORXExtIVisu::ModifyRep(pNotification) != 0) return 1;
  if (_pSymbol) _pSymbol->Rebuild();
  return 1;
}

void ORXCam3DGeoVisu::UnreferenceRep() {
  if (_pSymbol) _pSymbol->LeaveRootToHost();
  ORXExtIVisu::UnreferenceRep();
}

void ORXCam3DGeoVisu::SetLineGraphicAttribute(ORXRep* pRep, int propertyType,
                                              ORXVisPropertiesValues& values) {
  unsigned int red = 0, green = 0, blue = 0;
  if (!pRep || !_pSymbol || pRep != _pSymbol->GetRootRep() ||
      FAILED(values.GetColor(red, green, blue)))
    return;
  _pSymbol->SetInheritanceMode(kColouredInheritanceMode);
  if (propertyType == 0 || propertyType == 12)
    _pSymbol->SetSymbolColor(static_cast<int>(red), static_cast<int>(green), static_cast<int>(blue),
                             255);
}
