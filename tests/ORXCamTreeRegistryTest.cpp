// The registrations of the tree, menu, command and graphic-property classes, as the module's
// record publishes them and the host's dictionary holds them.
#include "ORXHostTest.h"

#include "ORXHost/ORXHostSpecTree.h"
#include "ORXNavigation/ORXINavigElement.h"

#include <dlfcn.h>

namespace {

using ORXCamTreeRegistryTest = ORXHostTest;

// One registration as the module is expected to publish it. The rows stand in the order of the
// module's record, which the first test checks, so a new one has to go in at its place. The number
// only labels a failure; it is not compared with a position.
struct Row {
  int number;
  const char* lateType; // null for a command
  const char* interfaceName;
  // The class that does the work. For a command it is the same name as interfaceName.
  const char* implementation;
  int kind;
  const char* baseMeta;
  ORXExposure via;
  // Identifies the row: the first test finds the record entry by this name and also looks it up as
  // an exported symbol.
  const char* createFunction;
};

const Row rows[] = {
    {3, "ORXCameraFeat", "ORXISelectShow", "ORXCamCameraSelectShow", 4, "ORXISelectShow",
     ORXExposure::BOA, "CreateBOAORXISelectShowORXCamCameraSelectShow"},
    {5, "ORXCameraContainer", "ORXIVisProperties", "ORXCamContGraphicProperties", 2,
     "ORXExtIVisProperties", ORXExposure::Tie,
     "CreateTIEORXIVisPropertiesORXCamContGraphicProperties"},
    {6, "ORXCameraContainer_node", "ORXINavigModify", "ORXCamContNavigModify", 2, "ORXBaseUnknown",
     ORXExposure::Tie, "CreateTIEORXINavigModifyORXCamContNavigModify"},
    {7, "ORXCameraContainer", "ORXINavigateObject", "ORXCamContNavigation", 4, "ORXINavigateObject",
     ORXExposure::BOA, "CreateBOAORXINavigateObjectORXCamContNavigation"},
    {8, "ORXCameraFeat", "ORXIContextualMenu", "ORXCamContextualMenu", 2, "ORXBaseUnknown",
     ORXExposure::Tie, "CreateTIEORXIContextualMenuORXCamContextualMenu"},
    {10, "ORXCameraFeat", "ORXIVisProperties", "ORXCamGraphicProperties", 2, "ORXExtIVisProperties",
     ORXExposure::Tie, "CreateTIEORXIVisPropertiesORXCamGraphicProperties"},
    {14, "ORXCameraFeat", "ORXINavigateObject", "ORXCamNavigation", 4, "ORXINavigateObject",
     ORXExposure::BOA, "CreateBOAORXINavigateObjectORXCamNavigation"},
    {15, "ORXCameraFeat_node", "ORXINavigModify", "ORXCamNode", 2, "ORXNodeExtension",
     ORXExposure::Tie, "CreateTIEORXINavigModifyORXCamNode"},
    {16, "ORXCameraFeat_node", "ORXINavigElement", "ORXCamNode", 2, "ORXNodeExtension",
     ORXExposure::Tie, "CreateTIEORXINavigElementORXCamNode"},
    {21, "ORXCameraFeat", "ORXIContextualSubMenu", "ORXCamSubMenu", 2, "ORXExtIContextualSubMenu",
     ORXExposure::Tie, "CreateTIEORXIContextualSubMenuORXCamSubMenu"},
    {22, nullptr, "ORXCamToggleActiveModeCmd", "ORXCamToggleActiveModeCmd", 1, "ORXCommand",
     ORXExposure::Command, "fctCreateORXCamToggleActiveModeCmd"},
    {23, nullptr, "ORXCamToggleLockedCmd", "ORXCamToggleLockedCmd", 1, "ORXCommand",
     ORXExposure::Command, "fctCreateORXCamToggleLockedCmd"},
    {24, "ORXCameraFeat", "ORXIUSMWrapper", "ORXRscCamUSMWrapper", 2, "ORXIUSMWrapper",
     ORXExposure::BOA, "CreateBOAORXIUSMWrapperORXRscCamUSMWrapper"},
    {28, "ORXNull", "ORXICameraIconUpdateNotification", "ORXCameraIconUpdateNotification", 1,
     "ORXICameraIconUpdateNotification", ORXExposure::BOA,
     "CreateBOAORXICameraIconUpdateNotificationORXCameraIconUpdateNotification"},
};

// Walks the expected rows and finds each in the record. The record may hold other entries between
// them; only the relative order counts.
TEST_F(ORXCamTreeRegistryTest, RecordHoldsEachRowInOrderWithItsClassAndExposure) {
  void* pLibrary = dlopen(ORX_CAMVIEW_PATH, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(pLibrary, nullptr) << dlerror();
  // The record is reached through the library's entry function, the same way a host would get it,
  // and not through the dictionary.
  auto entry = reinterpret_cast<ORXModuleEntryFn>(dlsym(pLibrary, ORXModuleEntryPoint));
  ASSERT_NE(entry, nullptr);
  const ORXModuleRecord* pRecord = entry();
  std::size_t previous = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE("row " + std::to_string(row.number));
    // The count serves as "not found", since no valid index reaches it; the assertion after the
    // loop relies on that.
    std::size_t found = pRecord->count;
    for (std::size_t i = 0; i < pRecord->count; ++i)
      if (std::string_view(pRecord->rows[i].createFunction) == row.createFunction) found = i;
    ASSERT_LT(found, pRecord->count);
    // Compares with the position of the row before, so a row that has moved ahead of its
    // predecessor in the record is reported.
    EXPECT_GE(found, previous) << "out of order";
    previous = found;
    const ORXRegistration& reg = pRecord->rows[found];
    EXPECT_EQ(reg.via, row.via);
    EXPECT_STREQ(reg.interfaceName, row.interfaceName);
    // EXPECT_STREQ takes two null pointers as equal, which is what the command rows need.
    EXPECT_STREQ(reg.lateType, row.lateType);
    EXPECT_NE(dlsym(pLibrary, row.createFunction), nullptr);

    const ORXMetaClass* pMeta = reg.metaObject();
    // For BOA and command rows the registered meta object is that of the class itself. A Tie row
    // registers a meta object of its own, of kind 7 and named for instance
    // TIEORXINavigModifyORXCamNode, and the class is found behind its impl pointer.
    const ORXMetaClass* pImpl = pMeta;
    if (row.via == ORXExposure::Tie) {
      EXPECT_EQ(pMeta->className, std::string("TIE") + row.interfaceName + row.implementation);
      EXPECT_EQ(pMeta->kind, 7);
      EXPECT_EQ(pMeta->interfaceName, row.interfaceName);
      ASSERT_NE(pMeta->impl, nullptr);
      pImpl = pMeta->impl;
    }
    EXPECT_EQ(pImpl->className, row.implementation);
    EXPECT_EQ(pImpl->kind, row.kind);
    ASSERT_NE(pImpl->base, nullptr);
    EXPECT_EQ(pImpl->base->className, row.baseMeta);
    // Classes of kind 1 carry ORXNull, whatever the row is registered for: row 22 is a command
    // with a null type and gives ORXNull, while row 24 is of kind 2 and gives ORXCameraFeat.
    EXPECT_EQ(pImpl->lateType, row.lateType && row.kind != 1 ? row.lateType : "ORXNull");
    EXPECT_EQ(pImpl->framework, "ORXCamera");
  }
  // Comes after the loop because the record and the meta objects read there are supplied by the
  // library.
  dlclose(pLibrary);
}

TEST_F(ORXCamTreeRegistryTest, DictionaryAnswersEachRowOnlyForItsType) {
  for (const Row& row : rows) {
    // A command is not registered for a type, so there is no pair of type and interface to look
    // up.
    if (!row.lateType) continue;
    SCOPED_TRACE("row " + std::to_string(row.number));
    const ORXDictionaryRow* pRow =
        ORXDictionary::Get().Find(row.lateType, ORXIIDOf(row.interfaceName));
    ASSERT_NE(pRow, nullptr);
    EXPECT_EQ(pRow->pImplMeta->className, row.implementation);
    // No row is registered for ORXProduct, so the same interface asked for that type must find
    // nothing. This shows that the type takes part in the lookup.
    EXPECT_EQ(ORXDictionary::Get().Find("ORXProduct", ORXIIDOf(row.interfaceName)), nullptr);
  }
}

// Rows 15 and 16 register one class, ORXCamNode, for two interfaces of the same node type. Asking
// for both must lead to one instance, or state set through one interface would be missing in the
// other.
TEST_F(ORXCamTreeRegistryTest, CameraNodeAnswersBothRowsWithOneKeptInstance) {
  Scene().AddCamera({});
  ORXHostSpecTree tree(&Scene().Cameras());
  // The tree is built after the camera was added, so the root's first child is that camera's node.
  ORXHostGraphNode* pNode = tree.GetRoot()->GetChildren()[0].get();
  ORXSp<ORXINavigModify> spModify = Ask<ORXINavigModify>(pNode);
  ORXSp<ORXINavigElement> spElement = Ask<ORXINavigElement>(pNode);
  ASSERT_TRUE(spModify);
  ASSERT_TRUE(spElement);
  // The components are compared and not the interface pointers, which belong to different
  // interfaces and can differ for one and the same object.
  EXPECT_EQ(spModify->GetComponent(), spElement->GetComponent());
  EXPECT_STREQ(spModify->IsA(), "ORXCamNode");
  EXPECT_EQ(spElement->GetNavigInstance(), pNode->GetNavigInstance());
}

} // namespace
