/*
 * Expands the macro that defines the factory for the position page's editor.
 */
#include "ORXCamPositionPropertyEditorFactory.h"

#include "ORXCamPositionPropertyEditor.h"

ORX_CAM_PROPERTY_EDITOR_FACTORY_OF(ORXCamPositionPropertyEditorFactory,
                                   ORXCamPositionPropertyEditor)
