// The module's registration table and its exported lookup keys: creation functions, conditions,
// command creators, and the tie classes' metaclasses.
#include "ORXCam3DGeoVisu.h"
#include "ORXCamCameraSelectShow.h"
#include "ORXCamCont3DGeoVisu.h"
#include "ORXCamContGraphicProperties.h"
#include "ORXCamContNavigModify.h"
#include "ORXCamContNavigation.h"
#include "ORXCamContextualMenu.h"
#include "ORXCamEdit.h"
#include "ORXCamGraphicProperties.h"
#include "ORXCamNavigation.h"
#include "ORXCamNode.h"
#include "ORXCamSubMenu.h"
#include "ORXCamToggleActiveModeCmd.h"
#include "ORXCamToggleLockedCmd.h"
#include "ORXCamViewerServices.h"
#include "ORXCamViewpointServices.h"
#include "ORXCameraIconUpdateNotification.h"
#include "ORXRscCamUSMWrapper.h"

#include "ORXObjectModeler/ORXTie.h"

// Tie classes: a tie kind and a metaclass of their own over their implementation.
struct ORX_EXPORT TIEORXI3DGeoVisuORXCam3DGeoVisu : ORXTie<ORXI3DGeoVisu, ORXCam3DGeoVisu, 6> {
  static const ORXMetaClass* MetaObject();
};
struct ORX_EXPORT TIEORXI3DGeoVisuORXCamCont3DGeoVisu
    : ORXTie<ORXI3DGeoVisu, ORXCamCont3DGeoVisu, 6> {
  static const ORXMetaClass* MetaObject();
};
struct ORX_EXPORT TIEORXIVisPropertiesORXCamContGraphicProperties
    : ORXTie<ORXIVisProperties, ORXCamContGraphicProperties, 7> {
  static const ORXMetaClass* MetaObject();
};
struct ORX_EXPORT TIEORXINavigModifyORXCamContNavigModify
    : ORXTie<ORXINavigModify, ORXCamContNavigModify, 7> {
  static const ORXMetaClass* MetaObject();
};
struct ORX_EXPORT TIEORXIContextualMenuORXCamContextualMenu
    : ORXTie<ORXIContextualMenu, ORXCamContextualMenu, 7> {
  static const ORXMetaClass* MetaObject();
};
struct ORX_EXPORT TIEORXIEditORXCamEdit : ORXTie<ORXIEdit, ORXCamEdit, 7> {
  static const ORXMetaClass* MetaObject();
};
struct ORX_EXPORT TIEORXIVisPropertiesORXCamGraphicProperties
    : ORXTie<ORXIVisProperties, ORXCamGraphicProperties, 7> {
  static const ORXMetaClass* MetaObject();
};
struct ORX_EXPORT TIEORXINavigModifyORXCamNode : ORXTie<ORXINavigModify, ORXCamNode, 7> {
  static const ORXMetaClass* MetaObject();
};
struct ORX_EXPORT TIEORXINavigElementORXCamNode : ORXTie<ORXINavigElement, ORXCamNode, 7> {
  static const ORXMetaClass* MetaObject();
};
struct ORX_EXPORT TIEORXIContextualSubMenuORXCamSubMenu
    : ORXTie<ORXIContextualSubMenu, ORXCamSubMenu, 7> {
  static const ORXMetaClass* MetaObject();
};

const ORXMetaClass* TIEORXI3DGeoVisuORXCam3DGeoVisu::MetaObject() { return Meta(); }
const ORXMetaClass* TIEORXI3DGeoVisuORXCamCont3DGeoVisu::MetaObject() { return Meta(); }
const ORXMetaClass* TIEORXIEditORXCamEdit::MetaObject() { return Meta(); }
const ORXMetaClass* TIEORXIVisPropertiesORXCamContGraphicProperties::MetaObject() { return Meta(); }
const ORXMetaClass* TIEORXINavigModifyORXCamContNavigModify::MetaObject() { return Meta(); }
const ORXMetaClass* TIEORXIContextualMenuORXCamContextualMenu::MetaObject() { return Meta(); }
const ORXMetaClass* TIEORXIVisPropertiesORXCamGraphicProperties::MetaObject() { return Meta(); }
const ORXMetaClass* TIEORXINavigModifyORXCamNode::MetaObject() { return Meta(); }
const ORXMetaClass* TIEORXINavigElementORXCamNode::MetaObject() { return Meta(); }
const ORXMetaClass* TIEORXIContextualSubMenuORXCamSubMenu::MetaObject() { return Meta(); }

namespace {
// A class whose construction met a broken host contract (and reported it) yields no object.
template <class Itf, class Impl> ORXBaseUnknown* CreateIfConstructed(ORXBaseUnknown* o, void* c) {
  ORXBaseUnknown* p = ORXCreateBound<Itf, Impl>(o, c);
  if (p && !static_cast<Impl*>(static_cast<Itf*>(p))->IsConstructed()) {
    p->Release();
    return nullptr;
  }
  return p;
}
} // namespace

extern "C" {
ORX_EXPORT ORXBaseUnknown* CreateTIEORXI3DGeoVisuORXCam3DGeoVisu(ORXBaseUnknown* o, void* c) {
  return TIEORXI3DGeoVisuORXCam3DGeoVisu::Create(o, c);
}
ORX_EXPORT ORXBaseUnknown* CreateTIEORXI3DGeoVisuORXCamCont3DGeoVisu(ORXBaseUnknown* o, void* c) {
  return TIEORXI3DGeoVisuORXCamCont3DGeoVisu::Create(o, c);
}
ORX_EXPORT ORXBaseUnknown* CreateBOAORXISelectShowORXCamCameraSelectShow(ORXBaseUnknown* o,
                                                                         void* c) {
  return ORXCreateBound<ORXISelectShow, ORXCamCameraSelectShow>(o, c);
}
ORX_EXPORT ORXBaseUnknown* CreateTIEORXIVisPropertiesORXCamContGraphicProperties(ORXBaseUnknown* o,
                                                                                 void* c) {
  return TIEORXIVisPropertiesORXCamContGraphicProperties::Create(o, c);
}
ORX_EXPORT ORXBaseUnknown* CreateTIEORXINavigModifyORXCamContNavigModify(ORXBaseUnknown* o,
                                                                         void* c) {
  return TIEORXINavigModifyORXCamContNavigModify::Create(o, c);
}
ORX_EXPORT ORXBaseUnknown* CreateBOAORXINavigateObjectORXCamContNavigation(ORXBaseUnknown* o,
                                                                           void* c) {
  return ORXCreateBound<ORXINavigateObject, ORXCamContNavigation>(o, c);
}
ORX_EXPORT ORXBaseUnknown* CreateTIEORXIContextualMenuORXCamContextualMenu(ORXBaseUnknown* o,
                                                                           void* c) {
  return TIEORXIContextualMenuORXCamContextualMenu::Create(o, c);
}
ORX_EXPORT ORXBaseUnknown* CreateTIEORXIEditORXCamEdit(ORXBaseUnknown* o, void* c) {
  return TIEORXIEditORXCamEdit::Create(o, c);
}
ORX_EXPORT ORXBaseUnknown* CreateTIEORXIVisPropertiesORXCamGraphicProperties(ORXBaseUnknown* o,
                                                                             void* c) {
  return TIEORXIVisPropertiesORXCamGraphicProperties::Create(o, c);
}
ORX_EXPORT ORXBaseUnknown* CreateBOAORXINavigateObjectORXCamNavigation(ORXBaseUnknown* o, void* c) {
  return ORXCreateBound<ORXINavigateObject, ORXCamNavigation>(o, c);
}
ORX_EXPORT ORXBaseUnknown* CreateTIEORXINavigModifyORXCamNode(ORXBaseUnknown* o, void* c) {
  return TIEORXINavigModifyORXCamNode::Create(o, c);
}
ORX_EXPORT ORXBaseUnknown* CreateTIEORXINavigElementORXCamNode(ORXBaseUnknown* o, void* c) {
  return TIEORXINavigElementORXCamNode::Create(o, c);
}
ORX_EXPORT ORXBaseUnknown* CreateTIEORXIContextualSubMenuORXCamSubMenu(ORXBaseUnknown* o, void* c) {
  return TIEORXIContextualSubMenuORXCamSubMenu::Create(o, c);
}
ORX_EXPORT ORXBaseUnknown* CreateBOAORXICamViewerServicesORXCamViewerServices(ORXBaseUnknown* o,
                                                                              void* c) {
  return CreateIfConstructed<ORXICamViewerServices, ORXCamViewerServices>(o, c);
}
ORX_EXPORT ORXBaseUnknown*
CreateBOAORXICamViewpointServicesORXCamViewpointServices(ORXBaseUnknown* o, void* c) {
  return ORXCreateBound<ORXICamViewpointServices, ORXCamViewpointServices>(o, c);
}
ORX_EXPORT ORXCommand* fctCreateORXCamToggleActiveModeCmd() {
  return new (std::nothrow) ORXCamToggleActiveModeCmd();
}
ORX_EXPORT ORXCommand* fctCreateORXCamToggleLockedCmd() {
  return new (std::nothrow) ORXCamToggleLockedCmd();
}
ORX_EXPORT ORXBaseUnknown* CreateBOAORXIUSMWrapperORXRscCamUSMWrapper(ORXBaseUnknown* o, void* c) {
  return ORXCreateBound<ORXIUSMWrapper, ORXRscCamUSMWrapper>(o, c);
}
ORX_EXPORT ORXBaseUnknown*
CreateBOAORXICameraIconUpdateNotificationORXCameraIconUpdateNotification(ORXBaseUnknown* o,
                                                                         void* c) {
  return ORXCreateBound<ORXICameraIconUpdateNotification, ORXCameraIconUpdateNotification>(o, c);
}
}

namespace {
// In the order of the module's registration section.
const ORXRegistration rows[] = {
    ORXTieRow<TIEORXI3DGeoVisuORXCam3DGeoVisu>("ORXCameraFeat",
                                               "CreateTIEORXI3DGeoVisuORXCam3DGeoVisu"),
    ORXBOARow<ORXISelectShow, ORXCamCameraSelectShow>(
        "ORXCameraFeat", "CreateBOAORXISelectShowORXCamCameraSelectShow"),
    ORXTieRow<TIEORXI3DGeoVisuORXCamCont3DGeoVisu>("ORXCameraContainer",
                                                   "CreateTIEORXI3DGeoVisuORXCamCont3DGeoVisu"),
    ORXTieRow<TIEORXIVisPropertiesORXCamContGraphicProperties>(
        "ORXCameraContainer", "CreateTIEORXIVisPropertiesORXCamContGraphicProperties"),
    ORXTieRow<TIEORXINavigModifyORXCamContNavigModify>(
        "ORXCameraContainer_node", "CreateTIEORXINavigModifyORXCamContNavigModify"),
    ORXBOARow<ORXINavigateObject, ORXCamContNavigation>(
        "ORXCameraContainer", "CreateBOAORXINavigateObjectORXCamContNavigation"),
    ORXTieRow<TIEORXIContextualMenuORXCamContextualMenu>(
        "ORXCameraFeat", "CreateTIEORXIContextualMenuORXCamContextualMenu"),
    ORXTieRow<TIEORXIEditORXCamEdit>("ORXCameraFeat", "CreateTIEORXIEditORXCamEdit"),
    ORXTieRow<TIEORXIVisPropertiesORXCamGraphicProperties>(
        "ORXCameraFeat", "CreateTIEORXIVisPropertiesORXCamGraphicProperties"),
    ORXBOARow<ORXINavigateObject, ORXCamNavigation>("ORXCameraFeat",
                                                    "CreateBOAORXINavigateObjectORXCamNavigation"),
    ORXTieRow<TIEORXINavigModifyORXCamNode>("ORXCameraFeat_node",
                                            "CreateTIEORXINavigModifyORXCamNode"),
    ORXTieRow<TIEORXINavigElementORXCamNode>("ORXCameraFeat_node",
                                             "CreateTIEORXINavigElementORXCamNode"),
    ORXTieRow<TIEORXIContextualSubMenuORXCamSubMenu>("ORXCameraFeat",
                                                     "CreateTIEORXIContextualSubMenuORXCamSubMenu"),
    ORXCommandRow<ORXCamToggleActiveModeCmd>("ORXCamToggleActiveModeCmd",
                                             "fctCreateORXCamToggleActiveModeCmd"),
    ORXCommandRow<ORXCamToggleLockedCmd>("ORXCamToggleLockedCmd", "fctCreateORXCamToggleLockedCmd"),
    ORXBOARow<ORXIUSMWrapper, ORXRscCamUSMWrapper>("ORXCameraFeat",
                                                   "CreateBOAORXIUSMWrapperORXRscCamUSMWrapper"),
    ORXBOARow<ORXICamViewerServices, ORXCamViewerServices>(
        "ORXCameraFeat", "CreateBOAORXICamViewerServicesORXCamViewerServices"),
    ORXBOARow<ORXICamViewpointServices, ORXCamViewpointServices>(
        "ORXCameraFeat", "CreateBOAORXICamViewpointServicesORXCamViewpointServices"),
    ORXBOARow<ORXICameraIconUpdateNotification, ORXCameraIconUpdateNotification>(
        "ORXNull", "CreateBOAORXICameraIconUpdateNotificationORXCameraIconUpdateNotification"),
};
const ORXModuleRecord record{ORXModuleRecordVersion, "ORXCamView", rows, std::size(rows)};
} // namespace

extern "C" ORX_EXPORT const ORXModuleRecord* ORXGetModuleRecord() { return &record; }
