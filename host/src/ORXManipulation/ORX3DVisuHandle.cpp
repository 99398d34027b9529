/*
 * Implements a 3D handle that can be nested in other handles through the command tree. Positions
 * are relative to the father handle and are combined up the tree into a world position.
 * Notifications climb the same way: each handle sends one as its own and hands it to its father,
 * together with the step of the drag. A listener can fetch that step through
 * SendCommandSpecificObject while the notification is being sent.
 */
#include "ORXManipulation/ORX3DVisuHandle.h"

#include <cstring>

namespace {
ORXMathTransformation PlacementOf(const ORXMathAxis& axis) {
  ORXMathTransformation t;
  t.columns[0] = axis.first;
  t.columns[1] = axis.second;
  t.columns[2] = axis.third;
  t.translation = axis.origin;
  return t;
}
} // namespace

ORX3DVisuHandle::ORX3DVisuHandle(ORXCommand* pFather, const char* name, int, int, int, ORXRep* pRep,
                                 int style, ORXManipulator*)
    : ORXImplements(pFather, name), _pRep(pRep), _style(style) {}

ORX3DVisuHandle::ORX3DVisuHandle(ORXCommand* pFather, const char* name, int updateFlag, int style,
                                 ORXRep* pRep, int, ORXRep* pSecondRep, ORXManipulator*)
    : ORXImplements(pFather, name), _pRep(pRep), _pSecondRep(pSecondRep), _updateFlag(updateFlag),
      _style(style) {}

ORX3DVisuHandle::~ORX3DVisuHandle() {
  // Both pointers may name the same representation, and the test keeps it from being destroyed
  // twice.
  if (_pSecondRep && _pSecondRep != _pRep) _pSecondRep->Destroy();
  if (_pRep) _pRep->Destroy();
}

void ORX3DVisuHandle::SetPosition(const ORXMathAxis& position) { _position = position; }
void ORX3DVisuHandle::GetPosition(ORXMathAxis& position) { position = _position; }
void ORX3DVisuHandle::SetRotationPoint(const ORXMathPoint& point) { _rotationPoint = point; }
void ORX3DVisuHandle::SetTranslationDirection(const ORXMathDirection& direction) {
  _translationDirection = direction;
}
void ORX3DVisuHandle::SetTranslationPlane(const ORXMathPlane& plane) { _translationPlane = plane; }

// The recursion ends at a father that is not a 3D handle. A handle at (1,0,0) in an unrotated top
// handle at (5,0,0) is at (6,0,0).
ORXMathAxis ORX3DVisuHandle::GetWorldPosition() {
  ORXMathAxis position;
  GetPosition(position);
  if (auto* pFather = dynamic_cast<ORX3DVisuHandle*>(GetFather()))
    return PlacementOf(pFather->GetWorldPosition()) * position;
  return position;
}

// Sent on as this handle's, with the step of the child that sent it, and handed up.
void ORX3DVisuHandle::InterpretNotification(ORX3DVisuHandle* pFrom,
                                            ORXNotification* pNotification) {
  // The child's step is borrowed for this notification alone; the handle's own is put back at the
  // end.
  const std::optional<ORXMathTransformation> own = _step;
  if (pFrom && pFrom != this) _step = pFrom->_step;
  SendNotification(pNotification);
  if (auto* pFather = dynamic_cast<ORX3DVisuHandle*>(GetFather()))
    pFather->InterpretNotification(this, pNotification);
  _step = own;
}

void ORX3DVisuHandle::Notify(ORXNotification* pNotification) {
  // A listener may drop the last reference to the handle, which must outlast the climb.
  ORXSp<ORXCommand> spKeep(this);
  InterpretNotification(this, pNotification);
}

ORXNotification* ORX3DVisuHandle::SendCommandSpecificObject(const char* className,
                                                            ORXNotification* pNotification) {
  // Compares pointers, which works because ORXManipulator gives out one shared object for each
  // kind. The caller receives the reference that detach lets go.
  if (className && std::strcmp(className, "ORXTransformationNotification") == 0 && _step &&
      pNotification && pNotification == ORXManipulator::GetORXManipulate())
    return ORXMakeAs<ORXNotification, ORXTransformationNotification>(*_step).detach();
  return ORXCommand::SendCommandSpecificObject(className, pNotification);
}
