// Makes the lens page's editor for the property dialog: an extension of the editor manager,
// answering for the editor named "ORXCamLensPropertyEditor".
#pragma once

#include "ORXCamModule.h"
#include "ORXCameraModel/ORXICamPropertyEditorFactory.h"

class ORX_EXPORT ORXCamLensPropertyEditorFactory
    : public ORXImplements<ORXCamLensPropertyEditorFactory, ORXEditorFactory,
                           ORXICamLensPropertyEditorFactory> {
public:
  static constexpr ORXClassInfo Info{"ORXCamLensPropertyEditorFactory", 3, "ORXEditorManager",
                                     ORXCamFramework};
  using MetaBase = ORXBaseUnknown;

  ORXCamLensPropertyEditorFactory();
  // Bound to the editor manager it extends.
  explicit ORXCamLensPropertyEditorFactory(ORXBaseUnknown* pManager);

  bool Support(const ORXUnicodeString& name) override;
  // A new editor as the interface of that name, or null (also when the host refuses the module's
  // editors).
  ORXBaseUnknown* Create(const ORXUnicodeString& interfaceName) override;
  // CreateItself: a new factory.
  ORX_CAM_EXPORTED_OPERATIONS

protected:
  ORXCamLensPropertyEditorFactory(const ORXCamLensPropertyEditorFactory& other);
  ORXCamLensPropertyEditorFactory& operator=(const ORXCamLensPropertyEditorFactory& other);
  ~ORXCamLensPropertyEditorFactory() override;
};
