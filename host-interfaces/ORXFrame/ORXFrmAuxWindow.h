// Auxiliary windows: windows of the application frame made on a main window, whose content is a
// frame of dialogs showing a viewer. The application frame owns a window once it is made: it
// takes the creation reference and the current layout lists the window among its own, until
// DeleteWindow. A window that the user or the host deletes is announced with AUXWINDOW_DELETED.
#pragma once

#include "ORXDialog/ORXDialog.h"
#include "ORXFrame/ORXFrame.h"

class ORX_HOST_API ORXFrmAuxWindow : public ORXImplements<ORXFrmAuxWindow, ORXFrmWindow> {
public:
  static constexpr ORXClassInfo Info{"ORXFrmAuxWindow", 1, "ORXNull", "ORXSystem"};
  using MetaBase = ORXFrmWindow;
  // Sent on the current layout's callback manager. The user or the host deleted an auxiliary
  // window (data: the window, an ORXFrmAuxWindow*, alive until the request ends); a viewer was
  // activated or selected (data: the viewer, an ORXViewer*).
  static constexpr const char* AUXWINDOW_DELETED = "AUXWINDOW_DELETED";
  static constexpr const char* VIEWER_ACTIVATED = "VIEWER_ACTIVATED";
  static constexpr const char* VIEWER_SELECTED = "VIEWER_SELECTED";

  // A window on the main window, of the main window's editor.
  ORXFrmAuxWindow(ORXFrmWindow* pMainWindow, const ORXUnicodeString& name);
  const ORXUnicodeString& GetName() const { return _name; }
  ORXFrmWindow* GetMainWindow() const { return _spMainWindow.get(); }
  // The frame that holds the window's content: a dialog made without parent, whose creation
  // reference the window takes (it goes with the window).
  void SetViewerFrame(ORXDlgFrame* pFrame);
  ORXDlgFrame* GetViewerFrame() const { return _pFrame; }
  // Ends the window: the layout no longer lists it and the application frame lets it go after
  // the current request. A second call does nothing.
  virtual void DeleteWindow();

protected:
  ~ORXFrmAuxWindow() override;

private:
  ORXUnicodeString _name;
  ORXSp<ORXFrmWindow> _spMainWindow;
  ORXDlgFrame* _pFrame = nullptr;
};
