#include "ORXCamSubscription.h"

void ORXCamSubscription::Hold(ORXCallbackManager* pManager, const char* event, ORXCallback callback,
                              ORXBaseUnknown* pSubscriber) {
  Reset();
  if (!pManager) return;
  _id = pManager->AddCallback(event, std::move(callback), nullptr, pSubscriber);
  if (_id != 0) _spManager = ORXSp<ORXCallbackManager>(pManager);
}

void ORXCamSubscription::Reset() {
  // The callback is removed while the manager is still held; releasing the manager first would
  // lose the way to it.
  if (_id != 0 && _spManager) _spManager->RemoveCallback(_id);
  _spManager.reset();
  _id = 0;
}
