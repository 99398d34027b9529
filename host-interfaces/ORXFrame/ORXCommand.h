// Commands of the application frame.
#pragma once

#include "ORXObjectModeler/ORXComponent.h"
#include "ORXServices/ORXString.h"

class ORX_HOST_API ORXCommand : public ORXImplements<ORXCommand, ORXComponent> {
public:
  static constexpr ORXClassInfo Info{"ORXCommand", 1, "ORXNull", "ORXSystem"};
  using MetaBase = ORXComponent;

  explicit ORXCommand(ORXCommand* pFather = nullptr, const char* name = nullptr, int mode = 0);
  const ORXString& GetName() const { return _name; }
  int GetMode() const { return _mode; }
  ORXCommand* GetFather() const { return _pFather; }
  // Hands the creation reference to the host, which releases it after the current request.
  void RequestDelayedDestruction();

protected:
  ~ORXCommand() override = default;

private:
  ORXCommand* _pFather;
  ORXString _name;
  int _mode;
  bool _destructionRequested = false;
};
