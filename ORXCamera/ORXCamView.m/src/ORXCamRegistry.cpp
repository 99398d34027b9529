// The module's exported lookup keys (creation functions, conditions, command creators, the tie
// classes' metaclasses) and its record, each expanded from the rows of ORXCamRegistry.def.
#include "ORXCam3DCompassSnap.h"
#include "ORXCam3DGeoVisu.h"
#include "ORXCamCameraSelectShow.h"
#include "ORXCamCont3DGeoVisu.h"
#include "ORXCamContGraphicProperties.h"
#include "ORXCamContNavigModify.h"
#include "ORXCamContNavigation.h"
#include "ORXCamContextualMenu.h"
#include "ORXCamEdit.h"
#include "ORXCamGraphicProperties.h"
#include "ORXCamHandle.h"
#include "ORXCamLensPropertyEditor.h"
#include "ORXCamLensPropertyEditorFactory.h"
#include "ORXCamNavigation.h"
#include "ORXCamNode.h"
#include "ORXCamPositionPropertyEditor.h"
#include "ORXCamPositionPropertyEditorFactory.h"
#include "ORXCamRootProperties.h"
#include "ORXCamSelectMove3D.h"
#include "ORXCamSubMenu.h"
#include "ORXCamToggleActiveModeCmd.h"
#include "ORXCamToggleLockedCmd.h"
#include "ORXCamViewerServices.h"
#include "ORXCamViewpointServices.h"
#include "ORXCamWindowCamera.h"
#include "ORXCameraIconUpdateNotification.h"
#include "ORXRscCamUSMWrapper.h"

#include "ORXObjectModeler/ORXTie.h"

namespace {
// Impl bound to the object, as its interface Itf. A class whose construction met a broken host
// contract (and reported it) yields no object.
template <class Itf, class Impl> ORXBaseUnknown* Create(ORXBaseUnknown* pObject, void* pContext) {
  // Binds a new Impl to the object and yields it as Itf, or null when creation fails, which the
  // test below allows for.
  ORXBaseUnknown* p = ORXCreateBound<Itf, Impl>(pObject, pContext);
  // Settled at compile time: a class without an IsConstructed method skips the check and its
  // object is handed on as it is.
  if constexpr (requires(const Impl& impl) { impl.IsConstructed(); }) {
    // The cast goes back by way of Itf, the interface p was made as, which names one path even if
    // Impl inherits ORXBaseUnknown more than once.
    if (p && !static_cast<Impl*>(static_cast<Itf*>(p))->IsConstructed()) {
      // Gives up the reference that creation returned, so the half-built object does not outlive
      // the failed call.
      p->Release();
      return nullptr;
    }
  }
  return p;
}
} // namespace

// Tie classes: a tie kind and a metaclass of their own over their implementation.
#define ORX_TIE_ROW(LateType, Interface, Class, TieKind)                                           \
  struct ORX_EXPORT TIE##Interface##Class : ORXTie<Interface, Class, TieKind> {                    \
    static const ORXMetaClass* MetaObject();                                                       \
  };                                                                                               \
  const ORXMetaClass* TIE##Interface##Class::MetaObject() { return Meta(); }
// A tie without an object still gets its class and metaclass here; only its creation function
// differs, further down.
#define ORX_TIE_ROW_NO_OBJECT ORX_TIE_ROW
#include "ORXCamRegistry.def"

extern "C" {
// The function name carries the interface and the class but not the late type, so a given pair may
// stand in one tie row only; a second would define the same function twice.
#define ORX_TIE_ROW(LateType, Interface, Class, TieKind)                                           \
  ORX_EXPORT ORXBaseUnknown* CreateTIE##Interface##Class(ORXBaseUnknown* o, void* c) {             \
    return Create<Interface, Class>(o, c);                                                         \
  }
// The key still has to exist, because the record names it for this row as for other ties; calling
// it yields null.
#define ORX_TIE_ROW_NO_OBJECT(LateType, Interface, Class, TieKind)                                 \
  ORX_EXPORT ORXBaseUnknown* CreateTIE##Interface##Class(ORXBaseUnknown*, void*) { return nullptr; }
#define ORX_BOA_ROW(LateType, Interface, Class)                                                    \
  ORX_EXPORT ORXBaseUnknown* CreateBOA##Interface##Class(ORXBaseUnknown* o, void* c) {             \
    return Create<Interface, Class>(o, c);                                                         \
  }
// Adds a condition to the plain row: late type Foo with interface IBar also exports CanFoo_IBar,
// which asks the class whether it can extend the object.
#define ORX_BOA_CONDITIONAL_ROW(LateType, Interface, Class)                                        \
  ORX_BOA_ROW(LateType, Interface, Class)                                                          \
  ORX_EXPORT int Can##LateType##_##Interface(ORXBaseUnknown* o) { return Class::CanExtend(o); }
// When memory runs out, the nothrow form gives null instead of a bad_alloc leaving a function with
// C linkage.
#define ORX_COMMAND_ROW(Class)                                                                     \
  ORX_EXPORT ORXCommand* fctCreate##Class() { return new (std::nothrow) Class(); }
#include "ORXCamRegistry.def"
}

namespace {
// The strings built here must spell the names pasted together above: interface IBar with class Baz
// gives "CreateTIEIBarBaz" in both places. Change a naming pattern in one and the other must
// follow.
const ORXRegistration rows[] = {
#define ORX_TIE_ROW(LateType, Interface, Class, TieKind)                                           \
  ORXTieRow<TIE##Interface##Class>(#LateType, "CreateTIE" #Interface #Class),
#define ORX_TIE_ROW_NO_OBJECT ORX_TIE_ROW
#define ORX_BOA_ROW(LateType, Interface, Class)                                                    \
  ORXBOARow<Interface, Class>(#LateType, "CreateBOA" #Interface #Class),
#define ORX_BOA_CONDITIONAL_ROW(LateType, Interface, Class)                                        \
  ORXBOARow<Interface, Class>(#LateType, "CreateBOA" #Interface #Class,                            \
                              "Can" #LateType "_" #Interface),
#define ORX_COMMAND_ROW(Class) ORXCommandRow<Class>(#Class, "fctCreate" #Class),
#include "ORXCamRegistry.def"
};
// The row count is taken from the array, so a row added to the .def needs no change here.
const ORXModuleRecord record{ORXModuleRecordVersion, "ORXCamView", rows, std::size(rows)};
} // namespace

// The record has static storage: the caller gets a borrowed pointer, valid while the module is
// loaded.
extern "C" ORX_EXPORT const ORXModuleRecord* ORXGetModuleRecord() { return &record; }
