// The module's registration table and its exported lookup keys: creation functions, conditions,
// command creators, and the tie classes' metaclasses.
#include "ORXCam3DGeoVisu.h"
#include "ORXCamCont3DGeoVisu.h"

#include "ORXObjectModeler/ORXTie.h"

// Tie classes: a tie kind and a metaclass of their own over their implementation.
struct ORX_EXPORT TIEORXI3DGeoVisuORXCam3DGeoVisu : ORXTie<ORXI3DGeoVisu, ORXCam3DGeoVisu, 6> {
  static const ORXMetaClass* MetaObject();
};
struct ORX_EXPORT TIEORXI3DGeoVisuORXCamCont3DGeoVisu
    : ORXTie<ORXI3DGeoVisu, ORXCamCont3DGeoVisu, 6> {
  static const ORXMetaClass* MetaObject();
};

const ORXMetaClass* TIEORXI3DGeoVisuORXCam3DGeoVisu::MetaObject() { return Meta(); }
const ORXMetaClass* TIEORXI3DGeoVisuORXCamCont3DGeoVisu::MetaObject() { return Meta(); }

extern "C" {
ORX_EXPORT ORXBaseUnknown* CreateTIEORXI3DGeoVisuORXCam3DGeoVisu(ORXBaseUnknown* o, void* c) {
  return TIEORXI3DGeoVisuORXCam3DGeoVisu::Create(o, c);
}
ORX_EXPORT ORXBaseUnknown* CreateTIEORXI3DGeoVisuORXCamCont3DGeoVisu(ORXBaseUnknown* o, void* c) {
  return TIEORXI3DGeoVisuORXCamCont3DGeoVisu::Create(o, c);
}
}

namespace {
// In the order of the module's registration section.
const ORXRegistration rows[] = {
    ORXTieRow<TIEORXI3DGeoVisuORXCam3DGeoVisu>("ORXCameraFeat",
                                               "CreateTIEORXI3DGeoVisuORXCam3DGeoVisu"),
    ORXTieRow<TIEORXI3DGeoVisuORXCamCont3DGeoVisu>("ORXCameraContainer",
                                                   "CreateTIEORXI3DGeoVisuORXCamCont3DGeoVisu"),
};
const ORXModuleRecord record{ORXModuleRecordVersion, "ORXCamView", rows, std::size(rows)};
} // namespace

extern "C" ORX_EXPORT const ORXModuleRecord* ORXGetModuleRecord() { return &record; }
