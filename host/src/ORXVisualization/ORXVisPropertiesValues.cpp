/*
 * Holds a colour, a show state and a line width, each with a flag that tells whether it was set.
 * Until then its getter returns E_FAIL and leaves the arguments untouched; Reset returns to the
 * state of a new object.
 */
#include "ORXVisualization/ORXVisPropertiesValues.h"

HRESULT ORXVisPropertiesValues::GetColor(unsigned int& red, unsigned int& green,
                                         unsigned int& blue) const {
  if (!_hasColor) return E_FAIL;
  red = _rgb[0];
  green = _rgb[1];
  blue = _rgb[2];
  return S_OK;
}

// The components are stored as given, without limiting their range.
void ORXVisPropertiesValues::SetColor(unsigned int red, unsigned int green, unsigned int blue) {
  _rgb[0] = red;
  _rgb[1] = green;
  _rgb[2] = blue;
  _hasColor = true;
}

HRESULT ORXVisPropertiesValues::GetShowAttr(int& show) const {
  if (!_hasShow) return E_FAIL;
  show = _show;
  return S_OK;
}

void ORXVisPropertiesValues::SetShowAttr(int show) {
  _show = show;
  _hasShow = true;
}

HRESULT ORXVisPropertiesValues::GetLineWidth(int& width) const {
  if (!_hasWidth) return E_FAIL;
  width = _width;
  return S_OK;
}

void ORXVisPropertiesValues::SetLineWidth(int width) {
  _width = width;
  _hasWidth = true;
}

void ORXVisPropertiesValues::Reset() { *this = ORXVisPropertiesValues(); }
