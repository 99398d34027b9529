// The factories of the camera's lens and position editors, as the editor manager finds them.
#pragma once

#include "ORXFrame/ORXEditor.h"

class ORX_HOST_API ORXICamLensPropertyEditorFactory
    : public ORXInterface<"ORXICamLensPropertyEditorFactory", ORXIEditorFactory> {};

class ORX_HOST_API ORXICamPositionPropertyEditorFactory
    : public ORXInterface<"ORXICamPositionPropertyEditorFactory", ORXIEditorFactory> {};
