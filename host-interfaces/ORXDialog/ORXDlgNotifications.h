// The notifications of the dialog toolkit, one class per kind. A control makes its own objects and
// sends those.
#pragma once

#include "ORXEvents/ORXNotification.h"

// A value control is being moved (one per intermediate change).
using ORXDlgSliderDragNotification = ORXNamedNotification<"ORXDlgSliderDragNotification">;
// A value control's change is complete.
using ORXDlgSliderModifyNotification = ORXNamedNotification<"ORXDlgSliderModifyNotification">;
// A push button was pressed.
using ORXDlgPushBActivateNotification = ORXNamedNotification<"ORXDlgPushBActivateNotification">;
// The user changed a spinner's value.
using ORXDlgSpinnerModifyNotification = ORXNamedNotification<"ORXDlgSpinnerModifyNotification">;
// A check button's state changed.
using ORXDlgChkBModifyNotification = ORXNamedNotification<"ORXDlgChkBModifyNotification">;
// A viewer's window was made.
using ORXDlgViewerCreateNotification = ORXNamedNotification<"ORXDlgViewerCreateNotification">;
// A radio button's state changed.
using ORXDlgRadBModifyNotification = ORXNamedNotification<"ORXDlgRadBModifyNotification">;
