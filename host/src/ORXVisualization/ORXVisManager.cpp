/*
 * Remembers which viewpoint shows the scene of which other viewpoint, and which paths are attached
 * to which viewpoint. DuplicateViewpoint copies the camera and sets the source with both flags,
 * and the three detach calls for viewpoints each take back one of these. Both lists hold smart
 * pointers, which are given up when an entry is erased or the manager is reset.
 */
#include "ORXVisualization/ORXVisManager.h"
#include "ORXHost/ORXServices/ORXHostServices.h"

#include <algorithm>

namespace {

// Only GetVisManager reads this; Instance works regardless, which lets Reset run while the manager
// is unavailable.
bool available = true;

// The kind of viewpoint, as the records name it.
std::string KindOf(ORXViewpoint* pViewpoint) {
  if (!pViewpoint) return "none";
  if (dynamic_cast<ORX3DViewpoint*>(pViewpoint->GetComponent())) return "3D";
  if (dynamic_cast<ORX2DViewpoint*>(pViewpoint->GetComponent())) return "2D";
  return "other";
}

void CopyView(const ORX3DViewpoint& source, ORX3DViewpoint& destination) {
  float nearValue = 0, farValue = 0;
  source.GetClippingValue(nearValue, farValue);
  // Groups the ten setters below into one announcement; otherwise observers would be called with a
  // half-copied camera.
  destination.BeginUpdate();
  destination.SetOrigin(source.GetOrigin());
  // Sight and up go in together, because the setter makes up orthogonal to the sight it is given.
  destination.SetSightDirection(source.GetSightDirection(), source.GetUpDirection());
  destination.SetFocus(source.GetFocus());
  destination.SetProjectionType(source.GetProjectionType());
  destination.SetAngle(source.GetAngle());
  destination.SetZoom(source.GetZoom());
  destination.SetAperture(source.GetAperture());
  destination.SetFocusDistance(source.GetFocusDistance());
  destination.SetClippingMode(source.GetClippingMode());
  destination.SetClippingValue(nearValue, farValue);
  destination.EndUpdate(1);
}

} // namespace

ORXVisManager& ORXVisManager::Instance() {
  static ORXVisManager manager;
  return manager;
}

// Null while unavailable, so callers have to check the result.
ORXVisManager* ORXVisManager::GetVisManager() { return available ? &Instance() : nullptr; }

void ORXVisManager::SetAvailable(bool isAvailable) { available = isAvailable; }

void ORXVisManager::Reset() {
  Instance()._attached.clear();
  Instance()._paths.clear();
  available = true;
}

ORXVisManager::Attachment* ORXVisManager::Find(ORXViewpoint* pViewpoint) {
  auto it = std::find_if(_attached.begin(), _attached.end(), [pViewpoint](const Attachment& a) {
    return a.spViewpoint.get() == pViewpoint;
  });
  return it == _attached.end() ? nullptr : &*it;
}

void ORXVisManager::DropDetached() {
  // An entry goes only when its source and both flags are gone. After DuplicateViewpoint that
  // takes DetachFrom, DetachHSOFrom and DetachPSOFrom, in whatever order.
  std::erase_if(_attached, [](const Attachment& a) { return !a.spSource && !a.hso && !a.pso; });
}

void ORXVisManager::DuplicateViewpoint(ORXViewpoint* pSource, ORXViewpoint* pDestination) {
  ORXHostServices::Get().Enter("ORXVisManager::DuplicateViewpoint",
                               KindOf(pSource) + "," + KindOf(pDestination));
  if (!pSource || !pDestination || pSource == pDestination) return;
  auto* pSource3D = dynamic_cast<ORX3DViewpoint*>(pSource->GetComponent());
  auto* pDestination3D = dynamic_cast<ORX3DViewpoint*>(pDestination->GetComponent());
  // The camera is copied only between two 3D viewpoints; for other kinds the attachment below is
  // still made.
  if (pSource3D && pDestination3D) CopyView(*pSource3D, *pDestination3D);
  // A viewpoint shows one other scene at a time.
  Attachment* pAttachment = Find(pDestination);
  if (!pAttachment) pAttachment = &_attached.emplace_back(Attachment{ORXSp(pDestination), {}});
  // An existing entry is reused, so a second source replaces the first. Both flags are set again
  // even if one had been detached.
  pAttachment->spSource = ORXSp(pSource);
  pAttachment->hso = pAttachment->pso = true;
}

void ORXVisManager::DetachHSOFrom(ORXViewpoint* pViewpoint) {
  ORXHostServices::Get().Enter("ORXVisManager::DetachHSOFrom", KindOf(pViewpoint));
  if (Attachment* p = Find(pViewpoint)) p->hso = false;
  DropDetached();
}

void ORXVisManager::DetachPSOFrom(ORXViewpoint* pViewpoint) {
  ORXHostServices::Get().Enter("ORXVisManager::DetachPSOFrom", KindOf(pViewpoint));
  if (Attachment* p = Find(pViewpoint)) p->pso = false;
  DropDetached();
}

void ORXVisManager::DetachFrom(ORXViewpoint* pViewpoint, int option) {
  ORXHostServices::Get().Enter("ORXVisManager::DetachFrom",
                               KindOf(pViewpoint) + "," + std::to_string(option));
  // Drops the source alone. The entry stays while either flag is set, and GetSceneSource returns
  // null for it meanwhile.
  if (Attachment* p = Find(pViewpoint)) p->spSource.reset();
  DropDetached();
}

// Null means either that there is no entry or that its source has been detached.
ORXViewpoint* ORXVisManager::GetSceneSource(ORXViewpoint* pViewpoint) const {
  for (const Attachment& a : _attached)
    if (a.spViewpoint.get() == pViewpoint) return a.spSource.get();
  return nullptr;
}

void ORXVisManager::AttachTo(ORXBaseUnknown* pPath, ORXViewpoint* pViewpoint,
                             const std::vector<ORXIID>&, ORXBaseUnknown*, int, int, int, int, int) {
  if (!pPath || !pViewpoint) return;
  // Duplicates are not filtered: a path attached twice to one viewpoint counts twice.
  _paths.push_back({ORXSp<ORXBaseUnknown>(pPath), ORXSp<ORXViewpoint>(pViewpoint)});
}

void ORXVisManager::DetachFrom(ORXBaseUnknown* pPath, ORXViewpoint* pViewpoint,
                               const std::vector<ORXIID>&, int) {
  // Both path and viewpoint must match, and repeated attachments of the pair go in one call.
  std::erase_if(_paths, [&](const PathAttachment& a) {
    return a.spPath.get() == pPath && a.spViewpoint.get() == pViewpoint;
  });
}

std::size_t ORXVisManager::CountAttachedPaths(ORXViewpoint* pViewpoint) const {
  return GetAttachedPaths(pViewpoint).size();
}

// Lists the paths in the order they were attached. The pointers are raw; the holds stay in _paths.
std::vector<ORXBaseUnknown*> ORXVisManager::GetAttachedPaths(ORXViewpoint* pViewpoint) const {
  std::vector<ORXBaseUnknown*> paths;
  for (const PathAttachment& a : _paths)
    if (a.spViewpoint.get() == pViewpoint) paths.push_back(a.spPath.get());
  return paths;
}
