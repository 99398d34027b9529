/*
 * Answers three button colour indexes with fixed greys and white, others with 0.
 */
#include "ORXServices/ORXSysColor.h"

// The classic desktop's button colours.
COLORREF GetSysColor(int index) {
  switch (index) {
  case COLOR_BTNFACE:
    return 0xF0F0F0;
  case COLOR_BTNSHADOW:
    return 0xA0A0A0;
  case COLOR_BTNHIGHLIGHT:
    return 0xFFFFFF;
  default:
    return 0;
  }
}
