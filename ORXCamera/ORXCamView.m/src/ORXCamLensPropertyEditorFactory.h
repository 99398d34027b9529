// Makes the lens page's editor for the property dialog: an extension of the editor manager,
// answering for the editor named "ORXCamLensPropertyEditor".
#pragma once

#include "ORXCamPropertyEditorFactory.h"

ORX_CAM_PROPERTY_EDITOR_FACTORY(ORXCamLensPropertyEditorFactory, ORXICamLensPropertyEditorFactory)
