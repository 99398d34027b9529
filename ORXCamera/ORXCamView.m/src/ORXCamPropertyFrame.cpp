/*
 * Gives the camera property frames what they share: a list of living frames, the announcement of
 * changes, placement copying, sensitivity, and small layout and callback helpers. A frame enters
 * the list when constructed and leaves it when destroyed. AnnounceChange first dispatches a modify
 * event for the camera, then calls OnCameraChanged on the other frames. The list has no lock, so
 * frames must be created, used and destroyed on one thread.
 */
#include "ORXCamPropertyFrame.h"

#include "ORXCamSelection.h"
#include "ORXCamSliderSpinner.h"

#include "ORXEvents/ORXIModelEvents.h"
#include "ORXEvents/ORXNotification.h"
#include "ORXFrame/ORXEditorPage.h"
#include "ORXVisualization/ORXIRedrawEvent.h"

#include <algorithm>
#include <new>

ORXCamPropertyFrame::ORXCamPropertyFrame(ORXDialog* pParent, const char* name,
                                         ORXCamPropertyFrameOwner* pOwner, unsigned long style)
    : ORXDlgFrame(pParent, name, style), _pOwner(pOwner) {
  Frames().push_back(this);
}

ORXCamPropertyFrame::~ORXCamPropertyFrame() {
  // The frame leaves the list before the owner is told, so nothing that ForgetFrame sets off can
  // find it there. An owner that ended first has cleared _pOwner through ForgetOwner.
  std::erase(Frames(), this);
  if (_pOwner) _pOwner->ForgetFrame();
}

std::vector<ORXCamPropertyFrame*>& ORXCamPropertyFrame::Frames() {
  static std::vector<ORXCamPropertyFrame*> frames;
  return frames;
}

void ORXCamPropertyFrame::AnnounceChange(ORXIFeatCamera* pCamera) {
  SendModify(pCamera);
  // A frame may end while another shows the change: walk a copy, asking each one still alive.
  const std::vector<ORXCamPropertyFrame*> frames = Frames();
  // A pointer from the copy is only compared until it is found in the live list, so an ended frame
  // is not called.
  for (ORXCamPropertyFrame* pFrame : frames)
    if (pFrame != this && std::find(Frames().begin(), Frames().end(), pFrame) != Frames().end())
      pFrame->OnCameraChanged(pCamera);
}

ORXCamPropertyFrame::Placement ORXCamPropertyFrame::ReadPlacement(ORXIFeatCamera* pCamera) {
  return {pCamera->GetOrigin(), pCamera->GetTarget(), pCamera->GetSightDirection(),
          pCamera->GetUpDirection()};
}

void ORXCamPropertyFrame::WritePlacement(ORXIFeatCamera* pCamera, const Placement& placement) {
  pCamera->SetOrigin(placement.origin);
  pCamera->SetTarget(placement.target);
  pCamera->SetSightDirection(placement.sight);
  pCamera->SetUpDirection(placement.up);
}

void ORXCamPropertyFrame::SetSensitivity(unsigned long state) {
  ORXDialog::SetSensitivity(state);
  SetSubtreeSensitivity(this, state);
}

// The recursion also goes through children that are not dialogs, so dialogs below them are
// reached. The qualified call bypasses overrides: it sets the child alone, and the child's subtree
// is walked once, here.
void ORXCamPropertyFrame::SetSubtreeSensitivity(ORXCommand* pDialog, unsigned long state) {
  for (ORXCommand* pChild : pDialog->GetChildren()) {
    // Dialogs and pages are platform classes that answer no interface: only a cast tells one.
    if (auto* pChildDialog = dynamic_cast<ORXDialog*>(pChild))
      pChildDialog->ORXDialog::SetSensitivity(state);
    SetSubtreeSensitivity(pChild, state);
  }
}

ORXSp<ORXIFeatCamera>
ORXCamPropertyFrame::FirstCamera(const ORXListValORXBaseUnknown_var& objects) {
  // List order decides: with cameras in the second and third objects, the second's is returned and
  // the third is not looked at.
  for (const ORXBaseUnknown_var& spObject : objects)
    if (ORXSp<ORXIFeatCamera> spCamera =
            ORXCamSelection::Find<ORXIFeatCamera>(ORXCamSelection::PathElementOf(spObject.get())))
      return spCamera;
  return {};
}

void ORXCamPropertyFrame::SendModify(ORXIFeatCamera* pCamera) {
  ORXSp<ORXIModelEvents> spEvents = ORXQuery<ORXIModelEvents>(pCamera);
  if (!spEvents) return;
  ORXSp<ORXModify> spModify = ORXMake<ORXModify>(pCamera, ORXBaseUnknown::IID, 1);
  if (spModify) spEvents->Dispatch(spModify.get());
}

void ORXCamPropertyFrame::Redraw(ORXIFeatCamera* pCamera) {
  if (ORXSp<ORXIRedrawEvent> spRedraw = ORXQuery<ORXIRedrawEvent>(pCamera)) spRedraw->Redraw();
}

void ORXCamPropertyFrame::SetPageModification(int flag) {
  // Dialogs and pages are platform classes that answer no interface: only a cast tells one.
  if (auto* pPage = dynamic_cast<ORXEditorPage*>(GetFather())) pPage->SetPageModification(flag);
}

ORXDlgFrame* ORXCamPropertyFrame::MakeSeparatorFrame(ORXDialog* pParent,
                                                     const std::string& prefix) {
  auto* pFrame = new (std::nothrow) ORXDlgFrame(pParent, (prefix + "SepFrame").c_str(), 0x80000);
  if (!pFrame) return nullptr;
  auto* pLabel = new (std::nothrow) ORXDlgLabel(pFrame, (prefix + "SepLabel").c_str(), 0);
  auto* pLine = new (std::nothrow) ORXDlgSeparator(pFrame, (prefix + "Sep").c_str(), 0x40000);
  pFrame->SetHorizontalAttachment(1, ORXDlgAttachSideBySide, {pLabel, pLine});
  pFrame->SetVerticalAttachment(1, ORXDlgAttachLeft, {pLabel});
  // The line is attached at 2 by its left side and at 3 by its right, so it spans the space
  // between, while the label is held by its left side only.
  pFrame->SetVerticalAttachment(2, ORXDlgAttachLeft, {pLine});
  pFrame->SetVerticalAttachment(3, ORXDlgAttachRight, {pLine});
  return pFrame;
}

// Five drag steps and the closing modify make six calls, so change must bear being repeated. Each
// callback keeps its own copy of it, and whatever it captures by pointer or reference must outlive
// the callbacks.
void ORXCamPropertyFrame::OnWheelChange(ORXCamSliderSpinner* pWheel, std::function<void()> change) {
  if (!pWheel) return;
  for (ORXNotification* pNotification :
       {static_cast<ORXNotification*>(pWheel->GetSliderModifyNotification()),
        static_cast<ORXNotification*>(pWheel->GetSliderDragNotification())})
    AddAnalyseNotificationCB(
        pWheel, pNotification, [change](ORXCommand*, ORXNotification*, void*) { change(); },
        nullptr);
}
