/*
 * Computes where a dialog's controls stand and plays the user's actions on them. LayOut measures
 * the tree from the leaves up, then places it from the root down: in each dialog the grid comes
 * first and the rows of attached or loose children follow below it. The actions first check that
 * the control and its ancestors are shown and sensitive, then run the change through
 * ORXHostFrame::Call, as one request each, or one per notification for a drag.
 */
#include "ORXHost/ORXHostDialog.h"
#include "ORXHost/ORXHostApplication.h"
#include "ORXHost/ORXHostFrame.h"
#include "ORXHostDialogKinds.h"
#include "ORXManipulation/ORX2DIndicator.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

namespace {

struct Size {
  int width = 0, height = 0;
};

// A hidden child is left out here, and with it everything below it, so it takes no space and gets
// no box.
std::vector<ORXDialog*> ShownChildren(const ORXDialog& dialog) {
  std::vector<ORXDialog*> children;
  for (ORXCommand* pChild : dialog.GetChildren())
    if (auto* pDialog = dynamic_cast<ORXDialog*>(pChild);
        pDialog && pDialog->GetVisibility() == ORXDlgShow)
      children.push_back(pDialog);
  return children;
}

// The rows of a dialog's shown children outside its grid: its horizontal tabulations in order,
// then each child attached on none.
std::vector<std::vector<ORXDialog*>> Rows(const ORXDialog& dialog) {
  std::vector<ORXDialog*> children = ShownChildren(dialog);
  std::erase_if(children, [](const ORXDialog* p) { return p->HasGridConstraints(); });
  std::vector<const ORXDlgAttachment*> tabulations;
  for (const ORXDlgAttachment& a : dialog.GetAttachments())
    if (a.horizontal) tabulations.push_back(&a);
  // Stable, so that attachments with the same tabulation keep the order in which they were made.
  std::stable_sort(tabulations.begin(), tabulations.end(),
                   [](const ORXDlgAttachment* a, const ORXDlgAttachment* b) {
                     return a->tabulation < b->tabulation;
                   });
  std::vector<std::vector<ORXDialog*>> rows;
  std::vector<ORXDialog*> placed;
  for (const ORXDlgAttachment* pTabulation : tabulations) {
    std::vector<ORXDialog*> row;
    // Controls that are hidden or in the grid are skipped, and a child attached on several
    // tabulations stays in the first one's row, so no child is placed twice.
    for (ORXDialog* p : pTabulation->controls)
      if (std::find(children.begin(), children.end(), p) != children.end() &&
          std::find(placed.begin(), placed.end(), p) == placed.end()) {
        row.push_back(p);
        placed.push_back(p);
      }
    if (!row.empty()) rows.push_back(std::move(row));
  }
  for (ORXDialog* p : children)
    if (std::find(placed.begin(), placed.end(), p) == placed.end()) rows.push_back({p});
  return rows;
}

// A child stretches when a vertical attachment in right mode lists it; Place then gives it a part
// of the row's spare width.
bool Stretches(const ORXDialog& parent, const ORXDialog* pChild) {
  for (const ORXDlgAttachment& a : parent.GetAttachments())
    if (!a.horizontal && a.mode == ORXDlgAttachRight &&
        std::find(a.controls.begin(), a.controls.end(), pChild) != a.controls.end())
      return true;
  return false;
}

// The shown children with grid constraints, in the columns and rows they take.
struct Grid {
  struct Cell {
    ORXDialog* pChild;
    int row, column, rowSpan, columnSpan;
  };
  std::vector<Cell> cells;
  std::vector<int> widths, heights; // of the columns and rows

  // Where a column or row starts, from the grid's side, and the length of a span of them.
  static int Start(const std::vector<int>& lengths, int index) {
    int start = 0;
    for (int i = 0; i < index; ++i)
      start += lengths[static_cast<std::size_t>(i)] + ORXHostDialog::SPACING;
    return start;
  }
  static int Span(const std::vector<int>& lengths, int index, int span) {
    // Start counts a gap after every length, so one gap too many is taken off: lengths 10 and 20
    // with a gap s span 30 + s. The index plus the span must not exceed the number of lengths.
    return Start(lengths, index + span) - Start(lengths, index) - ORXHostDialog::SPACING;
  }
  static int Total(const std::vector<int>& lengths) {
    return lengths.empty() ? 0 : Span(lengths, 0, static_cast<int>(lengths.size()));
  }
  Size Natural() const { return {Total(widths), Total(heights)}; }
};

// Every cell gets at least its natural size: single cells first, then each spanning cell widens
// the last column (row) it spans by what it still lacks.
void Fit(std::vector<int>& lengths, int index, int span, int needed) {
  // Columns of 10 and 20 with a gap s, under a cell needing 50, lack 20 - s, which goes to the
  // second column.
  const int lacking = needed - Grid::Span(lengths, index, span);
  if (lacking > 0) lengths[static_cast<std::size_t>(index + span - 1)] += lacking;
}

class Layout {
public:
  Size Measure(const ORXDialog& dialog) {
    // Sizes are kept for the life of the Layout, because MakeGrid, RowSize and Place ask for the
    // same child again and again; without this the work would multiply at every level of nesting.
    if (auto it = _sizes.find(&dialog); it != _sizes.end()) return it->second;
    Size own;
    ORXDlgKindOf(dialog).measure(dialog, own.width, own.height);
    Size rows = MakeGrid(dialog).Natural();
    for (const std::vector<ORXDialog*>& row : Rows(dialog)) {
      const Size s = RowSize(row);
      rows.width = std::max(rows.width, s.width);
      rows.height += (rows.height ? ORXHostDialog::SPACING : 0) + s.height;
    }
    // A dialog is never smaller than its own measure or than its content.
    const Size size{std::max(own.width, rows.width), std::max(own.height, rows.height)};
    return _sizes[&dialog] = size;
  }

  void Place(ORXDialog& dialog, int x, int y, int width, int height) {
    // The dialog's box goes in before those of its children, so the list runs from parent to
    // child.
    boxes.push_back({&dialog, x, y, width, height});
    int top = y;
    Grid grid = MakeGrid(dialog);
    if (!grid.cells.empty()) {
      // A grid given more width than it needs widens its last column.
      grid.widths.back() += std::max(0, width - grid.Natural().width);
      for (const Grid::Cell& c : grid.cells) {
        Size s = Measure(*c.pChild);
        const int cellWidth = Grid::Span(grid.widths, c.column, c.columnSpan);
        const int cellHeight = Grid::Span(grid.heights, c.row, c.rowSpan);
        // Without this flag a cell's child keeps its natural width at the left of the cell; the
        // height is always natural and centred.
        if (c.pChild->GetGridConstraints().justification & ORXHostDialog::GRID_FILL_WIDTH)
          s.width = cellWidth;
        Place(*c.pChild, x + Grid::Start(grid.widths, c.column),
              top + Grid::Start(grid.heights, c.row) + (cellHeight - s.height) / 2, s.width,
              s.height);
      }
      top += grid.Natural().height + ORXHostDialog::SPACING;
    }
    for (const std::vector<ORXDialog*>& row : Rows(dialog)) {
      const Size natural = RowSize(row);
      const int stretchers = static_cast<int>(std::count_if(
          row.begin(), row.end(), [&](ORXDialog* p) { return Stretches(dialog, p); }));
      // When nothing in the row stretches, this spare width stays empty at the right.
      int extra = std::max(0, width - natural.width);
      int left = x;
      int remaining = stretchers;
      for (ORXDialog* pChild : row) {
        Size s = Measure(*pChild);
        if (remaining > 0 && Stretches(dialog, pChild)) {
          // Dividing what is left by the stretchers left loses no pixel to rounding: 10 over three
          // children gives 3, 3 and 4.
          const int share = extra / remaining--;
          s.width += share;
          extra -= share;
        }
        Place(*pChild, left, top + (natural.height - s.height) / 2, s.width, s.height);
        left += s.width + ORXHostDialog::SPACING;
      }
      top += natural.height + ORXHostDialog::SPACING;
    }
  }

  std::vector<ORXDlgBox> boxes;

private:
  Grid MakeGrid(const ORXDialog& dialog) {
    Grid grid;
    for (ORXDialog* p : ShownChildren(dialog)) {
      if (!p->HasGridConstraints()) continue;
      const ORXDlgGridConstraints& g = p->GetGridConstraints();
      // Negative positions count as 0 and spans below 1 as 1, which keeps the indices into the
      // lengths valid.
      const Grid::Cell cell{p, std::max(g.row, 0), std::max(g.column, 0), std::max(g.rowSpan, 1),
                            std::max(g.columnSpan, 1)};
      grid.cells.push_back(cell);
      const auto columns = static_cast<std::size_t>(cell.column + cell.columnSpan);
      const auto rows = static_cast<std::size_t>(cell.row + cell.rowSpan);
      // The lengths only grow, and new ones start at 0, so a column no cell uses has no width but
      // still its gap.
      grid.widths.resize(std::max(grid.widths.size(), columns));
      grid.heights.resize(std::max(grid.heights.size(), rows));
    }
    // Single cells go first so that a spanning cell sees the width they already give; the other
    // way round it would widen its last column needlessly.
    for (bool spanning : {false, true})
      for (const Grid::Cell& c : grid.cells) {
        const Size s = Measure(*c.pChild);
        if ((c.columnSpan > 1) == spanning) Fit(grid.widths, c.column, c.columnSpan, s.width);
        if ((c.rowSpan > 1) == spanning) Fit(grid.heights, c.row, c.rowSpan, s.height);
      }
    return grid;
  }

  Size RowSize(const std::vector<ORXDialog*>& row) {
    Size size;
    for (ORXDialog* p : row) {
      const Size s = Measure(*p);
      size.width += (size.width ? ORXHostDialog::SPACING : 0) + s.width;
      size.height = std::max(size.height, s.height);
    }
    return size;
  }

  std::map<const ORXDialog*, Size> _sizes;
};

// The number in a text typed in the spinner, in the unit shown.
bool ParseNumber(const ORXDlgSpinner& spinner, std::string text, double& number) {
  const std::string suffix = ORXDlgControl::UnitSuffix(spinner.GetUnit());
  auto trim = [&text] {
    text.erase(0, text.find_first_not_of(" \t"));
    text.erase(text.find_last_not_of(" \t") + 1);
  };
  trim();
  // The text must be longer than the suffix, so "mm" alone stays as it is and fails as a number
  // below.
  if (!suffix.empty() && text.size() > suffix.size() &&
      text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0) {
    text.erase(text.size() - suffix.size());
    trim();
  }
  if (text.empty()) return false;
  char* pEnd = nullptr;
  number = std::strtod(text.c_str(), &pEnd);
  // The whole text must be a finite number. With metres shown, "12 mm" loses one "m", and the "12
  // m" left is refused rather than read as 12.
  return pEnd == text.c_str() + text.size() && std::isfinite(number);
}

} // namespace

std::vector<ORXDlgBox> ORXHostDialog::LayOut(ORXDialog& root) {
  Layout layout;
  // Measuring comes first because the root is placed at its natural size, with its corner at 0, 0.
  const Size size = layout.Measure(root);
  layout.Place(root, 0, 0, size.width, size.height);
  return layout.boxes;
}

bool ORXHostDialog::IsSensitive(const ORXDialog& dialog) {
  for (const ORXDialog* p = &dialog; p; p = p->GetParentDialog())
    if (!p->IsSetSensitivity()) return false;
  return true;
}

bool ORXHostDialog::IsUsable(const ORXDialog& dialog) {
  for (const ORXDialog* p = &dialog; p; p = p->GetParentDialog())
    if (p->GetVisibility() != ORXDlgShow) return false;
  return IsSensitive(dialog);
}

bool ORXHostDialog::Push(ORXDlgPushButton& button) {
  if (!IsUsable(button)) return false;
  // Holds the button through the request, since a listener may release the dialog it belongs to.
  ORXSp<ORXDlgPushButton> spKeep(&button);
  return ORXHostFrame::Get().Call(
      [&] { button.SendNotification(button.GetPushBActivateNotification()); });
}

bool ORXHostDialog::Click(ORXDlgCheckButton& button) {
  if (!IsUsable(button)) return false;
  ORXSp<ORXDlgCheckButton> spKeep(&button);
  return ORXHostFrame::Get().Call([&] {
    // Any state other than checked becomes checked.
    button.SetState(button.GetState() == ORXDlgChecked ? ORXDlgUnchecked : ORXDlgChecked, 1);
  });
}

bool ORXHostDialog::Click(ORXDlgRadioButton& button) {
  if (!IsUsable(button)) return false;
  ORXSp<ORXDlgRadioButton> spKeep(&button);
  return ORXHostFrame::Get().Call([&] { button.SetState(ORXDlgChecked, 1); });
}

bool ORXHostDialog::Type(ORXDlgSpinner& spinner, const std::string& text) {
  double number = 0;
  if (!IsUsable(spinner) || !ParseNumber(spinner, text, number)) return false;
  ORXSp<ORXDlgSpinner> spKeep(&spinner);
  // The typed number is in the shown unit: "25" with mm shown sets 0.025. SetValue then clamps it
  // to the range.
  return ORXHostFrame::Get().Call(
      [&] { spinner.SetValue(number / ORXDlgControl::UnitFactor(spinner.GetUnit()), 1); });
}

bool ORXHostDialog::PressArrow(ORXDlgSpinner& spinner, int direction) {
  if (!IsUsable(spinner) || direction == 0) return false;
  double min = 0, max = 0, step = 0;
  spinner.GetMinMaxStep(min, max, step);
  ORXSp<ORXDlgSpinner> spKeep(&spinner);
  // The step is already in held units. At the maximum, an up arrow is clamped back to the same
  // value and notifies nobody.
  return ORXHostFrame::Get().Call(
      [&] { spinner.SetValue(spinner.GetValue() + (direction > 0 ? step : -step), 1); });
}

bool ORXHostDialog::Drag(ORX2DViewer& viewer, const std::vector<float>& xs, int holdTicks) {
  if (xs.empty() || !IsUsable(viewer)) return false;
  ORXSp<ORX2DIndicator> spIndicator(viewer.GetIndicator());
  if (!spIndicator) return false;
  float width = 0, height = 0;
  viewer.GetGraphicSize(width, height);
  ORXHostFrame& frame = ORXHostFrame::Get();
  bool completed = true;
  auto send = [&](ORXNotification* pNotification, float x) {
    // The indication is set before the notification goes out, so that a listener reads the new
    // position.
    spIndicator->SetIndication(ORXMathTransformation2D::Translation({x, height * 0.5}));
    // Call stands before completed in the condition, so the remaining notifications are still sent
    // after one has failed.
    completed = frame.Call([&] { spIndicator->SendNotification(pNotification); }) && completed;
  };
  send(ORXManipulator::GetORXBeginManipulate(), xs.front());
  // Positions 1, 5, 9 give a begin at 1, moves at 5 and 9, and an end at 9. A single position
  // gives a begin and an end with no move.
  for (std::size_t i = 1; i < xs.size(); ++i)
    send(ORXManipulator::GetORXManipulate(), xs[i]);
  // The ticks pass while the manipulation is still open, as when the pointer rests before it is
  // released.
  ORXHostApplication::Get().Tick(holdTicks);
  send(ORXManipulator::GetORXEndManipulate(), xs.back());
  return completed;
}
