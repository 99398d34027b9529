// The application frame's context: the workbench the user works in.
#pragma once

#include "ORXObjectModeler/ORXTypes.h"
#include "ORXServices/ORXString.h"

class ORX_HOST_API ORXFrmContext {
public:
  // The current context, or null when there is none.
  static ORXFrmContext* GetContext();

  explicit ORXFrmContext(ORXString workbench) : _workbench(std::move(workbench)) {}
  const ORXString& GetWorkbenchName() const { return _workbench; }
  void SetWorkbenchName(ORXString workbench) { _workbench = std::move(workbench); }

private:
  ORXString _workbench;
};
