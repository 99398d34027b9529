/*
 * Expands the shared factory macro into the maker of lens page editors.
 */
#include "ORXCamLensPropertyEditorFactory.h"

#include "ORXCamLensPropertyEditor.h"

ORX_CAM_PROPERTY_EDITOR_FACTORY_OF(ORXCamLensPropertyEditorFactory, ORXCamLensPropertyEditor)
