// The numeric entry control of the camera pages: a wheel and a spinner side by side, kept in
// step. The spinner is the reference: every read is the spinner's, every write goes to the
// spinner first and the wheel then takes the spinner's resulting value (without notification, so
// that nothing bounces back). The parent hears a drag notification while the wheel turns and a
// modify notification when a change is complete.
#pragma once

#include "ORXCamWheel.h"
#include "ORXDialog/ORXDlgSpinner.h"

class ORXCamSliderSpinner : public ORXDlgFrame {
public:
  // Style bit of the value mode: double values (SetValue, SetMinMaxStep) when set, float values
  // (SetCurrentValue, SetRange) otherwise.
  static constexpr unsigned long DOUBLE_MODE = 0x20000;

  // A wheel of width x height pixels (named name + "Slider") and a spinner (name + "Spinner") in
  // a frame of the parent; the style's wheel bits go to the wheel.
  ORXCamSliderSpinner(ORXDialog* pParent, const ORXString& name, int& width, int& height,
                      unsigned long style);

  virtual HRESULT SetCurrentValue(float value, int notify);
  virtual float GetCurrentValue();
  // The wheel turns (max - min) / steps per radian; E_FAIL, and nothing changes, for fewer than
  // one step.
  virtual HRESULT SetRange(float min, float max, int steps);
  virtual HRESULT GetRange(float& min, float& max, int& steps);
  virtual HRESULT SetFormat(const char* format);
  virtual const char* GetFormat();
  virtual HRESULT SetVisibleTextWidth(int characters);
  virtual int GetVisibleTextWidth();
  // Greys the wheel (with its veil) and the spinner; the frame itself keeps its sensitivity.
  virtual void SetSensitivity(unsigned long state);
  virtual short IsSetSensitivity();
  virtual HRESULT SetValue(double value, int notify);
  virtual double GetValue();
  virtual HRESULT SetMinMaxStep(double min, double max, double step);
  virtual HRESULT GetMinMaxStep(double& min, double& max, double& step);
  // The wheel sent its drag or its modify notification.
  virtual void OnWheelDrag(ORXCommand* pSender, ORXNotification* pNotification, void* pData);
  virtual void OnWheelModify(ORXCommand* pSender, ORXNotification* pNotification, void* pData);

  void SetPrecision(int decimals, unsigned char fixed);
  void SetUnit(ORXDlgControl::Unit unit);
  // The user changed the spinner.
  void OnSpinnerModify(ORXCommand* pSender, ORXNotification* pNotification, void* pData);
  ORXDlgSliderDragNotification* GetSliderDragNotification() const { return _spDrag.get(); }
  ORXDlgSliderModifyNotification* GetSliderModifyNotification() const { return _spModify.get(); }

protected:
  ~ORXCamSliderSpinner() override;

private:
  bool IsDoubleMode() const { return (_style & DOUBLE_MODE) != 0; }
  // The wheel's value into the spinner, without notification.
  void FollowWheel();

  ORXSp<ORXDlgSliderDragNotification> _spDrag;
  ORXSp<ORXDlgSliderModifyNotification> _spModify;
  unsigned long _style;
  ORXCamWheel* _pWheel = nullptr;
  ORXDlgSpinner* _pSpinner = nullptr;
};
