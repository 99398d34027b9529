// The manipulator: turns the pointer's moves over a visual handle into the handle's notifications.
// Each notification kind is one object of the host, named by its accessor; listeners register for
// that object and the manipulator sends that same object.
#pragma once

#include "ORXEvents/ORXNotification.h"
#include "ORXMath/ORXMath.h"

class ORX_HOST_API ORXManipulator : public ORXImplements<ORXManipulator, ORXComponent> {
public:
  static constexpr ORXClassInfo Info{"ORXManipulator", 1, "ORXNull", "ORXSystem"};
  using MetaBase = ORXComponent;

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

  ORXManipulator() = default;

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
