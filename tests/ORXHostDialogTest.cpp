// The reference host's dialog toolkit: spinners, titles from catalogues, attachments and layout,
// 2D viewers and their pictures, 3D viewers drawn by the application's painter, the indicator's
// drag and the application's ticks.
#include "ORXDialogTest.h"

#include "ORXDialog/ORX2DViewer.h"
#include "ORXDialog/ORXDlgSpinner.h"
#include "ORXDialog/ORXNavigation3DViewer.h"
#include "ORXHost/ORXHostApplication.h"
#include "ORXHost/ORXHostDialog.h"
#include "ORXHost/ORXHostSession.h"
#include "ORXManipulation/ORX2DIndicator.h"
#include "ORXServices/ORXSysColor.h"
#include "ORXVisualization/ORX2DRep.h"

#include <cairo.h>

#include <filesystem>
#include <memory>

namespace {

// Adds a notification counter and temporary file names to the dialog fixture. The controls are
// made with new under the fixture's window, and a test that needs one gone before its end calls
// End on it.
class ORXHostDialogTest : public ORXDialogTest {
protected:
  // Counts the notifications of that kind the sender sends.
  void Count(ORXCommand* pSender, ORXNotification* pNotification, int& count) {
    // The callback keeps a reference to the counter, so the caller's variable must live for as
    // long as the sender can still notify.
    Listener().AddAnalyseNotificationCB(
        pSender, pNotification, [&count](ORXCommand*, ORXNotification*, void*) { ++count; },
        nullptr);
  }
  static std::string TempPath(const std::string& name) {
    return (std::filesystem::path(::testing::TempDir()) / name).string();
  }
};

// Each case gets a new spinner, so that no precision, unit or value carries over from the case
// before. The limits are set before the value, because SetValue is what clamps to them.
TEST_F(ORXHostDialogTest, SpinnerHoldsItsValueWithinItsLimitsAndPrecision) {
  struct Case {
    const char* name;
    int decimals;
    // 1 keeps the trailing zeros up to the decimals, 0 drops them: 1.5 with 4 decimals reads "1.5"
    // and not "1.5000".
    unsigned char fixed;
    int unit;
    double value;
    // Limits act on the held value, rounding on the text alone: 11 is held as 10, while 1.23456
    // stays whole behind "1.23".
    double held;
    // The text is the held value converted to the unit: 0.01234 m is 12.34 mm, which one decimal
    // cuts to "12.3 mm". A value that the decimals would blur or lose gets more digits: 0.000275
    // would read 0.0003 with 4 decimals, and 1.7e-8 m, which is 0.000017 mm, would read 0.000 with
    // 3.
    const char* text;
  };
  // Limits -10 to 10.
  const Case cases[] = {
      {"within", 3, 1, 0, 2.5, 2.5, "2.500"},
      {"above the maximum", 3, 1, 0, 11, 10, "10.000"},
      {"below the minimum", 3, 1, 0, -11, -10, "-10.000"},
      {"shown to the decimals, held whole", 2, 1, 0, 1.23456, 1.23456, "1.23"},
      {"trailing zeros dropped", 4, 0, 0, 1.5, 1.5, "1.5"},
      {"whole number, zeros dropped", 4, 0, 0, 2, 2, "2"},
      {"no decimals", 0, 1, 0, 2.6, 2.6, "3"},
      {"held in metres, shown in millimetres", 1, 1, 45, 0.01234, 0.01234, "12.3 mm"},
      {"shown in centimetres", 2, 0, 46, 0.5, 0.5, "50 cm"},
      {"an unknown unit shows the value as it is", 2, 1, 999, 0.5, 0.5, "0.50"},
      {"small: three significant digits", 4, 0, 0, 0.000275, 0.000275, "0.000275"},
      {"small and fixed: zeros beyond the precision dropped", 3, 1, 0, 0.0005, 0.0005, "0.0005"},
      {"small in millimetres", 3, 1, 45, 1.7e-8, 1.7e-8, "0.000017 mm"},
      {"negative and small", 1, 1, 0, -0.01, -0.01, "-0.01"},
      {"negative zero", 1, 1, 0, -0.0, 0, "0.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* pSpinner = new ORXDlgSpinner(&Window(), "valueSpinner", 0x60000);
    // Asserted, because the clamping cases mean nothing without these limits.
    ASSERT_EQ(pSpinner->SetMinMaxStep(-10, 10, 0.5), S_OK);
    pSpinner->SetPrecision(c.decimals, c.fixed);
    pSpinner->SetUnit(c.unit);
    int modified = 0;
    Count(pSpinner, pSpinner->GetSpinnerModifyNotification(), modified);
    // The 0 asks for no notification, and that holds for the clamped values too.
    EXPECT_EQ(pSpinner->SetValue(c.value, 0), S_OK);
    // The tolerance is far below the smallest value of the table, 1.7e-8, so a small value lost to
    // zero would still fail.
    EXPECT_NEAR(pSpinner->GetValue(), c.held, 1e-12);
    // Negative zero equals 0 in the comparison above, so the text alone shows that the sign is
    // gone.
    EXPECT_EQ(pSpinner->GetText(), c.text);
    EXPECT_EQ(modified, 0) << "without notification";
    End(pSpinner);
  }
}

// One spinner goes through the whole test, so each step starts from the value, limits and count
// that the steps before it left.
TEST_F(ORXHostDialogTest, SpinnerNotifiesChangesAndRefusesWhatItCannotHold) {
  auto* pSpinner = new ORXDlgSpinner(&Window(), "valueSpinner", 0x40000);
  int modified = 0;
  Count(pSpinner, pSpinner->GetSpinnerModifyNotification(), modified);
  EXPECT_EQ(pSpinner->SetValue(5, 1), S_OK);
  // Setting the value already held succeeds, but it is no change and leaves the count at 1.
  EXPECT_EQ(pSpinner->SetValue(5, 1), S_OK);
  EXPECT_EQ(modified, 1) << "only a change is notified";
  // NaN and infinity are refused and the 5 stays. NaN compares false with any limit, so a plain
  // clamp could let it through.
  EXPECT_EQ(pSpinner->SetValue(std::nan(""), 1), E_FAIL);
  EXPECT_EQ(pSpinner->SetValue(INFINITY, 1), E_FAIL);
  EXPECT_EQ(pSpinner->GetValue(), 5);

  // New limits bring the value within them, and say so when asked to.
  EXPECT_EQ(pSpinner->SetRange(0, 2, 8, 1), S_OK);
  // 5 lies above the new maximum and comes down to 2, which is the second change counted.
  EXPECT_EQ(pSpinner->GetValue(), 2);
  EXPECT_EQ(modified, 2);
  double min = 0, max = 0, step = 0;
  pSpinner->GetMinMaxStep(min, max, step);
  // The range is given as a count of steps: (2 - 0) / 8 = 0.25, which a double holds exactly.
  EXPECT_EQ(step, 0.25);
  // Zero steps would leave no step size to derive. This call and the two after it must fail
  // without changing anything, which the 2 and the 8 read back below confirm.
  EXPECT_EQ(pSpinner->SetRange(0, 2, 0, 1), E_FAIL);
  EXPECT_EQ(pSpinner->SetMinMaxStep(3, 1, 1, 1), E_FAIL) << "minimum above the maximum";
  EXPECT_EQ(pSpinner->SetMinMaxStep(0, INFINITY, 1, 1), E_FAIL);
  float fmin = 0, fmax = 0;
  int steps = 0;
  pSpinner->GetRange(fmin, fmax, steps);
  EXPECT_EQ(fmax, 2);
  EXPECT_EQ(steps, 8);
  // The held 2 is above the new maximum of 1 and is clamped as before, but the last argument is 0,
  // so the count stays.
  EXPECT_EQ(pSpinner->SetMinMaxStep(-1, 1, 0.1, 0), S_OK);
  EXPECT_EQ(pSpinner->GetValue(), 1);
  EXPECT_EQ(modified, 2) << "clamped without notification";

  // Float values are the same value.
  pSpinner->SetCurrentValue(0.25f, 0);
  // 0.25 has the same value as float and as double, so exact comparison is right here. With 0.1
  // the two would differ.
  EXPECT_EQ(pSpinner->GetCurrentValue(), 0.25f);
  EXPECT_EQ(pSpinner->GetValue(), 0.25);
}

// A format must hold exactly one conversion that takes a double, since the value is passed as one;
// "%s" or "%d" would read it as another type. A refused format leaves the spinner's own text,
// "1.500".
TEST_F(ORXHostDialogTest, SpinnerFormatsAreOneFloatingConversion) {
  struct Case {
    const char* format;
    HRESULT result;
    const char* text;
  };
  // "%%" is a literal percent sign and does not count as a second conversion. "%999f" is valid for
  // printf but refused here. "%.f" means no decimals, so 1.5 reads "2".
  const Case cases[] = {
      {"%.2f", S_OK, "1.50"},      {"%8.3e", S_OK, "1.500e+00"}, {"%g%%", S_OK, "1.5%"},
      {"x=%+.1f", S_OK, "x=+1.5"}, {"%s", E_FAIL, "1.500"},      {"%d", E_FAIL, "1.500"},
      {"%f %f", E_FAIL, "1.500"},  {"plain", E_FAIL, "1.500"},   {"%999f", E_FAIL, "1.500"},
      {"%.f", S_OK, "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    auto* pSpinner = new ORXDlgSpinner(&Window(), "valueSpinner", 0x60000);
    pSpinner->SetValue(1.5, 0);
    EXPECT_EQ(pSpinner->SetFormat(c.format), c.result);
    EXPECT_EQ(pSpinner->GetText(), c.text);
    // Null takes the format away again, whether or not the one before was accepted.
    pSpinner->SetFormat(nullptr);
    EXPECT_EQ(pSpinner->GetFormat(), nullptr);
    End(pSpinner);
  }
}

// Type and PressArrow act as the user and tell whether the input was taken. Both are refused when
// the spinner cannot be used, even if the reason lies with its parent.
TEST_F(ORXHostDialogTest, UserTypesAndStepsOnlyInAUsableSpinner) {
  auto* pFrame = new ORXDlgFrame(&Window(), "frame", 0);
  auto* pSpinner = new ORXDlgSpinner(pFrame, "lengthSpinner", 0x60000);
  pSpinner->SetMinMaxStep(-10, 10, 0.25);
  // Typed numbers are read in this unit, millimetres, while the value is held in metres: "12"
  // gives 0.012.
  pSpinner->SetUnit(45);
  int modified = 0;
  Count(pSpinner, pSpinner->GetSpinnerModifyNotification(), modified);
  struct Case {
    const char* text;
    bool taken;
    // The value after the case. Refused text changes nothing, so those rows repeat the 1 left by
    // "1e3mm", and the order of the rows matters.
    double value;
  };
  // The unit may be left out, stand apart or follow directly, and blanks around the text are
  // ignored. Another unit, trailing letters, a missing number and a number too large for a double
  // are refused.
  const Case cases[] = {
      {"12", true, 0.012}, {" 250 mm ", true, 0.25}, {"1e3mm", true, 1},  {"mm", false, 1},
      {"", false, 1},      {"3 m", false, 1},        {"12abc", false, 1}, {"1e999", false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ORXHostDialog::Type(*pSpinner, c.text), c.taken);
    EXPECT_DOUBLE_EQ(pSpinner->GetValue(), c.value);
  }
  // One for each text taken; the five refused ones add none.
  EXPECT_EQ(modified, 3);
  EXPECT_TRUE(ORXHostDialog::PressArrow(*pSpinner, -1));
  // One step down from 1. The step of 0.25 is in metres like the held value, not in the
  // millimetres shown.
  EXPECT_DOUBLE_EQ(pSpinner->GetValue(), 0.75);
  EXPECT_EQ(modified, 4);

  // Not through an insensitive or hidden parent.
  pFrame->SetSensitivity(ORXDlgDisable);
  EXPECT_FALSE(ORXHostDialog::Type(*pSpinner, "1"));
  // The spinner itself was not disabled: the answer takes its parents into account.
  EXPECT_FALSE(ORXHostDialog::IsSensitive(*pSpinner));
  // Made sensitive again first, so that the refusal below can come only from the hiding.
  pFrame->SetSensitivity(ORXDlgEnable);
  pFrame->SetVisibility(ORXDlgHide);
  EXPECT_FALSE(ORXHostDialog::PressArrow(*pSpinner, 1));
  // Hidden and insensitive are separate states, and hiding the frame does not turn the second one
  // off.
  EXPECT_TRUE(ORXHostDialog::IsSensitive(*pSpinner));
  EXPECT_EQ(modified, 4);
  pFrame->SetVisibility(7);
  EXPECT_EQ(pFrame->GetVisibility(), ORXDlgHide) << "an unknown state changes nothing";
}

// A frame with a catalogue of its own, as a module's dialog classes have.
class CataloguedFrame : public ORXDlgFrame {
public:
  using ORXDlgFrame::ORXDlgFrame;
  // Index 0 or below names this class's catalogue, and higher ones go to the base class less one,
  // so 1 here is the base's 0. The catalogues of a derived class thus come before those of its
  // base.
  const char* GetResourceFilename(int index) const override {
    return index <= 0 ? "TestCatalogue" : ORXDlgFrame::GetResourceFilename(index - 1);
  }

protected:
  // Protected, so the frame cannot be a local variable or be deleted directly; it ends as the
  // other dialogs do.
  ~CataloguedFrame() override = default;
};

// The label sits two levels below the frame with the catalogue, so the search has to climb past
// the inner frame.
TEST_F(ORXHostDialogTest, TitlesComeFromTheNearestCatalogue) {
  auto* pOuter = new CataloguedFrame(&Window(), "outer", 0);
  auto* pInner = new ORXDlgFrame(pOuter, "inner", 0);
  auto* pLabel = new ORXDlgLabel(pInner, "nameLabel", 0);
  auto* pButton = new ORXDlgPushButton(pInner, "goBtn", 0);
  // The key is the control's name followed by ".Title". The message is set after the label was
  // made and is still found.
  ORXHostSession::Get().SetMessage("TestCatalogue", "nameLabel.Title", "Name");
  EXPECT_EQ(pLabel->GetTitle().ConvertToStdString(), "Name");
  EXPECT_EQ(pButton->GetTitle().ConvertToStdString(), "") << "no text for its key";
  // A title set by hand is returned where the catalogue had no text.
  pButton->SetTitle("Go");
  EXPECT_EQ(pButton->GetTitle().ConvertToStdString(), "Go");
  const std::vector<std::string>& calls = Recorder().serviceCalls;
  // Searched for and not compared as a whole list, because other lookups, such as the one for
  // goBtn, may be recorded too.
  EXPECT_NE(std::find(calls.begin(), calls.end(),
                      "ORXMsgCatalog::BuildMessage(TestCatalogue, nameLabel.Title)"),
            calls.end());
}

// Attachments hold plain pointers to their controls, so a control that ends must leave them, or
// the next layout would follow a dangling pointer.
TEST_F(ORXHostDialogTest, AttachmentsHoldChildrenOnlyAndForgetThoseThatEnd) {
  auto* pFrame = new ORXDlgFrame(&Window(), "frame", 0);
  auto* pA = new ORXDlgLabel(pFrame, "aLabel", 0);
  auto* pB = new ORXDlgLabel(pFrame, "bLabel", 0);
  auto* pStranger = new ORXDlgLabel(&Window(), "strangerLabel", 0);
  // The stranger is a child of the window, not of this frame. It is left out from between the
  // others, which keep their order.
  pFrame->SetHorizontalAttachment(1, 5, {pA, pStranger, pB});
  pFrame->SetVerticalAttachment(2, 4, {pStranger});
  ASSERT_EQ(pFrame->GetAttachments().size(), 1u) << "an attachment of no child is dropped";
  EXPECT_EQ(pFrame->GetAttachments()[0].controls, (std::vector<ORXDialog*>{pA, pB}));
  End(pA);
  EXPECT_EQ(pFrame->GetAttachments()[0].controls, std::vector<ORXDialog*>{pB});
  // With its last control gone the attachment goes too, and no empty row is left.
  End(pB);
  EXPECT_TRUE(pFrame->GetAttachments().empty());
}

TEST_F(ORXHostDialogTest, LayoutPutsRowsSideBySideAndStretchesByTheMode) {
  // Row 1: a 40-pixel viewer and a spinner stretching to the frame's width; row 2: a wide
  // viewer; then the unattached label, alone in its row; the hidden button takes no room.
  auto* pFrame = new ORXDlgFrame(&Window(), "frame", 0);
  auto* pLabel = new ORXDlgLabel(pFrame, "loneLabel", 0);
  auto* pSmall = new ORX2DViewer(pFrame, "smallViewer", 0, 40, 10, 0);
  auto* pSpinner = new ORXDlgSpinner(pFrame, "spinner", 0x60000);
  auto* pWide = new ORX2DViewer(pFrame, "wideViewer", 0, 300, 30, 0);
  auto* pHidden = new ORXDlgPushButton(pFrame, "hiddenBtn", 0);
  pHidden->SetVisibility(ORXDlgHide);
  // A short text keeps the first row narrow enough that the 300-pixel viewer sets the frame's
  // width.
  pSpinner->SetVisibleTextWidth(4);
  pLabel->SetTitle("Twelve chars");
  // Row 2 is attached before row 1 on purpose: the number given decides the order from top to
  // bottom, not the order of the calls.
  pFrame->SetHorizontalAttachment(2, 5, {pWide});
  pFrame->SetHorizontalAttachment(1, 5, {pSmall, pSpinner, pHidden});
  pFrame->SetVerticalAttachment(1, 4, {pSpinner});

  const std::vector<ORXDlgBox> boxes = ORXHostDialog::LayOut(Window());
  auto box = [&](ORXDialog* p) {
    auto it = std::find_if(boxes.begin(), boxes.end(),
                           [p](const ORXDlgBox& b) { return b.pDialog == p; });
    // A dialog without a box gives a null pDialog, which the check on the hidden button relies on.
    return it == boxes.end() ? ORXDlgBox{nullptr, -1, -1, -1, -1} : *it;
  };
  const int s = ORXHostDialog::SPACING;
  auto expect = [](const ORXDlgBox& b, int x, int y, int width, int height) {
    EXPECT_EQ(b.x, x);
    EXPECT_EQ(b.y, y);
    EXPECT_EQ(b.width, width);
    EXPECT_EQ(b.height, height);
  };
  // The spinner gives row 1 its 22, the wide viewer row 2 its 30 and the label the last row its
  // 20, with one spacing between rows.
  const int rows = 22 + s + 30 + s + 20;
  {
    SCOPED_TRACE("window and frame");
    expect(box(&Window()), 0, 0, 300, rows);
    expect(box(pFrame), 0, 0, 300, rows);
  }
  {
    SCOPED_TRACE("row 1");
    // Centred in its row: (22 - 10) / 2 = 6.
    expect(box(pSmall), 0, 6, 40, 10);
    // The spinner takes what the small viewer and one spacing leave of the 300 pixels.
    expect(box(pSpinner), 40 + s, 0, 300 - 40 - s, 22);
  }
  {
    SCOPED_TRACE("row 2");
    expect(box(pWide), 0, 22 + s, 300, 30);
  }
  {
    SCOPED_TRACE("the label");
    expect(box(pLabel), 0, 22 + s + 30 + s, 12 * 7 + 4, 20);
  }
  EXPECT_EQ(box(pHidden).pDialog, nullptr);
  EXPECT_EQ(boxes.front().pDialog, &Window());
  // The window, the frame and the four visible children; the hidden button has no box.
  EXPECT_EQ(boxes.size(), 6u);
}

// The marker's entry must differ from the three system colours, or a marker drawn on a surface of
// one of them would vanish.
TEST_F(ORXHostDialogTest, ColourMapHasItsMarkerEntryApartFromTheSystemColours) {
  auto* pViewer = new ORX2DViewer(&Window(), "viewer", 0, 10, 10, 0);
  ORXColorMap& map = pViewer->GetColorMap();
  const std::array<int, 3> marker = map.GetColor(ORXColorMap::MARKER);
  EXPECT_EQ(marker, ORXColorMap::MARKER_COLOR);
  for (int index : {COLOR_BTNFACE, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT}) {
    const COLORREF c = GetSysColor(index);
    // A COLORREF keeps red in its lowest byte and blue in its third, so it is taken apart into the
    // red, green, blue order of the map.
    EXPECT_NE(marker,
              (std::array<int, 3>{int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)}))
        << index;
  }
  EXPECT_EQ(GetSysColor(COLOR_BTNHIGHLIGHT), 0xFFFFFFu);
  EXPECT_EQ(GetSysColor(COLOR_BTNSHADOW), 0xA0A0A0u);
  EXPECT_EQ(GetSysColor(COLOR_BTNFACE), 0xF0F0F0u);
  // An entry that was not set reads black.
  EXPECT_EQ(map.GetColor(7), (std::array<int, 3>{0, 0, 0}));
  // Components are clamped to 0 to 255, so 300 becomes 255 and -4 becomes 0.
  map.SetColor(7, 300, -4, 20);
  EXPECT_EQ(map.GetColor(7), (std::array<int, 3>{255, 0, 20}));
  // Index 256 lies outside the map: the write is dropped and reading it gives black, not the 1, 1,
  // 1 just passed.
  map.SetColor(256, 1, 1, 1);
  EXPECT_EQ(map.GetColor(256), (std::array<int, 3>{0, 0, 0}));

  // Reps are listed once, in the order added; redraws are counted.
  ORX2DCustomRep* pRep = ORX2DCustomRep::CreateRep(0, nullptr, nullptr);
  pViewer->AddRep(pRep);
  pViewer->AddRep(pRep);
  EXPECT_EQ(pViewer->GetReps().size(), 1u);
  pViewer->Draw();
  pViewer->Draw();
  EXPECT_EQ(pViewer->GetDrawCount(), 2);
  // Taken out of the viewer before it is destroyed, so that the viewer does not keep a pointer to
  // an ended rep.
  pViewer->RemoveRep(pRep);
  pRep->Destroy();
}

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// The colour of a pixel of a PNG, as 0xRRGGBB.
std::uint32_t PixelAt(cairo_surface_t* pSurface, int x, int y) {
  // Rows lie a stride apart, which can be more than four bytes times the width. The picture must
  // have 32 bits per pixel and x and y must lie within it, as neither is checked; the mask drops
  // the top byte, alpha.
  const auto* pRow =
      cairo_image_surface_get_data(pSurface) + y * cairo_image_surface_get_stride(pSurface);
  return reinterpret_cast<const std::uint32_t*>(pRow)[x] & 0xFFFFFF;
}

TEST_F(ORXHostDialogTest, ViewerPictureIsPixelForPixelWithYUpEnlargedWithoutSmoothing) {
  // A 10 x 6 viewer: a 2-pixel line of entry 5 along the bottom row pair, a filled square of its
  // own colour at the top left, half-transparent black over the right column.
  auto* pViewer = new ORX2DViewer(&Window(), "viewer", 0, 10, 6, 0);
  // Without the gradient the background is one flat colour that can be compared exactly.
  pViewer->SetGraduatedBackground(0);
  pViewer->SetBackgroundColor(1, 1, 1, 1);
  pViewer->GetColorMap().SetColor(5, 0, 0, 255);
  // A line along y = 1, 2 thick, covers y 0 to 2, which is rows 4 and 5 counted from the top of
  // the 6.
  const float line[4] = {0, 1, 10, 1};
  const float square[8] = {0, 4, 2, 4, 2, 6, 0, 6};
  ORX2DGP* primitives[3] = {new ORX2DLineGP(line, 2), new ORX2DPolygonGP(square, 4, 0),
                            new ORX2DRectangleGP(9, 0, 10, 6, 2)};
  ORXGraphicAttributeSet attributes[3];
  // Attributes belong to the primitive of the same index. The line takes its colour from map entry
  // 5, the other two carry their own.
  attributes[0].SetColorIndex(5);
  attributes[0].SetThickness(2);
  attributes[1].SetColorRGBA(255, 0, 0, 255);
  attributes[2].SetColorRGBA(0, 0, 0, 128);
  ORX2DCustomRep* pRep = ORX2DCustomRep::CreateRep(3, primitives, attributes);
  pViewer->AddRep(pRep);

  const std::string path = TempPath("viewer-picture.png");
  ASSERT_EQ(ORXHostDialog::WritePicture(*pViewer, path, 3), "");
  // Cairo returns a surface even when reading fails, so its status is checked before its pixels
  // are read. The smart pointer frees it also when an assertion leaves the test early.
  Surface picture(cairo_image_surface_create_from_png(path.c_str()), &cairo_surface_destroy);
  ASSERT_EQ(cairo_surface_status(picture.get()), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(picture.get()), 30);
  EXPECT_EQ(cairo_image_surface_get_height(picture.get()), 18);
  // Pixel (column, row from the top) of the viewer, sampled in each corner of its 3 x 3 block.
  auto at = [&](int column, int row) {
    // The first and last pixel of a block must agree; smoothing would blend the edges between
    // blocks and make them differ.
    const std::uint32_t c = PixelAt(picture.get(), 3 * column, 3 * row);
    EXPECT_EQ(PixelAt(picture.get(), 3 * column + 2, 3 * row + 2), c) << column << "," << row;
    return c;
  };
  EXPECT_EQ(at(0, 5), 0x0000FFu) << "model y 0 to 2 is the bottom two rows";
  EXPECT_EQ(at(8, 4), 0x0000FFu);
  EXPECT_EQ(at(4, 3), 0xFFFFFFu);
  EXPECT_EQ(at(0, 0), 0xFF0000u) << "model y 4 to 6 is the top";
  EXPECT_EQ(at(1, 1), 0xFF0000u);
  EXPECT_EQ(at(2, 0), 0xFFFFFFu);
  // Alpha 128 leaves 255 * (1 - 128 / 255) = 127, or 0x7F, of each white channel. The blue of the
  // line drops to the same 0x7F.
  EXPECT_EQ(at(9, 2), 0x7F7F7Fu) << "half-transparent black over white";
  EXPECT_EQ(at(9, 5), 0x00007Fu) << "over the line";

  pViewer->RemoveRep(pRep);
  pRep->Destroy();
  // A scale of 17 is refused with a message, not reduced to one that would do.
  EXPECT_NE(ORXHostDialog::WritePicture(*pViewer, path, 17), "");
  const std::string unwritable = TempPath("no-such-directory/viewer.png");
  const std::string error = ORXHostDialog::WritePicture(*pViewer, unwritable, 1);
  EXPECT_NE(error.find("cannot write " + unwritable), std::string::npos) << error;
  // A failed write must not leave a partial file behind either.
  EXPECT_FALSE(std::filesystem::exists(unwritable + ".partial"));
}

TEST_F(ORXHostDialogTest, ThePainterDrawsA3DViewerAtItsSizeEnlargedWithoutSmoothing) {
  auto* pViewer = new ORXNavigation3DViewer(&Window(), "viewer", 0, 5, 4, 0);
  // The painter is set for the whole host, and it refers to this test's variables. The destructor
  // removes it even when an assertion returns early, so no later picture can call it.
  struct Uninstall {
    ~Uninstall() { ORXHostDialog::SetViewerPainter({}); }
  } uninstall;
  int calls = 0;
  ORXHostDialog::SetViewerPainter(
      [&](cairo_t* pCairo, ORXNavigation3DViewer& viewer, int width, int height) {
        // The painter works in the viewer's own 5 x 4 pixels and knows nothing of the enlargement,
        // which is applied to its result.
        ++calls;
        EXPECT_EQ(&viewer, pViewer);
        EXPECT_EQ(width, 5);
        EXPECT_EQ(height, 4);
        // Red, with the pixel at (1, 1) blue.
        cairo_set_source_rgb(pCairo, 1, 0, 0);
        cairo_paint(pCairo);
        cairo_set_source_rgb(pCairo, 0, 0, 1);
        cairo_rectangle(pCairo, 1, 1, 1, 1);
        cairo_fill(pCairo);
      });
  const std::string picture = TempPath("painted-viewer.png");
  ASSERT_EQ(ORXHostDialog::WritePicture(*pViewer, picture, 2), "");
  EXPECT_EQ(calls, 1);
  Surface image(cairo_image_surface_create_from_png(picture.c_str()), &cairo_surface_destroy);
  ASSERT_EQ(cairo_surface_status(image.get()), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(image.get()), 10);
  EXPECT_EQ(cairo_image_surface_get_height(image.get()), 8);
  struct Case {
    const char* name;
    // Coordinates in the enlarged 10 x 8 picture: the viewer's pixel (1, 1) covers 2 to 3 both
    // ways. The border is one viewer pixel, so two here, and lies over the painting, which shows
    // up to (7, 5).
    int x, y;
    std::uint32_t colour;
  };
  const Case cases[] = {
      {"the painted pixel", 2, 2, 0x0000FF},
      {"enlarged twice", 3, 3, 0x0000FF},
      {"its neighbour", 4, 2, 0xFF0000},
      {"the last painted pixel", 7, 5, 0xFF0000},
      {"the sunken border's shadow over the painting", 1, 1, 0xA0A0A0},
      {"and its highlight", 8, 6, 0xFFFFFF},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PixelAt(image.get(), c.x, c.y), c.colour) << c.name;
  End(pViewer);
}

TEST_F(ORXHostDialogTest, DragThroughTheIndicatorFollowsThePointerAnywhereWhileHeld) {
  auto* pViewer = new ORX2DViewer(&Window(), "viewer", 0, 100, 20, 0);
  EXPECT_FALSE(ORXHostDialog::Drag(*pViewer, {1, 2})) << "no indicator";
  // The owner is the indicator's parent and also listens to it and to the ticks.
  ORXSp<ORXCommand> spOwner = ORXMake<ORXCommand>(nullptr, "owner");
  auto* pIndicator =
      new ORX2DIndicator(spOwner.get(), "indicator", &pViewer->GetMain2DViewpoint(), 1, 1);
  pViewer->SetIndicator(pIndicator, 1);
  std::vector<std::string> heard;
  for (ORXNotification* pNotification :
       {ORXManipulator::GetORXBeginManipulate(), ORXManipulator::GetORXManipulate(),
        ORXManipulator::GetORXEndManipulate()})
    spOwner->AddAnalyseNotificationCB(
        pIndicator, pNotification,
        [&](ORXCommand*, ORXNotification* p, void*) {
          // Read while the notification is being sent, so each entry holds the position of that
          // moment.
          const ORXMathVector2D v = pIndicator->GetIndication().GetVector();
          heard.push_back(std::string(p->IsA()) + " " + ORXHostServices::Text(v.x) + "," +
                          ORXHostServices::Text(v.y));
        },
        nullptr);
  int ticks = 0;
  ORXApplication* pApplication = ORXHostApplication::Get().GetMainApplication();
  pApplication->Subscribe(2, spOwner.get(), nullptr, [&](ORXCommand*, void*) {
    ++ticks;
    heard.push_back("tick");
  });
  // The first position presses, the later ones move, and the two ticks come before the release.
  // 250 and -900 lie outside the 100-pixel viewer and still arrive unclamped; y stays at 10, half
  // the viewer's height.
  ASSERT_TRUE(ORXHostDialog::Drag(*pViewer, {50, 250, -900}, 2));
  EXPECT_EQ(heard, (std::vector<std::string>{"ORXBeginManipulate 50,10", "ORXManipulate 250,10",
                                             "ORXManipulate -900,10", "tick", "tick",
                                             "ORXEndManipulate -900,10"}));
  // The callback refers to local variables, so it must be gone before they are.
  pApplication->RemoveSubscribe(2, spOwner.get());
  // Without a position there is nothing to press, so the drag is refused although an indicator is
  // set.
  EXPECT_FALSE(ORXHostDialog::Drag(*pViewer, {}));
  pIndicator->Destroy();
}

// A callback may remove another subscription in the middle of a tick, so the round under way must
// leave out what was removed.
TEST_F(ORXHostDialogTest, TicksReachEachSubscriberOnceInOrder) {
  ORXApplication* pApplication = ORXHostApplication::Get().GetMainApplication();
  ORXSp<ORXCommand> spA = ORXMake<ORXCommand>(nullptr, "a");
  ORXSp<ORXCommand> spB = ORXMake<ORXCommand>(nullptr, "b");
  std::vector<std::string> heard;
  int data = 0;
  // The data pointer comes back as it was given, and comparing the addresses shows it.
  pApplication->Subscribe(2, spA.get(), &data, [&](ORXCommand* p, void* pData) {
    heard.push_back(p->GetName() + (pData == &data ? " with its data" : ""));
    // The first removes the second, which is not called then.
    pApplication->RemoveSubscribe(2, spB.get());
  });
  pApplication->Subscribe(2, spB.get(), nullptr,
                          [&](ORXCommand* p, void*) { heard.push_back(p->GetName()); });
  // The same command under another number is a subscription of its own: removing the one under 2
  // leaves it, and the ticks below do not call it.
  pApplication->Subscribe(3, spB.get(), nullptr, [&](ORXCommand*, void*) { heard.push_back("3"); });
  EXPECT_EQ(pApplication->CountSubscriptions(2), 2);
  // This 2 is a number of ticks, not the subscription number. The first subscriber is heard in
  // both, the second in neither.
  EXPECT_EQ(ORXHostApplication::Get().Tick(2), 2);
  EXPECT_EQ(heard, (std::vector<std::string>{"a with its data", "a with its data"}));
  // Subscribing again replaces.
  pApplication->Subscribe(2, spA.get(), nullptr,
                          [&](ORXCommand*, void*) { heard.push_back("again"); });
  // The same number and command take the place of the earlier entry, and the second subscriber was
  // removed during the tick, so one is left.
  EXPECT_EQ(pApplication->CountSubscriptions(2), 1);
  EXPECT_EQ(ORXHostApplication::Get().Tick(), 1);
  EXPECT_EQ(heard.back(), "again");
  // The frame's reset gives an application without subscriptions.
  ORXHostFrame::Get().Reset();
  // The application is asked for again, because the reset puts another in place of the one
  // pApplication was taken from.
  EXPECT_EQ(ORXHostApplication::Get().GetMainApplication()->CountSubscriptions(2), 0);
  ORXHostApplication::Get().RemoveMainApplication();
  // With no main application a tick has nobody to reach and returns 0.
  EXPECT_EQ(ORXHostApplication::Get().Tick(3), 0);
}

} // namespace
