// Builds and keeps the 3D symbol of a camera: the full symbol (eye marker, image frame, corner
// brackets, corner triangle and, for a perspective camera, the rays) when the camera is selected,
// a fixed-size pyramid otherwise, and nothing for the camera a viewer looks through.
#pragma once

#include "ORXCamModule.h"
#include "ORXCameraModel/ORXICamServices.h"
#include "ORXCameraModel/ORXICamera.h"
#include "ORXCameraModel/ORXIMovable.h"
#include "ORXFrame/ORXCommand.h"
#include "ORXVisualization/ORXRep.h"

class ORXCamRep : public ORXImplements<ORXCamRep, ORXCommand> {
public:
  static constexpr ORXClassInfo Info{"ORXCamRep", 1, "ORXNull", ORXCamFramework};
  using MetaBase = ORXCommand;

  // Takes the camera from the handle, which is released and left null.
  explicit ORXCamRep(ORXSp<ORXBaseUnknown>& spHandle);

  // Brings the symbol up to date and returns its root (null when nothing was built). A root that
  // already holds a symbol is emptied first, so that asking twice does not draw it twice.
  ORX3DBagRep* GetSymbolRep();
  ORX3DBagRep* GetRootRep() const { return _pRoot; }
  // Empties the root and builds again; E_FAIL without root or camera.
  HRESULT Rebuild();
  // The root, with the symbol in it, is the host's alone from now on; the next refresh starts a
  // new root.
  void LeaveRootToHost() { _pRoot = nullptr; }
  // Destroys the symbol in the root, then leaves the empty root to the host, whose it is.
  void LeaveEmptyRootToHost();
  void SetSymbolColor(int red, int green, int blue, int alpha);
  void SetInheritanceMode(int mode);

protected:
  ~ORXCamRep() override;

private:
  void Refresh();
  void EmptyRoot();
  void BuildFullSymbol(ORXICamFeatCamera* pCamFeat);
  void BuildSimpleSymbol(ORXICamFeatCamera* pCamFeat);
  // The camera's interfaces stay what they are for its life: each is asked for until it answers,
  // then kept, so that a rebuild does not ask again. Their values are still read at every build.
  template <class I> const ORXSp<I>& Kept(ORXSp<I>& spKept, ORXBaseUnknown* pFrom);

  ORX3DBagRep* _pRoot = nullptr;
  ORXSp<ORXI3DCamera> _spCamera;
  ORXSp<ORXICamFeatCamera> _spCamFeat;
  ORXSp<ORXIFeatCamera> _spFeat;
  ORXSp<ORXICamStateSelect> _spState;
  ORXSp<ORXIMovable> _spMovable;
};
