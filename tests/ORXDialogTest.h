// The fixture of the tests that make dialogs: a dialog window of the host to put them in (it ends
// with the test, and every dialog still in it), and a listener command to register callbacks on
// what the dialogs send.
#pragma once

#include "ORXHostTest.h"

#include "ORXDialog/ORXDialog.h"

class ORXDialogTest : public ORXHostTest {
protected:
  void SetUp() override {
    ORXHostTest::SetUp();
    _spWindow = ORXMake<ORXDlgFrame>(nullptr, "window", 0);
    _spListener = ORXMake<ORXCommand>(nullptr, "listener");
  }
  void TearDown() override {
    _spWindow.reset();
    _spListener.reset();
    ORXHostTest::TearDown();
  }

  ORXDlgFrame& Window() { return *_spWindow; }
  ORXCommand& Listener() { return *_spListener; }
  // Ends a dialog of the window now.
  static void End(ORXCommand* pDialog) {
    pDialog->SetFather(nullptr);
    pDialog->Release();
  }

private:
  ORXSp<ORXDlgFrame> _spWindow;
  ORXSp<ORXCommand> _spListener;
};
