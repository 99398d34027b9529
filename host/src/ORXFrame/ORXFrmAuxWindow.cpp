/*
 * An auxiliary window shares its main window's editor and is listed in ORXHostWindows from
 * construction until it is deleted or ends.
 */
#include "ORXFrame/ORXFrmAuxWindow.h"
#include "ORXHost/ORXFrame/ORXHostWindows.h"

ORXFrmAuxWindow::ORXFrmAuxWindow(ORXFrmWindow* pMainWindow, const ORXUnicodeString& name)
    : ORXImplements(""), _name(name), _spMainWindow(pMainWindow) {
  if (pMainWindow) SetEditor(pMainWindow->GetEditor());
  ORXHostWindows::Get().Adopt(this);
}

ORXFrmAuxWindow::~ORXFrmAuxWindow() {
  ORXHostWindows::Get().Forget(this);
  if (_pFrame) _pFrame->Release();
}

// Takes over the caller's reference on pFrame without adding one, and releases the frame it
// replaces.
void ORXFrmAuxWindow::SetViewerFrame(ORXDlgFrame* pFrame) {
  if (pFrame == _pFrame) return;
  if (_pFrame) _pFrame->Release();
  _pFrame = pFrame;
}

void ORXFrmAuxWindow::DeleteWindow() { ORXHostWindows::Get().Release(this); }
