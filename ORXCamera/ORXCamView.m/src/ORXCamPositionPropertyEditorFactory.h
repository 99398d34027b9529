// Makes the position page's editor for the property dialog: an extension of the editor manager,
// answering for the editor named "ORXCamPositionPropertyEditor".
#pragma once

#include "ORXCamModule.h"
#include "ORXCameraModel/ORXICamPropertyEditorFactory.h"

class ORX_EXPORT ORXCamPositionPropertyEditorFactory
    : public ORXImplements<ORXCamPositionPropertyEditorFactory, ORXEditorFactory,
                           ORXICamPositionPropertyEditorFactory> {
public:
  static constexpr ORXClassInfo Info{"ORXCamPositionPropertyEditorFactory", 3, "ORXEditorManager",
                                     ORXCamFramework};
  using MetaBase = ORXBaseUnknown;

  ORXCamPositionPropertyEditorFactory();
  // Bound to the editor manager it extends.
  explicit ORXCamPositionPropertyEditorFactory(ORXBaseUnknown* pManager);

  bool Support(const ORXUnicodeString& name) override;
  // A new editor as the interface of that name, or null (also when the host refuses the module's
  // editors).
  ORXBaseUnknown* Create(const ORXUnicodeString& interfaceName) override;
  // CreateItself: a new factory.
  ORX_CAM_EXPORTED_OPERATIONS

protected:
  ORXCamPositionPropertyEditorFactory(const ORXCamPositionPropertyEditorFactory& other);
  ORXCamPositionPropertyEditorFactory& operator=(const ORXCamPositionPropertyEditorFactory& other);
  ~ORXCamPositionPropertyEditorFactory() override;
};
