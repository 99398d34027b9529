// Makes the position page's editor for the property dialog: an extension of the editor manager,
// answering for the editor named "ORXCamPositionPropertyEditor".
#pragma once

#include "ORXCamPropertyEditorFactory.h"

ORX_CAM_PROPERTY_EDITOR_FACTORY(ORXCamPositionPropertyEditorFactory,
                                ORXICamPositionPropertyEditorFactory)
