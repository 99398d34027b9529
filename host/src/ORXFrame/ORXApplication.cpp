#include "ORXHost/ORXHostApplication.h"

ORXHostApplication& ORXHostApplication::Get() {
  static ORXHostApplication application;
  return application;
}

ORXApplication* ORXApplication::MainApplication() {
  return ORXHostApplication::Get().GetMainApplication();
}
