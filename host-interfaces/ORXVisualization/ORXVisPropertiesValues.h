// Graphic property values: colour, show attribute and the other attributes of a property type.
#pragma once

#include "ORXObjectModeler/ORXTypes.h"

// Show attribute values: 0 shown, 1 hidden.
inline constexpr int ORXShowAttr = 0;
inline constexpr int ORXNoShowAttr = 1;

class ORX_HOST_API ORXVisPropertiesValues {
public:
  HRESULT GetColor(unsigned int& red, unsigned int& green, unsigned int& blue) const;
  void SetColor(unsigned int red, unsigned int green, unsigned int blue);
  HRESULT GetShowAttr(int& show) const;
  void SetShowAttr(int show);
  HRESULT GetLineWidth(int& width) const;
  void SetLineWidth(int width);
  void Reset();

private:
  bool _hasColor = false;
  unsigned int _rgb[3] = {0, 0, 0};
  bool _hasShow = false;
  int _show = ORXShowAttr;
  bool _hasWidth = false;
  int _width = 1;
};
