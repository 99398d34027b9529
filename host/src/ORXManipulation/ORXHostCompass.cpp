#include "ORXHost/ORXManipulation/ORXHostCompass.h"
#include "ORXFrame/ORXISearchObject.h"
#include "ORXHost/ORXFrame/ORXHostFrame.h"
#include "ORXHost/ORXServices/ORXHostSession.h"
#include "ORXUndo/ORXUndo.h"

ORXHostCompass::~ORXHostCompass() { End(); }

void ORXHostCompass::AddCustomHandle(ORXI3DCustomHandle* pHandle) {
  if (pHandle) _handles.emplace_back(pHandle);
}

void ORXHostCompass::End() {
  // The handles may be the module's last references: they end inside a request.
  if (_handles.empty()) return;
  // Taken out of the member first, so that a call back into the compass finds the list empty while
  // the handles end.
  auto handles = std::move(_handles);
  _handles.clear();
  ORXHostFrame::Get().Call([&] { handles.clear(); });
}

HRESULT ORXHostCompass::Move(ORXBaseUnknown* pObject,
                             const std::vector<ORXMathTransformation>& transformations) {
  ORXHostFrame& frame = ORXHostFrame::Get();
  HRESULT first = S_OK;
  // One request into the module; the first failure is kept.
  auto call = [&](const std::function<HRESULT()>& request) {
    HRESULT hr = E_FAIL;
    // A request that did not complete counts as E_FAIL, whatever it had stored in hr before.
    if (!frame.Call([&] { hr = request(); })) hr = E_FAIL;
    // Later requests still run after a failure, so a move that failed midway is nevertheless
    // finished and released.
    if (FAILED(hr) && SUCCEEDED(first)) first = hr;
  };

  ORXSp<ORXISelectMove3D> spMove;
  frame.Call([&] {
    spMove = ORXQuery<ORXISelectMove3D>(pObject);
    // The search interface is tried only when the object does not offer the move interface itself.
    if (ORXSp<ORXISearchObject> spSearch = spMove ? nullptr : ORXQuery<ORXISearchObject>(pObject))
      spSearch->FindObject(ORXISelectMove3D::IID, reinterpret_cast<void**>(spMove.put()));
  });
  if (!spMove) return E_NOINTERFACE;

  const std::string* pTitle = ORXHostSession::Get().FindMessage(CATALOG, UNDO_TITLE_KEY);
  // Comes before the first request of the move, with the built-in title if the catalogue has none.
  ORXStateUndoRequest::Create(ORXUnicodeString(pTitle ? *pTitle : std::string(UNDO_TITLE)));

  ORXBaseUnknown* pConfiguration = static_cast<ORXComponent*>(this);
  ORXSp<ORXBaseUnknown> spKeep(pConfiguration);
  call([&] { return spMove->PrepareMove(pConfiguration); });
  call([&] { return spMove->StartMove(nullptr); });
  for (std::size_t i = 0; i < transformations.size(); ++i) {
    const ORXMathTransformation& t = transformations[i];
    for (std::size_t k = 0; k < _handles.size(); ++k) {
      // Walking by index with a reference in hand keeps the loop valid if the request changes
      // _handles.
      ORXSp<ORXI3DCustomHandle> spHandle = _handles[k];
      // The first transformation begins the move and the others continue it: three of them give a
      // handle one BeginMove and two Move calls, and the object three ApplyMove calls.
      call([&] { return i == 0 ? spHandle->BeginMove(t) : spHandle->Move(t); });
    }
    call([&] { return spMove->ApplyMove(t); });
  }
  call([&] { return spMove->FinishMove(); });
  for (std::size_t k = 0; k < _handles.size(); ++k) {
    ORXSp<ORXI3DCustomHandle> spHandle = _handles[k];
    call([&] { return spHandle->EndMove(); });
  }
  call([&] { return spMove->ReleaseMove(); });
  End();
  frame.Call([&] { spMove.reset(); });
  return first;
}

ORXHostCompass::SnapResult ORXHostCompass::Snap(ORXBaseUnknown* pObject,
                                                const ORXMathPoint& dropPoint) {
  ORXMathAxis axis;
  axis.SetOrigin(dropPoint);
  // An answer of 1 means the axis stays as dropped; it is also the answer when the object has no
  // snap interface.
  SnapResult result{1, axis};
  ORXHostFrame::Get().Call([&] {
    ORXSp<ORXI3DCompassSnap> spSnap;
    if (ORXSp<ORXISearchObject> spSearch = ORXQuery<ORXISearchObject>(pObject))
      spSearch->FindObject(ORXI3DCompassSnap::IID, reinterpret_cast<void**>(spSnap.put()));
    if (!spSnap) spSnap = ORXQuery<ORXI3DCompassSnap>(pObject);
    if (!spSnap) return;
    ORXMathAxis adjusted = axis;
    result.answer = spSnap->SnapCompass(pObject, &adjusted, nullptr);
    if (result.answer != 1) result.axis = adjusted;
  });
  _axis = result.axis;
  return result;
}
