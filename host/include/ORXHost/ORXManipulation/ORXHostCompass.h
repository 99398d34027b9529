// The host's 3D compass as a test drives it. It is the configuration of a compass move (the axis
// it stands on) and the manager of the custom handles the moved object hands over, which it keeps
// until the move ends or it is destroyed.
#pragma once

#include "ORXManipulation/ORXI3DCompass.h"
#include "ORXObjectModeler/ORXComponent.h"

#include <vector>

class ORX_HOST_API ORXHostCompass
    : public ORXImplements<ORXHostCompass, ORXComponent, ORXI3DMoveConfiguration,
                           ORXI3DCustomHandleManager> {
public:
  static constexpr ORXClassInfo Info{"ORXHostCompass", 1, "ORXNull", "ORXSystem"};
  using MetaBase = ORXComponent;
  // The title of the move's undo request: this catalogue's message, else the default text.
  static constexpr const char* CATALOG = "ORXHostCompass";
  static constexpr const char* UNDO_TITLE_KEY = "CompassMove.UndoTitle";
  static constexpr const char* UNDO_TITLE = "Move with compass";

  ORXHostCompass() = default;

  // ORXI3DMoveConfiguration
  void SetCompassAxis(const ORXMathAxis& axis) override { _axis = axis; }
  const ORXMathAxis& GetCompassAxis() const { return _axis; }
  // ORXI3DCustomHandleManager
  void AddCustomHandle(ORXI3DCustomHandle* pHandle) override;
  const std::vector<ORXSp<ORXI3DCustomHandle>>& GetCustomHandles() const { return _handles; }

  // Moves the object with the compass through its ORXISelectMove3D; each transformation is the
  // whole movement since the start. An ORXStateUndoRequest is made first, then: PrepareMove(this),
  // StartMove(null), for each transformation the custom handles' BeginMove (the first one) or
  // Move, and ApplyMove; then FinishMove, the handles' EndMove, ReleaseMove, and the handles are
  // dropped. Every call is one host request (ORXHostFrame::Call; an aborted one counts as
  // E_FAIL). The first failure, E_NOINTERFACE without ORXISelectMove3D, or S_OK.
  HRESULT Move(ORXBaseUnknown* pObject, const std::vector<ORXMathTransformation>& transformations);

  struct SnapResult {
    int answer; // 0: the object placed the compass; 1: left to the host
    ORXMathAxis axis;
  };
  // Drops the compass on the object under it (a search object, such as a picked path): the axis
  // stands at the drop point with the standard directions, and the ORXI3DCompassSnap found
  // through the object (or the object's own) may adjust it. Answer 1 (also without snap
  // interface, or when the request was aborted) leaves the axis at the drop point.
  SnapResult Snap(ORXBaseUnknown* pObject, const ORXMathPoint& dropPoint);

  // Drops the custom handles (in a host request, so that what they leave ends too); also done on
  // destruction.
  void End();

protected:
  ~ORXHostCompass() override;

private:
  ORXMathAxis _axis;
  std::vector<ORXSp<ORXI3DCustomHandle>> _handles;
};
