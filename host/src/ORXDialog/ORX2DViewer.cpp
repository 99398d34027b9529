/*
 * Keeps the state of a 2D view: its pixel size, the window shown, the background, the list of reps
 * and one counted indicator, along with a colour table. Out-of-range input is clamped or ignored,
 * not reported.
 */
#include "ORXDialog/ORX2DViewer.h"
#include "ORXManipulation/ORX2DIndicator.h"

#include <algorithm>

ORXColorMap::ORXColorMap() { _entries[MARKER] = MARKER_COLOR; }

// An index outside the table is ignored, and components are clamped, so 300 is stored as 255.
void ORXColorMap::SetColor(int index, int red, int green, int blue) {
  if (index < 0 || index >= SIZE) return;
  _entries[static_cast<std::size_t>(index)] = {std::clamp(red, 0, 255), std::clamp(green, 0, 255),
                                               std::clamp(blue, 0, 255)};
}

std::array<int, 3> ORXColorMap::GetColor(int index) const {
  if (index < 0 || index >= SIZE) return {0, 0, 0};
  return _entries[static_cast<std::size_t>(index)];
}

// The first window spans pixel positions from 0, so a width of 800 gives 0 to 799. It is computed
// from the sizes already raised to at least 1.
ORX2DViewer::ORX2DViewer(ORXDialog* pParent, const char* name, unsigned long style, int width,
                         int height, int)
    : ORXImplements(pParent, name, style), _width(std::max(width, 1)), _height(std::max(height, 1)),
      _spViewpoint(ORXMake<ORX2DViewpoint>()), _window{0, static_cast<float>(_width - 1), 0,
                                                       static_cast<float>(_height - 1)} {}

ORX2DViewer::~ORX2DViewer() { SetIndicator(nullptr, 0); }

void ORX2DViewer::GetGraphicSize(float& width, float& height) const {
  width = static_cast<float>(_width);
  height = static_cast<float>(_height);
}

void ORX2DViewer::ReframeOn(float xMin, float xMax, float yMin, float yMax) {
  // A window of no extent cannot be shown: it is kept at one pixel.
  _window = {xMin, std::max(xMax, xMin), yMin, std::max(yMax, yMin)};
}

void ORX2DViewer::SetBackgroundColor(float red, float green, float blue, int) {
  _background = {std::clamp(red, 0.f, 1.f), std::clamp(green, 0.f, 1.f),
                 std::clamp(blue, 0.f, 1.f)};
}

// Null and a rep already listed are ignored, so one RemoveRep is enough.
void ORX2DViewer::AddRep(ORXRep* pRep) {
  if (pRep && std::find(_reps.begin(), _reps.end(), pRep) == _reps.end()) _reps.push_back(pRep);
}

void ORX2DViewer::RemoveRep(ORXRep* pRep) { std::erase(_reps, pRep); }

void ORX2DViewer::SetIndicator(ORX2DIndicator* pIndicator, int) {
  // Counted before the old one is released, so that setting the same indicator again cannot
  // destroy it.
  if (pIndicator) pIndicator->AddRef();
  if (_pIndicator) _pIndicator->Release();
  _pIndicator = pIndicator;
}
