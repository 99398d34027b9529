// The manipulator: a command that turns the pointer's moves into notifications (over a visual
// handle, or in a 2D viewer through an indicator). Each notification kind is one object of the
// host, named by its accessor; listeners register for that object and the manipulator sends that
// same object.
#pragma once

#include "ORXEvents/ORXNotification.h"
#include "ORXFrame/ORXCommand.h"
#include "ORXMath/ORXMath.h"

class ORX_HOST_API ORXManipulator : public ORXImplements<ORXManipulator, ORXCommand> {
public:
  static constexpr ORXClassInfo Info{"ORXManipulator", 1, "ORXNull", "ORXSystem"};
  using MetaBase = ORXCommand;

  // The pointer came over the handle.
  static ORXNotification* GetORXPreactivate();
  // The pointer moved over the handle without a button.
  static ORXNotification* GetORXMove();
  // A drag starts, goes one step, ends.
  static ORXNotification* GetORXBeginManipulate();
  static ORXNotification* GetORXManipulate();
  static ORXNotification* GetORXEndManipulate();
  // A click; a context menu asked and closed.
  static ORXNotification* GetORXActivate();
  static ORXNotification* GetORXContext();
  static ORXNotification* GetORXEndContext();

  explicit ORXManipulator(ORXCommand* pFather = nullptr, const char* name = nullptr)
      : ORXImplements(pFather, name) {}
  // Ends the manipulator: it leaves its father and the host releases it after the current
  // request.
  void Destroy();

protected:
  ~ORXManipulator() override = default;
};

// What a drag step did: the transformation from the previous pointer position to this one, given
// by the handle as its specific object for the manipulate notification.
class ORX_HOST_API ORXTransformationNotification
    : public ORXImplements<ORXTransformationNotification, ORXNotification> {
public:
  static constexpr ORXClassInfo Info{"ORXTransformationNotification", 1, "ORXNull", "ORXSystem"};
  using MetaBase = ORXNotification;

  explicit ORXTransformationNotification(const ORXMathTransformation& transformation)
      : _transformation(transformation) {}
  const ORXMathTransformation& GetTransformation() const { return _transformation; }

protected:
  ~ORXTransformationNotification() override = default;

private:
  ORXMathTransformation _transformation;
};
