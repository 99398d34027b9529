#include "ORXCamWheel.h"

#include "ORXCamOnAbort.h"
#include "ORXFrame/ORXApplication.h"
#include "ORXManipulation/ORX2DIndicator.h"
#include "ORXServices/ORXSysColor.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The desktop's button colours, read once when the module is loaded.
struct SystemColors {
  COLORREF highlight, shadow, face;
};
const SystemColors systemColors{GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW),
                                GetSysColor(COLOR_BTNFACE)};

int Red(COLORREF c) { return static_cast<int>(c & 0xFF); }
int Green(COLORREF c) { return static_cast<int>((c >> 8) & 0xFF); }
int Blue(COLORREF c) { return static_cast<int>((c >> 16) & 0xFF); }

// Colour-map entries of the wheel, and the predefined entry of its zero mark.
constexpr int kHighlight = 0;
constexpr int kShadow = 1;
constexpr int kFace = 2;
constexpr int kZeroMark = 249;

// A turn of the wheel shows a groove every 9 degrees.
constexpr int kGrooves = 40;
constexpr double kGrooveAngle = ORXPi / 20;
// The rows of shading, from the cylinder's ends to its middle.
constexpr int kShadingRows = 9;
// Value per tick of a run, per pixel of the pointer beyond the threshold, in steps.
constexpr double kRunDivisor = 500;

ORXGraphicAttributeSet Entry(int index, int thickness) {
  ORXGraphicAttributeSet attributes;
  attributes.SetColorIndex(index);
  attributes.SetThickness(thickness);
  return attributes;
}

ORXGraphicAttributeSet Colour(int red, int green, int blue, int alpha, int thickness) {
  ORXGraphicAttributeSet attributes;
  attributes.SetColorRGBA(red, green, blue, alpha);
  attributes.SetThickness(thickness);
  return attributes;
}

ORX2DGP* Line(float x0, float y0, float x1, float y1) {
  const float points[4] = {x0, y0, x1, y1};
  return new (std::nothrow) ORX2DLineGP(points, 2);
}

// Takes the rep out of the viewer and destroys it.
void Discard(ORX2DViewer* pViewer, ORX2DCustomRep*& rpRep) {
  if (!rpRep) return;
  if (pViewer) pViewer->RemoveRep(rpRep);
  rpRep->Destroy();
  rpRep = nullptr;
}

} // namespace

ORXCamWheel::ORXCamWheel(ORXDialog* pParent, const ORXString& name, int& width, int& height,
                         unsigned long style)
    : ORXDlgFrame(pParent, name.c_str(), 0xC0000), _spDrag(ORXMake<ORXDlgSliderDragNotification>()),
      _spModify(ORXMake<ORXDlgSliderModifyNotification>()),
      _style(style & (RADIUS_FROM_HEIGHT | NO_RESET_BUTTON)), _width(width), _height(height),
      _radius(static_cast<float>((_style & RADIUS_FROM_HEIGHT) ? height : width) * 0.5f - 1) {
  _pViewer =
      new (std::nothrow) ORX2DViewer(this, "wheelViewer", 0xC0000, _width + 6, _height + 6, 0);
  if (!_pViewer) return;
  // A host call that ends the construction skips the destructor: the reps made so far go here.
  ORXCamOnAbort discardReps([this] { DiscardReps(); });
  _pViewer->SetGraduatedBackground(0);

  if (!(_style & NO_RESET_BUTTON)) {
    _pResetButton = new (std::nothrow) ORXDlgPushButton(this, "resetBtn", 0);
    if (_pResetButton) {
      AddAnalyseNotificationCB(
          _pResetButton, _pResetButton->GetPushBActivateNotification(),
          [this](ORXCommand*, ORXNotification*, void*) { SetValue(0.0, 1); }, nullptr);
      SetHorizontalAttachment(1, ORXDlgAttachSideBySide, {_pViewer, _pResetButton});
    }
  }

  ORXColorMap& colorMap = _pViewer->GetColorMap();
  for (auto [index, colour] :
       {std::pair{kHighlight, systemColors.highlight}, std::pair{kShadow, systemColors.shadow},
        std::pair{kFace, systemColors.face}})
    colorMap.SetColor(index, Red(colour), Green(colour), Blue(colour));
  _pViewer->SetBackgroundColor(Red(systemColors.face) / 255.0f, Green(systemColors.face) / 255.0f,
                               Blue(systemColors.face) / 255.0f, 1);

  DrawAt(0.0);
  BuildBevel();

  _pIndicator =
      new (std::nothrow) ORX2DIndicator(this, "fgIndicator", &_pViewer->GetMain2DViewpoint(), 1, 1);
  if (_pIndicator) {
    _pViewer->SetIndicator(_pIndicator, 1);
    ListenToIndicator(true);
  }

  float w = 0, h = 0;
  _pViewer->GetGraphicSize(w, h);
  _pViewer->ReframeOn(0, w - 1, 0, h - 1);
  discardReps.GotThrough();
}

ORXCamWheel::~ORXCamWheel() {
  // A run still going would tick a wheel that is gone.
  StopRun();
  if (_pIndicator) {
    ListenToIndicator(false);
    _pIndicator->SetFather(nullptr);
    _pIndicator->Destroy();
    _pIndicator = nullptr;
  }
  DiscardReps();
}

void ORXCamWheel::ListenToIndicator(bool listen) {
  using Handler = void (ORXCamWheel::*)();
  static const std::pair<ORXNotification* (*)(), Handler> callbacks[] = {
      {&ORXManipulator::GetORXBeginManipulate, &ORXCamWheel::OnBeginManipulate},
      {&ORXManipulator::GetORXManipulate, &ORXCamWheel::OnManipulate},
      {&ORXManipulator::GetORXEndManipulate, &ORXCamWheel::OnEndManipulate},
  };
  for (auto [notification, handler] : callbacks) {
    if (!listen) {
      RemoveAnalyseNotificationCB(_pIndicator, notification(), nullptr);
      continue;
    }
    AddAnalyseNotificationCB(
        _pIndicator, notification(),
        [this, handler](ORXCommand*, ORXNotification*, void*) { (this->*handler)(); }, nullptr);
  }
}

void ORXCamWheel::DiscardReps() {
  // The viewer goes with the frame after this; it must not list reps that are gone.
  for (ORX2DCustomRep** ppRep : {&_pBevelRep, &_pShadingRep, &_pGroovesRep, &_pOverlayRep})
    Discard(_pViewer, *ppRep);
}

HRESULT ORXCamWheel::SetValue(double value, int notify) {
  if (value == _value) return S_OK;
  DrawAt(value / _step);
  if (notify) SendNotification(_spModify.get());
  return S_OK;
}

double ORXCamWheel::GetValue() { return _value; }

HRESULT ORXCamWheel::SetMinMaxStep(double min, double max, double step) {
  _min = min;
  _max = max;
  _step = step;
  // The turn follows the new step, so that the next drag goes on from the value it has.
  _position = _value / _step;
  return S_OK;
}

HRESULT ORXCamWheel::GetMinMaxStep(double& min, double& max, double& step) {
  min = _min;
  max = _max;
  step = _step;
  return S_OK;
}

HRESULT ORXCamWheel::GetSize(int& width, int& height) {
  width = _width;
  height = _height;
  return S_OK;
}

void ORXCamWheel::SetSensitivity(unsigned long state) {
  if (_pViewer && state == ORXDlgDisable) {
    if (!_pOverlayRep) {
      float w = 0, h = 0;
      _pViewer->GetGraphicSize(w, h);
      ORXCam2DPrimitives overlay;
      overlay.Add(new (std::nothrow) ORX2DRectangleGP(0, 0, w, h, 2),
                  Colour(128, 128, 128, 128, 1));
      _pOverlayRep = overlay.MakeRep();
    }
    _pViewer->AddRep(_pOverlayRep);
    _pViewer->Draw();
  } else if (_pViewer && _pOverlayRep) {
    // Kept for the next time.
    _pViewer->RemoveRep(_pOverlayRep);
    _pViewer->Draw();
  }
  ORXDialog::SetSensitivity(state);
}

const char* ORXCamWheel::GetResourceFilename(int index) const {
  return index <= 0 ? "ORXCamWheel" : ORXDlgFrame::GetResourceFilename(index - 1);
}

void ORXCamWheel::DrawAt(double position) {
  _value = position * _step;
  if (_value < _min) {
    _value = _min;
    StopRun();
  }
  if (_value > _max) {
    _value = _max;
    StopRun();
  }
  _position = _value / _step;
  if (!_pViewer) return;

  if (_pShadingRep) _pViewer->RemoveRep(_pShadingRep);
  Discard(_pViewer, _pGroovesRep);
  ORXCam2DPrimitives grooves;
  AddGrooves(grooves);
  if (!_pShadingRep) BuildShading();
  _pGroovesRep = grooves.MakeRep();
  _pViewer->AddRep(_pGroovesRep);
  _pViewer->AddRep(_pShadingRep);
  // The grey veil of an insensitive wheel stays over the new grooves.
  const std::vector<ORXRep*>& reps = _pViewer->GetReps();
  if (_pOverlayRep && std::find(reps.begin(), reps.end(), _pOverlayRep) != reps.end()) {
    _pViewer->RemoveRep(_pOverlayRep);
    _pViewer->AddRep(_pOverlayRep);
  }
  _pViewer->Draw();
}

// The grooves on the half facing the user, each a dark line and, a line width to its right, a
// light one; the groove at the start angle is the zero mark. Once round the wheel: the angle a
// full turn on is the same groove, which would cover the zero mark.
void ORXCamWheel::AddGrooves(ORXCam2DPrimitives& grooves) const {
  const int thickness = static_cast<int>(_lineWidth);
  const float bottom = 5, top = static_cast<float>(_height + 1);
  double a = _position - ORXPi / 2;
  for (int k = 0; k < kGrooves; ++k, a += kGrooveAngle) {
    if (std::sin(a) > 0) continue;
    const float x =
        static_cast<float>(std::cos(a)) * _radius + _radius + static_cast<float>(_margin);
    grooves.Add(Line(x, bottom, x, top), Entry(kShadow, thickness));
    grooves.Add(Line(x + _lineWidth, bottom, x + _lineWidth, top),
                Entry(k == 0 ? kZeroMark : kHighlight, thickness));
  }
}

// The top and bottom rows of the cylinder, from black at its ends to light grey in its middle:
// each row lies over the longer, darker one before it.
void ORXCamWheel::BuildShading() {
  ORXCam2DPrimitives shading;
  const float bottom = 5, top = static_cast<float>(_height + 1);
  for (int k = 0; k < kShadingRows; ++k) {
    const double b = k * ORXPi / 17;
    const float length = 2 * _radius * static_cast<float>(std::cos(b));
    const int grey = static_cast<int>(245 * std::sin(b));
    const int x0 = static_cast<int>((static_cast<float>(_width) - length) * 0.5f) + _margin;
    const int x1 = static_cast<int>(static_cast<float>(x0) + length);
    for (float y : {bottom, top})
      shading.Add(Line(static_cast<float>(x0), y, static_cast<float>(x1), y),
                  Colour(grey, grey, grey, 255, 2));
  }
  _pShadingRep = shading.MakeRep();
}

// A sunken border: the shadow along the left and top edges, the highlight along the bottom and
// right ones.
void ORXCamWheel::BuildBevel() {
  const float w = static_cast<float>(_width), h = static_cast<float>(_height);
  const float shadow[12] = {2, 2, 1, 1, 1, h + 4, w + 4, h + 4, w + 3, h + 3, 2, h + 3};
  const float highlight[12] = {3, 2, 2, 1, w + 4, 1, w + 4, h + 3, w + 3, h + 2, w + 3, 2};
  ORXCam2DPrimitives bevel;
  bevel.Add(new (std::nothrow) ORX2DPolygonGP(shadow, 6, 0), Entry(kShadow, 1));
  bevel.Add(new (std::nothrow) ORX2DPolygonGP(highlight, 6, 0), Entry(kHighlight, 1));
  _pBevelRep = bevel.MakeRep();
  _pViewer->AddRep(_pBevelRep);
  _pViewer->Draw();
}

void ORXCamWheel::StartRun(int direction) {
  _runDirection = direction;
  // Without an application (a batch) nothing ticks: the run only holds the value still.
  if (ORXApplication* pApplication = ORXApplication::MainApplication())
    pApplication->Subscribe(ORXApplication::TICK, this, nullptr,
                            [this](ORXCommand*, void*) { OnRunTick(); });
}

void ORXCamWheel::StopRun() {
  if (_runDirection == 0) return;
  if (ORXApplication* pApplication = ORXApplication::MainApplication())
    pApplication->RemoveSubscribe(ORXApplication::TICK, this);
  _runDirection = 0;
}

float ORXCamWheel::PointerX() const {
  return _pIndicator ? static_cast<float>(_pIndicator->GetIndication().GetVector().x) : 0.0f;
}

void ORXCamWheel::OnBeginManipulate() { _lastPointerX = PointerX(); }

// Far beyond either end the value runs on by itself; back between the thresholds the wheel
// follows the pointer again.
void ORXCamWheel::OnManipulate() {
  const float x = PointerX();
  const float w = static_cast<float>(_width);
  if (x > 2 * w && _runDirection == 0)
    StartRun(1);
  else if (x < -w && _runDirection == 0)
    StartRun(-1);
  else if (x >= -w && x <= 2 * w && _runDirection != 0)
    StopRun();
  if (_runDirection == 0) {
    const double before = _position;
    DrawAt(_position + (x - _lastPointerX) / _radius);
    if (_position != before) SendNotification(_spDrag.get());
  }
  _lastPointerX = x;
}

void ORXCamWheel::OnEndManipulate() {
  StopRun();
  SendNotification(_spModify.get());
}

// The farther the pointer was beyond the threshold at its last move, the faster the value runs.
void ORXCamWheel::OnRunTick() {
  if (_runDirection == 0) return;
  const float edge =
      _runDirection > 0 ? 2.0f * static_cast<float>(_width) : -static_cast<float>(_width);
  const double before = _value;
  SetValue(_value + (_lastPointerX - edge) * _step / kRunDivisor, 0);
  if (_value != before) SendNotification(_spDrag.get());
}
