#include "ORXHost/ORXNavigation/ORXHostSpecTree.h"
#include "ORXHost/ORXFrame/ORXHostFrame.h"
#include "ORXNavigation/ORXINavigateObject.h"

#include <memory>

ORXHostGraphNode::ORXHostGraphNode(std::string lateType, ORXBaseUnknown* pReference)
    : ORXImplements(std::move(lateType), "node"),
      _spInstance(ORXMake<ORXNavigInstance>(pReference)) {}

// Works from the leaves up: the children are deleted and dropped before the node deletes itself.
void ORXHostGraphNode::DeleteAll() {
  for (ORXSp<ORXHostGraphNode>& spChild : _children)
    spChild->DeleteAll();
  _children.clear();
  Delete();
}

ORXHostSpecTree::ORXHostSpecTree(ORXHostObject* pRoot) : _spRootObject(pRoot) { Build(); }

ORXHostSpecTree::~ORXHostSpecTree() {
  if (_spRoot) _spRoot->DeleteAll();
}

void ORXHostSpecTree::Build() {
  if (_spRoot) _spRoot->DeleteAll();
  _spRoot = _spRootObject ? MakeNode(_spRootObject.get(), 0) : ORXSp<ORXHostGraphNode>();
}

// The depth is 0 at the root. A node at depth 64 is still made but gets no children, which ends
// the recursion. Children that are null or not host objects are left out.
ORXSp<ORXHostGraphNode> ORXHostSpecTree::MakeNode(ORXHostObject* pObject, int depth) {
  ORXSp<ORXHostGraphNode> spNode = ORXMake<ORXHostGraphNode>(pObject->GetLateType() + "_node",
                                                             static_cast<ORXComponent*>(pObject));
  spNode->SetObjectName(pObject->GetObjectName() + "_node");
  // The object's name serves as the text unless the object supplies texts, of which the first is
  // used.
  spNode->SetText(pObject->GetObjectName());
  // Both lists are taken over and deleted here; either stays null when the object has no
  // navigation interface, which makes the node a leaf.
  std::unique_ptr<ORXListValORXUnicodeString> pTexts;
  std::unique_ptr<ORXListValORXBaseUnknown_var> pChildren;
  ORXSp<ORXINavigateObject> spNavigate =
      ORXQuery<ORXINavigateObject>(static_cast<ORXComponent*>(pObject));
  if (spNavigate)
    ORXHostFrame::Get().Call([&] {
      pTexts.reset(spNavigate->GetNodeTexts());
      pChildren.reset(spNavigate->GetChildObjects());
    });
  if (pTexts && !pTexts->empty()) spNode->SetText(pTexts->front());
  // A tree deeper than this is a cycle in the model.
  if (pChildren && depth < 64)
    for (ORXBaseUnknown_var& spChild : *pChildren)
      if (auto* pChild = spChild ? dynamic_cast<ORXHostObject*>(spChild->GetComponent()) : nullptr)
        spNode->AddChild(MakeNode(pChild, depth + 1).get());
  return spNode;
}

bool ORXHostSpecTree::Refresh() {
  bool completed = true;
  Walk([&](ORXHostGraphNode& node, int) {
    ORXSp<ORXINavigModify> spModify = ORXQuery<ORXINavigModify>(static_cast<ORXComponent*>(&node));
    // The update stands before the &&, so one that fails does not keep the other nodes from
    // theirs.
    if (spModify)
      completed = ORXHostFrame::Get().Call([&] { spModify->UpdateElem(); }) && completed;
  });
  return completed;
}

ORXHostGraphNode* ORXHostSpecTree::FindNode(ORXBaseUnknown* pObject) const {
  ORXHostGraphNode* pFound = nullptr;
  Walk([&](ORXHostGraphNode& node, int) {
    // Walk cannot be stopped early, so the test on pFound keeps the first match. COM identity is
    // compared because one object can have several interface pointers.
    if (!pFound && ORXOmxAreCOMEqual(node.GetNavigInstance()->GetReference(), pObject))
      pFound = &node;
  });
  return pFound;
}

void ORXHostSpecTree::Walk(const std::function<void(ORXHostGraphNode&, int)>& visit) const {
  // Held in a std::function because a lambda cannot call itself by name.
  std::function<void(ORXHostGraphNode&, int)> walk = [&](ORXHostGraphNode& node, int depth) {
    visit(node, depth);
    for (const ORXSp<ORXHostGraphNode>& spChild : node.GetChildren())
      walk(*spChild, depth + 1);
  };
  if (_spRoot) walk(*_spRoot, 0);
}
