// A 2D viewer in a dialog: a drawing area of a given size in pixels that shows its reps through
// its main 2D viewpoint, with a background colour and a colour map for the attribute sets that
// name an entry. The reps are the caller's: the viewer only lists them.
#pragma once

#include "ORXDialog/ORXDialog.h"
#include "ORXVisualization/ORXColorMap.h"
#include "ORXVisualization/ORXRep.h"
#include "ORXVisualization/ORXViewpoint.h"

#include <array>
#include <vector>

class ORX2DIndicator;

class ORX_HOST_API ORX2DViewer : public ORXImplements<ORX2DViewer, ORXDialog> {
public:
  static constexpr ORXClassInfo Info{"ORX2DViewer", 1, "ORXNull", "ORXSystem"};
  using MetaBase = ORXDialog;

  // width x height pixels; the last argument is kept as given.
  ORX2DViewer(ORXDialog* pParent, const char* name, unsigned long style, int width, int height,
              int option);

  void GetGraphicSize(float& width, float& height) const;
  ORX2DViewpoint& GetMain2DViewpoint() { return *_spViewpoint; }

  // The model window shown: pixel columns xMin to xMax and rows yMin to yMax (from the bottom),
  // so that with (0, width - 1, 0, height - 1) one model unit is one pixel and the pixel of
  // column i covers the model x from i to i + 1. That is the window until it is reframed.
  void ReframeOn(float xMin, float xMax, float yMin, float yMax);
  std::array<float, 4> GetWindow() const { return _window; }

  // 0 a plain background, 1 a graduated one (the default).
  void SetGraduatedBackground(int graduated) { _graduated = graduated; }
  int GetGraduatedBackground() const { return _graduated; }
  // Components 0 to 1; the last argument is kept as given.
  void SetBackgroundColor(float red, float green, float blue, int option);
  std::array<float, 3> GetBackgroundColor() const { return _background; }
  ORXColorMap& GetColorMap() { return _colorMap; }
  const ORXColorMap& GetColorMap() const { return _colorMap; }

  // Reps shown, drawn in the order added (a rep added twice is listed once).
  void AddRep(ORXRep* pRep);
  void RemoveRep(ORXRep* pRep);
  const std::vector<ORXRep*>& GetReps() const { return _reps; }
  // Redraws what the viewer shows; the host counts the redraws.
  void Draw() { ++_draws; }
  int GetDrawCount() const { return _draws; }

  // The indicator that receives the pointer in this viewer (one reference held), with its
  // placement; null removes it.
  void SetIndicator(ORX2DIndicator* pIndicator, int placement);
  ORX2DIndicator* GetIndicator() const { return _pIndicator; }

protected:
  ~ORX2DViewer() override;

private:
  int _width, _height;
  ORXSp<ORX2DViewpoint> _spViewpoint;
  std::array<float, 4> _window;
  int _graduated = 1;
  std::array<float, 3> _background{0.2f, 0.2f, 0.4f};
  ORXColorMap _colorMap;
  std::vector<ORXRep*> _reps;
  int _draws = 0;
  ORX2DIndicator* _pIndicator = nullptr;
};
