/*
 * Holds counted references to member objects and finds them by interface, and gives a product a
 * ray test against its boxes. Members stay in the order added, and ListMembers answers in that
 * order.
 */
#include "ORXHost/ORXCameraModel/ORXHostCameraContainer.h"

#include <algorithm>
#include <limits>

ORXHostContainer::ORXHostContainer(std::string lateType, std::string name)
    : ORXImplements(std::move(lateType), std::move(name)) {}

void ORXHostContainer::AddMember(ORXHostObject* pMember) {
  // The same member can be added twice; RemoveMember then drops both entries.
  if (pMember) _members.emplace_back(pMember);
}

void ORXHostContainer::RemoveMember(ORXHostObject* pMember) {
  std::erase_if(_members,
                [pMember](const ORXSp<ORXHostObject>& sp) { return sp.get() == pMember; });
}

std::vector<ORXSp<ORXBaseUnknown>> ORXHostContainer::ListMembers(const char* interfaceName) {
  std::vector<ORXSp<ORXBaseUnknown>> list;
  list.reserve(_members.size());
  const ORXIID iid = ORXIIDOf(interfaceName ? interfaceName : "");
  for (const ORXSp<ORXHostObject>& spMember : _members) {
    void* pv = nullptr;
    // Attach takes over the reference that QueryInterface added; a plain ORXSp would add another
    // and leak it.
    if (SUCCEEDED(spMember->QueryInterface(iid, &pv)) && pv)
      list.push_back(ORXSp<ORXBaseUnknown>::Attach(static_cast<ORXBaseUnknown*>(pv)));
  }
  return list;
}

void ORXHostContainer::DeleteAll() {
  // Keeps the container alive until the members are cleared, even if Delete releases its last
  // other reference.
  ORXSp<ORXHostObject> spKeep(this);
  for (const ORXSp<ORXHostObject>& spMember : _members)
    spMember->Delete();
  Delete();
  _members.clear();
}

ORXHostProduct::ORXHostProduct(std::string name) : ORXImplements("ORXProduct", std::move(name)) {}

bool ORXHostProduct::Intersect(const ORXMathPoint& start, const ORXMathDirection& direction,
                               double& t) const {
  bool hit = false;
  double best = std::numeric_limits<double>::infinity();
  for (const ORXBox& box : _boxes) {
    // Slab test, axis by axis.
    double tmin = 0, tmax = std::numeric_limits<double>::infinity();
    const double o[3] = {start.x, start.y, start.z}, d[3] = {direction.x, direction.y, direction.z};
    const double lo[3] = {box.min.x, box.min.y, box.min.z},
                 hi[3] = {box.max.x, box.max.y, box.max.z};
    bool inside = true;
    for (int a = 0; a < 3 && inside; ++a) {
      // A ray parallel to the slab would divide by zero; it can only hit if it already lies
      // between the two planes.
      if (d[a] == 0) {
        inside = o[a] >= lo[a] && o[a] <= hi[a];
        continue;
      }
      double t1 = (lo[a] - o[a]) / d[a], t2 = (hi[a] - o[a]) / d[a];
      if (t1 > t2) std::swap(t1, t2);
      tmin = std::max(tmin, t1);
      tmax = std::min(tmax, t2);
      inside = tmin <= tmax;
    }
    if (inside && tmin < best) {
      best = tmin;
      hit = true;
    }
  }
  // On a miss the caller's t keeps its value.
  if (hit) t = best;
  return hit;
}
