// Editing an object in the ordinary way (for instance a double-click on it in the tree).
#pragma once

#include "ORXObjectModeler/ORXBaseUnknown.h"

class ORXCommand;
class ORXPathElement;

class ORX_HOST_API ORXIEdit : public ORXInterface<"ORXIEdit"> {
public:
  // Edits the object at the end of the path; the command that goes on editing it in a panel, or
  // null.
  virtual ORXCommand* Activate(ORXPathElement* pPath) = 0;
  virtual ORXCommand* GetInPanelEditor(ORXPathElement* pPath) = 0;
  virtual ORXCommand* GetEditPanel(ORXPathElement* pPath) = 0;
  virtual void Deactivate() = 0;
  virtual bool IsActive() = 0;
};
