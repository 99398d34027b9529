// A thumb-wheel seen from its side, drawn in a small 2D viewer and optionally followed by a reset
// button. Dragging it sideways turns it: a pointer travel of one radius turns it one radian and
// changes the value by one step; holding the pointer far beyond either end makes the value run on
// by itself at the application's ticks. The value stays within [min, max]. The wheel sends a drag
// notification for every change while the pointer is held and a modify notification when the
// pointer is let go or the value is set with notification.
#pragma once

#include "ORXCam2DPrimitives.h"
#include "ORXDialog/ORX2DViewer.h"
#include "ORXDialog/ORXDlgNotifications.h"

class ORX2DIndicator;

class ORXCamWheel : public ORXDlgFrame {
public:
  // Style bits the wheel keeps.
  static constexpr unsigned long RADIUS_FROM_HEIGHT = 0x400000;
  static constexpr unsigned long NO_RESET_BUTTON = 0x800000;

  // A wheel of width x height pixels in the parent.
  ORXCamWheel(ORXDialog* pParent, const ORXString& name, int& width, int& height,
              unsigned long style);

  // An equal value does nothing; another is drawn (and so clamped), then the modify notification
  // is sent when notify is not 0.
  virtual HRESULT SetValue(double value, int notify);
  virtual double GetValue();
  // Stored for the next drawing, which clamps the value.
  virtual HRESULT SetMinMaxStep(double min, double max, double step);
  virtual HRESULT GetMinMaxStep(double& min, double& max, double& step);
  virtual HRESULT GetSize(int& width, int& height);
  // Shows the grey veil for ORXDlgDisable and hides it otherwise, then sets the frame's
  // sensitivity.
  virtual void SetSensitivity(unsigned long state);

  // "ORXCamWheel" for index 0 or below, else the dialog's own answer for index - 1.
  const char* GetResourceFilename(int index) const override;
  ORXDlgSliderDragNotification* GetSliderDragNotification() const { return _spDrag.get(); }
  ORXDlgSliderModifyNotification* GetSliderModifyNotification() const { return _spModify.get(); }

protected:
  ~ORXCamWheel() override;

private:
  // Draws the wheel turned by position radians (the value clamped); a run stops at a limit.
  void DrawAt(double position);
  void AddGrooves(ORXCam2DPrimitives& grooves) const;
  void BuildShading();
  void BuildBevel();
  void StartRun(int direction);
  void StopRun();
  // Registers (or removes) the callbacks on the indicator's begin-manipulate, manipulate and
  // end-manipulate notifications.
  void ListenToIndicator(bool listen);
  void OnBeginManipulate();
  void OnManipulate();
  void OnEndManipulate();
  void OnRunTick();
  float PointerX() const;
  // The reps leave the viewer and go.
  void DiscardReps();

  ORXSp<ORXDlgSliderDragNotification> _spDrag;
  ORXSp<ORXDlgSliderModifyNotification> _spModify;
  unsigned long _style;
  double _value = 0;
  double _position = 0;
  int _runDirection = 0;
  int _width, _height;
  float _radius;
  int _margin = 3;
  float _lineWidth = 2.0f;
  ORX2DViewer* _pViewer = nullptr;
  ORX2DIndicator* _pIndicator = nullptr;
  ORX2DCustomRep* _pBevelRep = nullptr;
  ORX2DCustomRep* _pOverlayRep = nullptr;
  ORX2DCustomRep* _pGroovesRep = nullptr;
  ORX2DCustomRep* _pShadingRep = nullptr;
  float _lastPointerX = 0;
  double _step = 1.0;
  double _min = -1e10;
  double _max = 1e10;
  ORXDlgPushButton* _pResetButton = nullptr;
};
