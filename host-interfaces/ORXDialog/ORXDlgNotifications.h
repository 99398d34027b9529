// The notifications of the dialog toolkit: one class per kind, so that a listener and a record can
// tell them apart. A control makes its own objects and sends those.
#pragma once

#include "ORXEvents/ORXNotification.h"

template <ORXName Name>
class ORXDlgNotification : public ORXImplements<ORXDlgNotification<Name>, ORXNotification> {
public:
  static constexpr ORXClassInfo Info{Name.text, 1, "ORXNull", "ORXSystem"};
  using MetaBase = ORXNotification;
  ORXDlgNotification() = default;

protected:
  ~ORXDlgNotification() override = default;
};

// A value control is being moved (one per intermediate change).
using ORXDlgSliderDragNotification = ORXDlgNotification<"ORXDlgSliderDragNotification">;
// A value control's change is complete.
using ORXDlgSliderModifyNotification = ORXDlgNotification<"ORXDlgSliderModifyNotification">;
// A push button was pressed.
using ORXDlgPushBActivateNotification = ORXDlgNotification<"ORXDlgPushBActivateNotification">;
// The user changed a spinner's value.
using ORXDlgSpinnerModifyNotification = ORXDlgNotification<"ORXDlgSpinnerModifyNotification">;
