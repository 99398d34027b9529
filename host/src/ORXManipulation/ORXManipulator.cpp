/*
 * Holds one shared notification object for each kind a manipulator sends and gives it out through
 * static getters. As a getter returns the same pointer each time, a receiver can tell the kind by
 * comparing pointers, which is how a 3D handle recognizes the manipulate notification.
 */
#include "ORXManipulation/ORXManipulator.h"

namespace {

// Made with the library, before any test counts the live components, and kept until the process
// ends.
template <ORXName Name> ORXSp<ORXNotification> MakeNotification() {
  // The name is a template argument, so each kind is a type of its own.
  return ORXMakeAs<ORXNotification, ORXNamedNotification<Name>>();
}

// These are filled during static initialization, so the getters are meant for use after that
// point.
const ORXSp<ORXNotification> preactivate = MakeNotification<"ORXPreactivate">();
const ORXSp<ORXNotification> move = MakeNotification<"ORXMove">();
const ORXSp<ORXNotification> beginManipulate = MakeNotification<"ORXBeginManipulate">();
const ORXSp<ORXNotification> manipulate = MakeNotification<"ORXManipulate">();
const ORXSp<ORXNotification> endManipulate = MakeNotification<"ORXEndManipulate">();
const ORXSp<ORXNotification> activate = MakeNotification<"ORXActivate">();
const ORXSp<ORXNotification> context = MakeNotification<"ORXContext">();
const ORXSp<ORXNotification> endContext = MakeNotification<"ORXEndContext">();

} // namespace

// The getters hand out bare pointers; the references above keep the objects alive.
ORXNotification* ORXManipulator::GetORXPreactivate() { return preactivate.get(); }
ORXNotification* ORXManipulator::GetORXMove() { return move.get(); }
ORXNotification* ORXManipulator::GetORXBeginManipulate() { return beginManipulate.get(); }
ORXNotification* ORXManipulator::GetORXManipulate() { return manipulate.get(); }
ORXNotification* ORXManipulator::GetORXEndManipulate() { return endManipulate.get(); }
ORXNotification* ORXManipulator::GetORXActivate() { return activate.get(); }
ORXNotification* ORXManipulator::GetORXContext() { return context.get(); }
ORXNotification* ORXManipulator::GetORXEndContext() { return endContext.get(); }

// Asks for a delayed end instead of deleting the manipulator on the spot.
void ORXManipulator::Destroy() { RequestDelayedDestruction(); }
