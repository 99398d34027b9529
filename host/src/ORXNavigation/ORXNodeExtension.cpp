#include "ORXNavigation/ORXNodeExtension.h"
#include "ORXHost/ORXNavigation/ORXHostSpecTree.h"

ORXNavigInstance* ORXNodeExtension::GetNavigInstance() {
  ORXBaseUnknown* pNode = GetBoundObject();
  auto* pGraphNode = pNode ? dynamic_cast<ORXHostGraphNode*>(pNode->GetComponent()) : nullptr;
  return pGraphNode ? pGraphNode->GetNavigInstance() : nullptr;
}
