/*
 * Matches an editor name and creates the position editor through the shared Make template, which
 * also checks the host's authorization. The special members are defaulted here, out of line, and
 * the exported CreateItself makes the factory.
 */
#include "ORXCamPositionPropertyEditorFactory.h"

#include "ORXCamPositionPropertyEditor.h"

ORXCamPositionPropertyEditorFactory::ORXCamPositionPropertyEditorFactory() = default;
ORXCamPositionPropertyEditorFactory::ORXCamPositionPropertyEditorFactory(ORXBaseUnknown* pManager)
    : ORXImplements(pManager) {}
ORXCamPositionPropertyEditorFactory::ORXCamPositionPropertyEditorFactory(
    const ORXCamPositionPropertyEditorFactory& other) = default;
ORXCamPositionPropertyEditorFactory& ORXCamPositionPropertyEditorFactory::operator=(
    const ORXCamPositionPropertyEditorFactory& other) = default;
ORXCamPositionPropertyEditorFactory::~ORXCamPositionPropertyEditorFactory() = default;

bool ORXCamPositionPropertyEditorFactory::Support(const ORXUnicodeString& name) {
  return name == ORXUnicodeString(ORXCamPositionPropertyEditor::Info.className);
}

// The argument names the interface wanted on the new editor, not the editor; the editor's name is
// tested in Support alone.
ORXBaseUnknown* ORXCamPositionPropertyEditorFactory::Create(const ORXUnicodeString& interfaceName) {
  return ORXCamPropertyEditor::Make<ORXCamPositionPropertyEditor>(interfaceName);
}

// The macro stands before CreateItself's own definition. A failed allocation gives null, which the
// cast keeps null.
ORX_CAM_EXPORTED_OPERATIONS_OF(ORXCamPositionPropertyEditorFactory)
ORXBaseUnknown* ORXCamPositionPropertyEditorFactory::CreateItself() {
  return static_cast<ORXComponent*>(new (std::nothrow) ORXCamPositionPropertyEditorFactory());
}
