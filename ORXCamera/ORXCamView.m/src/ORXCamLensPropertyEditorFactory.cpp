/*
 * Recognises the lens editor by its class name and makes it on request, handing it out as the
 * interface the caller names. Support only compares names; Create does not repeat that check.
 */
#include "ORXCamLensPropertyEditorFactory.h"

#include "ORXCamLensPropertyEditor.h"

ORXCamLensPropertyEditorFactory::ORXCamLensPropertyEditorFactory() = default;
ORXCamLensPropertyEditorFactory::ORXCamLensPropertyEditorFactory(ORXBaseUnknown* pManager)
    : ORXImplements(pManager) {}
ORXCamLensPropertyEditorFactory::ORXCamLensPropertyEditorFactory(
    const ORXCamLensPropertyEditorFactory& other) = default;
ORXCamLensPropertyEditorFactory&
ORXCamLensPropertyEditorFactory::operator=(const ORXCamLensPropertyEditorFactory& other) = default;
ORXCamLensPropertyEditorFactory::~ORXCamLensPropertyEditorFactory() = default;

// The name is compared with the editor's own Info, so renaming the class there changes the answer
// here as well.
bool ORXCamLensPropertyEditorFactory::Support(const ORXUnicodeString& name) {
  return name == ORXUnicodeString(ORXCamLensPropertyEditor::Info.className);
}

ORXBaseUnknown* ORXCamLensPropertyEditorFactory::Create(const ORXUnicodeString& interfaceName) {
  return ORXCamPropertyEditor::Make<ORXCamLensPropertyEditor>(interfaceName);
}

ORX_CAM_EXPORTED_OPERATIONS_OF(ORXCamLensPropertyEditorFactory)
ORXBaseUnknown* ORXCamLensPropertyEditorFactory::CreateItself() {
  // Without memory the null from nothrow stays null through the cast.
  return static_cast<ORXComponent*>(new (std::nothrow) ORXCamLensPropertyEditorFactory());
}
