// A 3D visual handle: a command the user drags in a viewer. It stands at its position (an axis
// system, relative to its father handle when it has one) and shows its rep there; its
// manipulation style says how a drag moves it: 1 along its translation direction, 2 in its
// translation plane, 5 by rotation about its rotation point (0: the handle only gathers its
// children). A notification of a child handle is interpreted by its father, which by default
// sends it on as its own.
#pragma once

#include "ORXFrame/ORXCommand.h"
#include "ORXManipulation/ORXManipulator.h"
#include "ORXMath/ORXMath.h"
#include "ORXVisualization/ORXRep.h"

#include <optional>

class ORX_HOST_API ORX3DVisuHandle : public ORXImplements<ORX3DVisuHandle, ORXCommand> {
public:
  static constexpr ORXClassInfo Info{"ORX3DVisuHandle", 1, "ORXNull", "ORXSystem"};
  using MetaBase = ORXCommand;
  static constexpr int AXIS_TRANSLATION = 1;
  static constexpr int PLANE_TRANSLATION = 2;
  static constexpr int POINT_ROTATION = 5;

  // A handle that gathers others: the three values, its rep, style and manipulator.
  ORX3DVisuHandle(ORXCommand* pFather, const char* name, int a, int b, int c, ORXRep* pRep,
                  int style, ORXManipulator* pManipulator);
  // A handle of its own: update flag, style and rep, a second style and rep, a manipulator (null:
  // the host's). The handle owns its reps.
  ORX3DVisuHandle(ORXCommand* pFather, const char* name, int updateFlag, int style, ORXRep* pRep,
                  int secondStyle, ORXRep* pSecondRep, ORXManipulator* pManipulator);

  virtual void SetPosition(const ORXMathAxis& position);
  virtual void GetPosition(ORXMathAxis& position);
  virtual void SetRotationPoint(const ORXMathPoint& point);
  virtual void SetTranslationDirection(const ORXMathDirection& direction);
  virtual void SetTranslationPlane(const ORXMathPlane& plane);
  // A notification of the child pFrom (this handle's own ones too): sends it on as this handle's.
  virtual void InterpretNotification(ORX3DVisuHandle* pFrom, ORXNotification* pNotification);

  ORXMathPoint GetRotationPoint() const { return _rotationPoint; }
  ORXMathDirection GetTranslationDirection() const { return _translationDirection; }
  ORXMathPlane GetTranslationPlane() const { return _translationPlane; }
  int GetStyle() const { return _style; }
  int GetUpdateFlag() const { return _updateFlag; }
  ORXRep* GetRep() const { return _pRep; }
  // The position in world coordinates: the fathers' positions applied to this one.
  ORXMathAxis GetWorldPosition();

  // The host's manipulator: this handle sends a notification and hands it to its father.
  void Notify(ORXNotification* pNotification);
  // The transformation of the drag step in progress, given out as an
  // ORXTransformationNotification for the manipulate notification.
  void SetStep(const std::optional<ORXMathTransformation>& step) { _step = step; }
  ORXNotification* SendCommandSpecificObject(const char* className,
                                             ORXNotification* pNotification) override;

protected:
  ~ORX3DVisuHandle() override;

private:
  ORXRep* _pRep = nullptr;
  ORXRep* _pSecondRep = nullptr;
  int _updateFlag = 0;
  int _style = 0;
  ORXMathAxis _position;
  ORXMathPoint _rotationPoint;
  ORXMathDirection _translationDirection = ORXMathI;
  ORXMathPlane _translationPlane;
  std::optional<ORXMathTransformation> _step;
};
