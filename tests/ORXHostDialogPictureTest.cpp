// The host's dialog pictures of radio and check buttons, separators, insensitive controls, grids
// and 3D viewers without painter, and the grid layout they stand in.
#include "ORXDialogTest.h"
#include "ORXGoldenPicture.h"

#include "ORXDialog/ORXNavigation3DViewer.h"
#include "ORXHost/ORXDialog/ORXHostDialog.h"

#include <array>
#include <filesystem>

namespace {

// Make sets a control's name, title and grid cell in one call, and BoxOf reads back the rectangle
// that the layout gave it.
class ORXHostDialogPictureTest : public ORXDialogTest {
protected:
  template <class T>
  T* Make(ORXDialog* pParent, const char* name, const char* title, ORXDlgGridConstraints grid) {
    // The pointer is raw: the tests here end only the frame, after the last use of the controls
    // made under it.
    auto* p = new T(pParent, name, 0);
    if (title) p->SetTitle(ORXUnicodeString(title));
    p->SetGridConstraints(grid);
    return p;
  }
  static std::string TempPath(const std::string& name) {
    return (std::filesystem::path(::testing::TempDir()) / name).string();
  }
  static ORXDlgBox BoxOf(const std::vector<ORXDlgBox>& boxes, const ORXDialog* pDialog) {
    for (const ORXDlgBox& box : boxes)
      if (box.pDialog == pDialog) return box;
    // A control that got no box reads -1 throughout, which no expected box holds, so it fails
    // instead of passing as an empty box at 0, 0.
    return {nullptr, -1, -1, -1, -1};
  }
};

// The two modes differ by the fill flag: "ab" measures 2 * 7 + 4 = 18 and becomes 46 wide with it,
// while the button keeps its own 26 in a column of 94.
constexpr int kFill = 90 | ORXHostDialog::GRID_FILL_WIDTH;
constexpr int kNatural = 90;

TEST_F(ORXHostDialogPictureTest, GridColumnsTakeTheirWidestCellAndSpansWidenTheLastColumn) {
  auto* pFrame = new ORXDlgFrame(&Window(), "gridFrame", 0);
  // Labels measure 7 pixels per character and 4 more, 20 high; buttons 22 high.
  auto* pShort = Make<ORXDlgLabel>(pFrame, "shortLabel", "ab", {0, 0, 1, 1, kFill});
  auto* pLong = Make<ORXDlgLabel>(pFrame, "longLabel", "abcdef", {1, 0, 1, 1, kNatural});
  auto* pButton = Make<ORXDlgPushButton>(pFrame, "okBut", "OK", {0, 1, 1, 1, kNatural});
  // The fourth number is the count of columns taken. 20 characters need 144, more than the 46 + 4
  // + 26 = 76 that the columns would have without this label.
  auto* pWide = Make<ORXDlgLabel>(pFrame, "wideLabel", "abcdefghijklmnopqrst", {2, 0, 1, 2, kFill});
  // Not through Make, which would give it grid constraints.
  auto* pBelow = new ORXDlgLabel(pFrame, "belowLabel", 0);
  pBelow->SetTitle(ORXUnicodeString("x"));
  // A gap of 4 follows each row, so the later ones start at 22 + 4 = 26, 26 + 20 + 4 = 50 and 50 +
  // 20 + 4 = 74.
  const std::vector<ORXDlgBox> boxes = ORXHostDialog::LayOut(*pFrame);
  struct Case {
    const char* name;
    const ORXDialog* pDialog;
    ORXDlgBox expected;
  };
  // Column 0 as wide as "abcdef" (46), column 1 widened to 144 - 4 - 46 = 94 by the spanning
  // label; rows 22, 20 and 20 high; the child without constraints in a row below the grid.
  const Case cases[] = {
      {"filling its column, centred in its row", pShort, {nullptr, 0, 1, 46, 20}},
      {"the widest of its column", pLong, {nullptr, 0, 26, 46, 20}},
      {"second column, natural width", pButton, {nullptr, 50, 0, 26, 22}},
      {"spanning both columns", pWide, {nullptr, 0, 50, 144, 20}},
      {"below the grid", pBelow, {nullptr, 0, 74, 11, 20}},
      {"the frame", pFrame, {nullptr, 0, 0, 144, 94}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ORXDlgBox box = BoxOf(boxes, c.pDialog);
    // The outer parentheses keep the commas within the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((std::array{box.x, box.y, box.width, box.height}),
              (std::array{c.expected.x, c.expected.y, c.expected.width, c.expected.height}));
  }
  End(pFrame);
}

TEST_F(ORXHostDialogPictureTest, RadiosChecksSeparatorsAndInsensitiveControlsInAGrid) {
  auto* pFrame = new ORXDlgFrame(&Window(), "kindsFrame", 0);
  Make<ORXDlgSeparator>(pFrame, "modeSep", "Mode", {0, 0, 1, 2, kFill});
  Make<ORXDlgLabel>(pFrame, "modeLabel", "Projection", {1, 0, 1, 1, kNatural});
  Make<ORXDlgRadioButton>(pFrame, "onRadio", "On", {1, 1, 1, 1, kNatural})
      ->SetState(ORXDlgChecked, 0);
  Make<ORXDlgRadioButton>(pFrame, "offRadio", "Off", {2, 1, 1, 1, kNatural});
  Make<ORXDlgSeparator>(pFrame, "plainSep", nullptr, {3, 0, 1, 2, kFill});
  Make<ORXDlgCheckButton>(pFrame, "onCheck", "Checked", {4, 0, 1, 1, kNatural})
      ->SetState(ORXDlgChecked, 0);
  Make<ORXDlgCheckButton>(pFrame, "offCheck", "Unchecked", {4, 1, 1, 1, kNatural});
  auto* pGreyCheck = Make<ORXDlgCheckButton>(pFrame, "greyCheck", "Greyed", {5, 0, 1, 1, kNatural});
  pGreyCheck->SetState(ORXDlgChecked, 0);
  pGreyCheck->SetSensitivity(ORXDlgDisable);
  // The radio is greyed through this frame, not by a call of its own, so the picture shows the
  // parent's state reaching the child.
  auto* pGreyRadio = new ORXDlgFrame(pFrame, "greyFrame", 0);
  pGreyRadio->SetGridConstraints({5, 1, 1, 1, kNatural});
  (new ORXDlgRadioButton(pGreyRadio, "greyRadio", 0))->SetState(ORXDlgChecked, 0);
  pGreyRadio->SetSensitivity(ORXDlgDisable);
  // Below the grid, a 3D viewer without painter: its background within a sunken border.
  auto* pViewer = new ORXNavigation3DViewer(pFrame, "viewer", 0, 60, 20, 0);
  pViewer->GetViewer()->SetBackgroundColor(0.2f, 0.3f, 0.5f, 0);

  const std::string picture = TempPath("dialog-kinds.png");
  // An empty string means success. The assertion stops the test here, since a picture left by an
  // earlier run could otherwise be compared.
  ASSERT_EQ(ORXHostDialog::WritePicture(*pFrame, picture, 2), "");
  // With the default tolerance a single pixel off by one level fails.
  EXPECT_TRUE(ORXMatchesReference(picture, "dialog-kinds.png"));
  End(pFrame);
}

} // namespace
