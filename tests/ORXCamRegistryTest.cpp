// The module's registrations, as its record publishes them and the host's dictionary holds them.
#include "ORXHostTest.h"

#include "ORXHost/ORXNavigation/ORXHostSpecTree.h"
#include "ORXNavigation/ORXINavigElement.h"

#include <algorithm>
#include <dlfcn.h>

namespace {

using ORXCamRegistryTest = ORXHostTest;

// One row states what the module should register for one interface or command. The table built
// from it serves two tests: the first matches it by position against the record the library
// publishes, the second looks its types and interfaces up in the host's dictionary. A row added,
// removed or moved in the module must change here at the same place.
struct Row {
  int number;
  const char* lateType; // null for a command
  const char* interfaceName;
  const char* implementation;
  // Kind of the implementation class; a tie's own kind is tieKind.
  int kind;
  // Class name of the implementation's immediate base meta class, not of a more distant ancestor.
  const char* baseMeta;
  ORXExposure via;
  int tieKind; // ties only
  const char* createFunction;
  // Defaults to null so that a row without a condition can leave it out; rows 1 and 20 give one.
  const char* conditionFunction = nullptr;
};

// The whole record, in the order of the module's registration section.
const Row rows[] = {
    {1, "ORXCameraFeat", "ORXI3DCompassSnap", "ORXCam3DCompassSnap", 4, "ORXI3DCompassSnap",
     ORXExposure::BOA, 0, "CreateBOAORXI3DCompassSnapORXCam3DCompassSnap",
     "CanORXCameraFeat_ORXI3DCompassSnap"},
    {2, "ORXCameraFeat", "ORXI3DGeoVisu", "ORXCam3DGeoVisu", 2, "ORXBaseUnknown", ORXExposure::Tie,
     6, "CreateTIEORXI3DGeoVisuORXCam3DGeoVisu"},
    {3, "ORXCameraFeat", "ORXISelectShow", "ORXCamCameraSelectShow", 4, "ORXISelectShow",
     ORXExposure::BOA, 0, "CreateBOAORXISelectShowORXCamCameraSelectShow"},
    {4, "ORXCameraContainer", "ORXI3DGeoVisu", "ORXCamCont3DGeoVisu", 2, "ORXExtIVisu",
     ORXExposure::Tie, 6, "CreateTIEORXI3DGeoVisuORXCamCont3DGeoVisu"},
    {5, "ORXCameraContainer", "ORXIVisProperties", "ORXCamContGraphicProperties", 2,
     "ORXExtIVisProperties", ORXExposure::Tie, 7,
     "CreateTIEORXIVisPropertiesORXCamContGraphicProperties"},
    {6, "ORXCameraContainer_node", "ORXINavigModify", "ORXCamContNavigModify", 2, "ORXBaseUnknown",
     ORXExposure::Tie, 7, "CreateTIEORXINavigModifyORXCamContNavigModify"},
    {7, "ORXCameraContainer", "ORXINavigateObject", "ORXCamContNavigation", 4, "ORXINavigateObject",
     ORXExposure::BOA, 0, "CreateBOAORXINavigateObjectORXCamContNavigation"},
    {8, "ORXCameraFeat", "ORXIContextualMenu", "ORXCamContextualMenu", 2, "ORXBaseUnknown",
     ORXExposure::Tie, 7, "CreateTIEORXIContextualMenuORXCamContextualMenu"},
    {9, "ORXCameraFeat", "ORXIEdit", "ORXCamEdit", 2, "ORXBaseUnknown", ORXExposure::Tie, 7,
     "CreateTIEORXIEditORXCamEdit"},
    {10, "ORXCameraFeat", "ORXIVisProperties", "ORXCamGraphicProperties", 2, "ORXExtIVisProperties",
     ORXExposure::Tie, 7, "CreateTIEORXIVisPropertiesORXCamGraphicProperties"},
    {11, "ORXNull", "ORXI3DCustomHandle", "ORXCamHandle", 1, "ORXCommand", ORXExposure::Tie, 7,
     "CreateTIEORXI3DCustomHandleORXCamHandle"},
    {12, "ORXNull", "ORXIEditProperties", "ORXCamLensPropertyEditor", 1, "ORXEditor",
     ORXExposure::Tie, 7, "CreateTIEORXIEditPropertiesORXCamLensPropertyEditor"},
    {13, "ORXEditorManager", "ORXICamLensPropertyEditorFactory", "ORXCamLensPropertyEditorFactory",
     3, "ORXBaseUnknown", ORXExposure::Tie, 7,
     "CreateTIEORXICamLensPropertyEditorFactoryORXCamLensPropertyEditorFactory"},
    {14, "ORXCameraFeat", "ORXINavigateObject", "ORXCamNavigation", 4, "ORXINavigateObject",
     ORXExposure::BOA, 0, "CreateBOAORXINavigateObjectORXCamNavigation"},
    {15, "ORXCameraFeat_node", "ORXINavigModify", "ORXCamNode", 2, "ORXNodeExtension",
     ORXExposure::Tie, 7, "CreateTIEORXINavigModifyORXCamNode"},
    {16, "ORXCameraFeat_node", "ORXINavigElement", "ORXCamNode", 2, "ORXNodeExtension",
     ORXExposure::Tie, 7, "CreateTIEORXINavigElementORXCamNode"},
    {17, "ORXNull", "ORXIEditProperties", "ORXCamPositionPropertyEditor", 1, "ORXEditor",
     ORXExposure::Tie, 7, "CreateTIEORXIEditPropertiesORXCamPositionPropertyEditor"},
    {18, "ORXEditorManager", "ORXICamPositionPropertyEditorFactory",
     "ORXCamPositionPropertyEditorFactory", 3, "ORXBaseUnknown", ORXExposure::Tie, 7,
     "CreateTIEORXICamPositionPropertyEditorFactoryORXCamPositionPropertyEditorFactory"},
    {19, "ORXCameraFeat", "ORXIRootProperties", "ORXCamRootProperties", 4, "ORXIRootProperties",
     ORXExposure::BOA, 0, "CreateBOAORXIRootPropertiesORXCamRootProperties"},
    {20, "ORXCameraFeat", "ORXISelectMove3D", "ORXCamSelectMove3D", 2, "ORXISelectMove3D",
     ORXExposure::BOA, 0, "CreateBOAORXISelectMove3DORXCamSelectMove3D",
     "CanORXCameraFeat_ORXISelectMove3D"},
    {21, "ORXCameraFeat", "ORXIContextualSubMenu", "ORXCamSubMenu", 2, "ORXExtIContextualSubMenu",
     ORXExposure::Tie, 7, "CreateTIEORXIContextualSubMenuORXCamSubMenu"},
    {22, nullptr, "ORXCamToggleActiveModeCmd", "ORXCamToggleActiveModeCmd", 1, "ORXCommand",
     ORXExposure::Command, 0, "fctCreateORXCamToggleActiveModeCmd"},
    {23, nullptr, "ORXCamToggleLockedCmd", "ORXCamToggleLockedCmd", 1, "ORXCommand",
     ORXExposure::Command, 0, "fctCreateORXCamToggleLockedCmd"},
    {24, "ORXCameraFeat", "ORXIUSMWrapper", "ORXRscCamUSMWrapper", 2, "ORXIUSMWrapper",
     ORXExposure::BOA, 0, "CreateBOAORXIUSMWrapperORXRscCamUSMWrapper"},
    {25, "ORXCameraFeat", "ORXICamViewerServices", "ORXCamViewerServices", 4,
     "ORXICamViewerServices", ORXExposure::BOA, 0,
     "CreateBOAORXICamViewerServicesORXCamViewerServices"},
    {26, "ORXCameraFeat", "ORXICamViewpointServices", "ORXCamViewpointServices", 2,
     "ORXICamViewpointServices", ORXExposure::BOA, 0,
     "CreateBOAORXICamViewpointServicesORXCamViewpointServices"},
    {27, "ORXCameraFeat", "ORXICamWindow", "ORXCamWindowCamera", 2, "ORXEventSubscriber",
     ORXExposure::Tie, 7, "CreateTIEORXICamWindowORXCamWindowCamera"},
    {28, "ORXNull", "ORXICameraIconUpdateNotification", "ORXCameraIconUpdateNotification", 1,
     "ORXICameraIconUpdateNotification", ORXExposure::BOA, 0,
     "CreateBOAORXICameraIconUpdateNotificationORXCameraIconUpdateNotification"},
};

// Opens the library directly and compares its own record, so the result does not depend on how the
// dictionary stores or finds the rows.
TEST_F(ORXCamRegistryTest, RecordHoldsEachRowInOrderWithItsClassAndExposure) {
  // RTLD_NOW resolves undefined functions at load, so a missing one fails at the assertion below
  // with dlerror's text instead of at a later call. RTLD_LOCAL keeps the library's symbols out of
  // global lookup, hence each dlsym goes through this handle.
  void* pLibrary = dlopen(ORX_CAMVIEW_PATH, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(pLibrary, nullptr) << dlerror();
  auto entry = reinterpret_cast<ORXModuleEntryFn>(dlsym(pLibrary, ORXModuleEntryPoint));
  ASSERT_NE(entry, nullptr);
  const ORXModuleRecord* pRecord = entry();
  // Must stop the test on a mismatch: the loop indexes the record by the table's size and would
  // read past the end of a shorter one.
  ASSERT_EQ(pRecord->count, std::size(rows));
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const Row& row = rows[i];
    SCOPED_TRACE("row " + std::to_string(row.number));
    const ORXRegistration& reg = pRecord->rows[i];
    EXPECT_STREQ(reg.createFunction, row.createFunction);
    EXPECT_EQ(reg.via, row.via);
    EXPECT_STREQ(reg.interfaceName, row.interfaceName);
    // EXPECT_STREQ takes two nulls as equal and a null against a string as different, so a command
    // must have a null type here, not the text "ORXNull".
    EXPECT_STREQ(reg.lateType, row.lateType);
    EXPECT_STREQ(reg.conditionFunction, row.conditionFunction);
    // The record holds the name only as text; this also requires the library to export a symbol of
    // that name.
    EXPECT_NE(dlsym(pLibrary, row.createFunction), nullptr);
    if (row.conditionFunction) {
      EXPECT_NE(dlsym(pLibrary, row.conditionFunction), nullptr);
    }

    const ORXMetaClass* pMeta = reg.metaObject();
    // For a BOA or a command the registered meta object is already the implementation's. A tie has
    // a meta object of its own, and the branch below steps from it to the implementation.
    const ORXMetaClass* pImpl = pMeta;
    if (row.via == ORXExposure::Tie) {
      const std::string tie = std::string("TIE") + row.interfaceName + row.implementation;
      EXPECT_EQ(pMeta->className, tie);
      EXPECT_EQ(pMeta->kind, row.tieKind);
      EXPECT_EQ(pMeta->interfaceName, row.interfaceName);
      // Builds the Itanium C++ ABI name of the tie's MetaObject(), with each identifier preceded
      // by its length. Row 2 gives a 31-character class name, so the symbol is
      // _ZN31TIEORXI3DGeoVisuORXCam3DGeoVisu10MetaObjectEv.
      EXPECT_NE(
          dlsym(pLibrary, ("_ZN" + std::to_string(tie.size()) + tie + "10MetaObjectEv").c_str()),
          nullptr)
          << "the tie's MetaObject is exported";
      ASSERT_NE(pMeta->impl, nullptr);
      pImpl = pMeta->impl;
    }
    EXPECT_EQ(pImpl->className, row.implementation);
    EXPECT_EQ(pImpl->kind, row.kind);
    ASSERT_NE(pImpl->base, nullptr);
    EXPECT_EQ(pImpl->base->className, row.baseMeta);
    // The condition covers both tests before the ?: row 2 expects "ORXCameraFeat", while row 22,
    // with no type and kind 1, expects "ORXNull".
    EXPECT_EQ(pImpl->lateType, row.lateType && row.kind != 1 ? row.lateType : "ORXNull");
    EXPECT_EQ(pImpl->framework, "ORXCamera");
  }
  // The handle is made only by the compass move: its creation function makes nothing.
  auto createHandle = reinterpret_cast<ORXCreateExtensionFn>(
      dlsym(pLibrary, "CreateTIEORXI3DCustomHandleORXCamHandle"));
  ASSERT_NE(createHandle, nullptr);
  EXPECT_EQ(createHandle(nullptr, nullptr), nullptr);
  // Comes last because the record, the meta objects and the creation functions are reached through
  // the library and cannot be used once it is unloaded.
  dlclose(pLibrary);
}

TEST_F(ORXCamRegistryTest, DictionaryAnswersEachRowOnlyForItsType) {
  for (const Row& row : rows) {
    // Commands have no type to search by, so rows 22 and 23 are left out.
    if (!row.lateType) continue;
    // The two editors share their type and interface; their creation makes nothing, and the
    // dictionary finds the first.
    const bool shared = std::any_of(std::begin(rows), &row, [&](const Row& earlier) {
      // Searches only the rows before this one, as &row points into the table itself. The null
      // test must come first, since a string_view cannot be made from null; row.lateType was
      // checked above.
      return earlier.lateType && std::string_view(earlier.lateType) == row.lateType &&
             std::string_view(earlier.interfaceName) == row.interfaceName;
    });
    // Skips row 17, which repeats row 12's "ORXNull" and ORXIEditProperties: the lookup gives row
    // 12's implementation, so the name check would fail.
    if (shared) continue;
    SCOPED_TRACE("row " + std::to_string(row.number));
    const ORXDictionaryRow* pRow =
        ORXDictionary::Get().Find(row.lateType, ORXIIDOf(row.interfaceName));
    ASSERT_NE(pRow, nullptr);
    EXPECT_EQ(pRow->pImplMeta->className, row.implementation);
    // No row names "ORXProduct", so a match here would mean that the interface alone was enough to
    // find a row.
    EXPECT_EQ(ORXDictionary::Get().Find("ORXProduct", ORXIIDOf(row.interfaceName)), nullptr);
  }
}

// Rows 15 and 16 register two ties on the same implementation class; this checks that one node
// serves both from a single object.
TEST_F(ORXCamRegistryTest, CameraNodeAnswersBothRowsWithOneKeptInstance) {
  // Needed before the tree is walked: the node under test is the root's first child.
  Scene().AddCamera({});
  ORXHostSpecTree tree(&Scene().Cameras());
  // The tree keeps ownership of the node, so it has to outlive this pointer.
  ORXHostGraphNode* pNode = tree.GetRoot()->GetChildren()[0].get();
  ORXSp<ORXINavigModify> spModify = Ask<ORXINavigModify>(pNode);
  ORXSp<ORXINavigElement> spElement = Ask<ORXINavigElement>(pNode);
  ASSERT_TRUE(spModify);
  ASSERT_TRUE(spElement);
  // Compares the components behind the two interface handles. Two separate ORXCamNode objects
  // would still pass the class name check below, but not this one.
  EXPECT_EQ(spModify->GetComponent(), spElement->GetComponent());
  EXPECT_STREQ(spModify->IsA(), "ORXCamNode");
  EXPECT_EQ(spElement->GetNavigInstance(), pNode->GetNavigInstance());
}

} // namespace
