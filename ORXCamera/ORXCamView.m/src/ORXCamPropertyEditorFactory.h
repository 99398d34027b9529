// The factories of the camera's property editors, one exported class per editor: an extension of
// the editor manager that answers for its editor's name (Support) and makes it as the interface
// asked for, or null, also when the host refuses the module's editors (Create); CreateItself makes
// a new factory, and one bound to the manager it extends is made with the manager. A factory's
// header declares its class with ORX_CAM_PROPERTY_EDITOR_FACTORY(Class, Interface), its source
// file defines it with ORX_CAM_PROPERTY_EDITOR_FACTORY_OF(Class, Editor).
#pragma once

#include "ORXCamModule.h"
#include "ORXCameraModel/ORXICamPropertyEditorFactory.h"

#define ORX_CAM_PROPERTY_EDITOR_FACTORY(Class, Interface)                                          \
  class ORX_EXPORT Class : public ORXImplements<Class, ORXEditorFactory, Interface> {              \
  public:                                                                                          \
    static constexpr ORXClassInfo Info{#Class, 3, "ORXEditorManager", ORXCamFramework};            \
    using MetaBase = ORXBaseUnknown;                                                               \
                                                                                                   \
    Class();                                                                                       \
    explicit Class(ORXBaseUnknown* pManager);                                                      \
                                                                                                   \
    bool Support(const ORXUnicodeString& name) override;                                           \
    ORXBaseUnknown* Create(const ORXUnicodeString& interfaceName) override;                        \
    ORX_CAM_EXPORTED_OPERATIONS                                                                    \
                                                                                                   \
  protected:                                                                                       \
    Class(const Class& other);                                                                     \
    Class& operator=(const Class& other);                                                          \
    ~Class() override;                                                                             \
  };

#define ORX_CAM_PROPERTY_EDITOR_FACTORY_OF(Class, Editor)                                          \
  Class::Class() = default;                                                                        \
  Class::Class(ORXBaseUnknown* pManager) : ORXImplements(pManager) {}                              \
  Class::Class(const Class& other) = default;                                                      \
  Class& Class::operator=(const Class& other) = default;                                           \
  Class::~Class() = default;                                                                       \
                                                                                                   \
  bool Class::Support(const ORXUnicodeString& name) {                                              \
    return name == ORXUnicodeString(Editor::Info.className);                                       \
  }                                                                                                \
  ORXBaseUnknown* Class::Create(const ORXUnicodeString& interfaceName) {                           \
    return ORXCamPropertyEditor::Make<Editor>(interfaceName);                                      \
  }                                                                                                \
                                                                                                   \
  ORX_CAM_EXPORTED_OPERATIONS_OF(Class)                                                            \
  ORXBaseUnknown* Class::CreateItself() {                                                          \
    return static_cast<ORXComponent*>(new (std::nothrow) Class());                                 \
  }
