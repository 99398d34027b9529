// The object modeler and the plug-in loader of the reference host.
#include "ORXHostTest.h"

#include "ORXCameraModel/ORXICamInfinitEnvironment.h"
#include "ORXCameraModel/ORXICamera.h"
#include "ORXHost/ORXTesting/ORXHostFaults.h"
#include "ORXVisualization/ORXI3DGeoVisu.h"
#include "ORXVisualization/ORXViewer.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

// The dictionary is shared by the whole process, so a module loaded in one test would still answer
// queries in the next. TearDown runs even after a failed ASSERT, which a Clear at the end of a
// test body would not.
class ORXLoaderTest : public ::testing::Test {
protected:
  void TearDown() override { ORXDictionary::Get().Clear(); }
};

TEST_F(ORXLoaderTest, ExtensionIsAnsweredOnlyAfterTheModuleIsLoaded) {
  // The first query below must find no module, whatever ran earlier in this process.
  ORXDictionary::Get().Clear();
  const long before = ORXLiveComponentCount();
  {
    // The handle lives in an inner scope so that its reference is gone before the component count
    // is compared with the one taken at the start.
    ORXSp<ORXHostCamera> spCamera = ORXMake<ORXHostCamera>();
    EXPECT_FALSE(Ask<ORXI3DGeoVisu>(spCamera.get()));
    // The same camera is asked before and after the load, so the earlier "no" must not stick to
    // the object once a module can answer.
    const ORXLoadResult result = ORXDictionary::Get().LoadModule(ORX_CAMVIEW_PATH);
    ASSERT_EQ(result.status, ORXLoadStatus::Loaded) << result.message;
    EXPECT_TRUE(Ask<ORXI3DGeoVisu>(spCamera.get()));
    spCamera->Delete();
  }
  EXPECT_EQ(ORXLiveComponentCount(), before);
}

// One row of the failure table. messagePart is searched for anywhere in the message, so a row can
// leave out figures that depend on the fixture's size.
struct LoadFailure {
  const char* name;
  std::string path;
  ORXLoadStatus status;
  const char* messagePart;
};

// A copy of a fixture plug-in, cut to its first size bytes, then with the bytes given patched in
// at their offsets; its path.
std::string DamagedCopy(const std::string& name, std::size_t size,
                        const std::vector<std::pair<std::size_t, std::string>>& patches = {}) {
  std::ifstream in(ORX_FIXTURE_DIR "/libORXFixtureNoEntryPoint.so", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The min keeps resize from padding the file with zeros when size is larger than the fixture.
  bytes.resize(std::min(size, bytes.size()));
  // Each patch overwrites as many bytes as it holds, so the length stays as cut. An offset past
  // the kept bytes makes replace throw.
  for (const auto& [offset, patch] : patches)
    bytes.replace(offset, patch.size(), patch);
  const std::string path = (std::filesystem::path(::testing::TempDir()) / name).string();
  // The stream is a temporary, destroyed at the end of this statement, so the file is flushed and
  // closed before the loader gets its path.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  return path;
}

std::size_t FixtureSize() {
  return std::filesystem::file_size(ORX_FIXTURE_DIR "/libORXFixtureNoEntryPoint.so");
}

TEST_F(ORXLoaderTest, EachFailedStepIsNamed) {
  const std::string dir = ORX_FIXTURE_DIR;
  // The cuts are taken from the real size, so they hold when the fixture is rebuilt: 40 bytes is
  // below even the 52-byte header of 32-bit ELF, and whole - 1 loses just the last byte. The
  // patches hit fixed ELF header fields: the magic at 0, the two-byte type at 16 and the two-byte
  // machine at 18. Their strings are built with length 2 because the zero byte would otherwise end
  // them.
  const std::size_t whole = FixtureSize();
  // A module cut short would be mapped past the end of its file, where the first touch faults.
  const LoadFailure cases[] = {
      {"empty file", DamagedCopy("libEmpty.so", 0), ORXLoadStatus::NotASharedObject,
       "cut short: 0 bytes, less than an ELF header"},
      {"cut in the ELF header", DamagedCopy("libCutHeader.so", 40), ORXLoadStatus::NotASharedObject,
       "cut short: 40 bytes, less than an ELF header"},
      {"cut in a segment", DamagedCopy("libCutHalf.so", whole / 2), ORXLoadStatus::NotASharedObject,
       "bytes, and its segment "},
      {"cut by one byte", DamagedCopy("libCutByOne.so", whole - 1), ORXLoadStatus::NotASharedObject,
       "bytes, and its section headers end past that"},
      {"not ELF", DamagedCopy("libText.so", whole, {{0, "text"}}), ORXLoadStatus::NotASharedObject,
       "not an ELF file"},
      {"another machine",
       DamagedCopy("libOtherMachine.so", whole, {{18, std::string("\x28\0", 2)}}),
       ORXLoadStatus::NotASharedObject, "built for another machine"},
      {"relocatable object",
       DamagedCopy("libRelocatable.so", whole, {{16, std::string("\1\0", 2)}}),
       ORXLoadStatus::NotASharedObject, "not a shared object (ELF type 1)"},
      {"missing library", dir + "/libNoSuchModule.so", ORXLoadStatus::CannotOpen, "cannot open"},
      {"no entry point", dir + "/libORXFixtureNoEntryPoint.so", ORXLoadStatus::NoEntryPoint,
       "does not export ORXGetModuleRecord"},
      {"wrong version", dir + "/libORXFixtureWrongVersion.so", ORXLoadStatus::WrongVersion,
       "record version 2"},
      {"unexported row function", dir + "/libORXFixtureMissingFunction.so",
       ORXLoadStatus::MissingFunction, "CreateBOAORXIFixtureMissing"},
  };
  for (const LoadFailure& c : cases) {
    SCOPED_TRACE(c.name);
    // Starting from an empty dictionary makes the row check below speak of this case alone.
    ORXDictionary::Get().Clear();
    const ORXLoadResult result = ORXDictionary::Get().LoadModule(c.path);
    EXPECT_EQ(result.status, c.status) << result.message;
    EXPECT_NE(result.message.find(c.messagePart), std::string::npos) << result.message;
    // A refused module must leave nothing registered, even when it opened and only one of its rows
    // lacks its function.
    EXPECT_TRUE(ORXDictionary::Get().GetRows().empty());
  }
}

using ORXObjectModelerTest = ORXHostTest;

TEST_F(ORXObjectModelerTest, QueryAnswersEveryAncestorInterfaceOnTheSameObject) {
  ORXHostCamera* pCamera = Scene().AddCamera({});
  ORXSp<ORXICamFeatCamera> spFeat = Ask<ORXICamFeatCamera>(pCamera);
  ASSERT_TRUE(spFeat);
  ORXSp<ORXICamera> spCamera = spFeat.Query<ORXICamera>();
  ORXSp<ORXI3DCamera> sp3D = spFeat.Query<ORXI3DCamera>();
  ASSERT_TRUE(spCamera && sp3D);
  // Pointers to two interfaces of one object may differ in address, so identity is checked through
  // IsEqual and GetImpl, not by comparing them.
  EXPECT_TRUE(spCamera->IsEqual(sp3D.get()));
  EXPECT_EQ(spCamera->GetImpl(0), sp3D->GetImpl(0));
  // By name, the same identifier.
  EXPECT_EQ(ORXIIDOf("ORXICamFeatCamera"), ORXICamFeatCamera::IID);
  EXPECT_FALSE(spFeat.Query<ORXIContainer>());
}

TEST_F(ORXObjectModelerTest, ExtensionReachesItsObjectAndIsKeptOncePerObject) {
  ORXHostCamera* pCamera = Scene().AddCamera({});
  ORXSp<ORXI3DGeoVisu> spVisu = Ask<ORXI3DGeoVisu>(pCamera);
  ASSERT_TRUE(spVisu);
  // The cast goes through ORXComponent to fix which ORXBaseUnknown address is expected: the
  // camera's own, not the extension's.
  EXPECT_EQ(spVisu->GetImpl(0), static_cast<ORXBaseUnknown*>(static_cast<ORXComponent*>(pCamera)));
  EXPECT_TRUE(spVisu.Query<ORXICamFeatCamera>());
  // spVisu keeps the first extension alive, so equal addresses cannot come from a new one placed
  // in freed memory.
  EXPECT_EQ(Ask<ORXI3DGeoVisu>(pCamera).get(), spVisu.get());
  EXPECT_TRUE(spVisu->IsEqual(static_cast<ORXComponent*>(pCamera)));
  EXPECT_STREQ(spVisu->IsA(), "ORXCam3DGeoVisu");
}

TEST_F(ORXObjectModelerTest, WithheldInterfaceIsNotAnswered) {
  ORXHostCamera* pCamera = Scene().AddCamera({});
  pCamera->Withhold(ORXIMovable::IID);
  EXPECT_FALSE(Ask<ORXIMovable>(pCamera));
  pCamera->Answer(ORXIMovable::IID);
  EXPECT_TRUE(Ask<ORXIMovable>(pCamera));
}

// The viewer answers for its environment: the environment itself, with a reference and the
// query's fault point; nothing without one; a null out-pointer is refused, not written through.
TEST_F(ORXObjectModelerTest, ViewerAnswersItsEnvironment) {
  ORXViewer& viewer = Scene().Viewer();
  void* pv = nullptr;
  ORXHostFaults::Get().StartCounting(0, true);
  ASSERT_EQ(viewer.QueryInterface(ORXICamInfinitEnvironment::IID, &pv), S_OK);
  EXPECT_EQ(ORXHostFaults::Get().StopCounting(), 1);
  ASSERT_EQ(ORXHostFaults::Get().GetPoints().size(), 1u);
  EXPECT_TRUE(ORXHostFaults::Get().GetPoints()[0].starts_with("ORXComponent::QueryInterface("));
  // The void pointer is cast to exactly the interface that was asked for, as any other type could
  // give a wrong address. Attach takes over the reference that came with the answer.
  ORXSp<ORXICamInfinitEnvironment> spEnvironment =
      ORXSp<ORXICamInfinitEnvironment>::Attach(static_cast<ORXICamInfinitEnvironment*>(pv));
  EXPECT_EQ(spEnvironment.get(), static_cast<ORXICamInfinitEnvironment*>(&Scene().Environment()));
  EXPECT_EQ(viewer.QueryInterface(ORXICamInfinitEnvironment::IID, nullptr), E_FAIL);

  viewer.SetEnvironment(nullptr);
  // pv starts non-null so that the check for null proves the failed query cleared it.
  pv = &viewer;
  EXPECT_EQ(viewer.QueryInterface(ORXICamInfinitEnvironment::IID, &pv), E_NOINTERFACE);
  EXPECT_EQ(pv, nullptr);
  viewer.SetEnvironment(&Scene().Environment());
}

// A kept extension's answer is remembered by its object; withholding it still wins, and a deleted
// object no longer gives it.
TEST_F(ORXObjectModelerTest, RememberedAnswerOfAKeptExtensionYieldsToWithholdingAndDeletion) {
  ORXHostCamera* pCamera = Scene().AddCamera({});
  const ORXSp<ORXI3DGeoVisu> spVisu = Ask<ORXI3DGeoVisu>(pCamera);
  ASSERT_TRUE(spVisu);
  EXPECT_EQ(Ask<ORXI3DGeoVisu>(pCamera).get(), spVisu.get());
  // spVisu still holds the extension while it is withheld, so the null answer comes from the
  // withholding. Answer then has to bring back the same extension, not a second one.
  pCamera->Withhold(ORXI3DGeoVisu::IID);
  EXPECT_FALSE(Ask<ORXI3DGeoVisu>(pCamera));
  pCamera->Answer(ORXI3DGeoVisu::IID);
  EXPECT_EQ(Ask<ORXI3DGeoVisu>(pCamera).get(), spVisu.get());
  pCamera->Delete();
  EXPECT_FALSE(Ask<ORXI3DGeoVisu>(pCamera));
}

TEST_F(ORXObjectModelerTest, MetaclassChainsOfModuleClassesAndTies) {
  // A tie's metaclass is found under "TIE", the interface name and the class name run together.
  // Its impl leads to the class that implements the interface, and lateType there names the type
  // being extended.
  const ORXMetaClass* pTie = ORXFindMetaClass("TIEORXI3DGeoVisuORXCam3DGeoVisu");
  ASSERT_NE(pTie, nullptr);
  EXPECT_EQ(pTie->kind, 6);
  EXPECT_EQ(pTie->interfaceName, "ORXI3DGeoVisu");
  EXPECT_EQ(pTie->iid, ORXI3DGeoVisu::IID);
  ASSERT_NE(pTie->impl, nullptr);
  const ORXMetaClass& impl = *pTie->impl;
  EXPECT_EQ(impl.className, "ORXCam3DGeoVisu");
  EXPECT_EQ(impl.kind, 2);
  EXPECT_EQ(impl.lateType, "ORXCameraFeat");
  EXPECT_EQ(impl.framework, "ORXCamera");
  ASSERT_NE(impl.base, nullptr);
  EXPECT_EQ(impl.base->className, "ORXBaseUnknown");

  const ORXMetaClass* pCont = ORXFindMetaClass("TIEORXI3DGeoVisuORXCamCont3DGeoVisu")->impl;
  // The answer covers the whole chain of bases, up to ORXBaseUnknown, and not just the class
  // itself.
  EXPECT_TRUE(pCont->IsAKindOf("ORXExtIVisu"));
  EXPECT_TRUE(pCont->IsAKindOf("ORXBaseUnknown"));
  EXPECT_FALSE(pCont->IsAKindOf("ORXCommand"));
}

TEST_F(ORXObjectModelerTest, UsedNullHandleIsReportedAndTheEntryPointSurvives) {
  ORXSp<ORXIMovable> spNone;
  // Call returns false because the lambda used an empty handle. The recorder must then hold
  // exactly one report, carrying the interface's name.
  EXPECT_FALSE(Call([&] { spNone->SetAbsPosition({}); }));
  EXPECT_EQ(Recorder().nullHandles, std::vector<std::string>{"ORXIMovable"});
}

} // namespace
