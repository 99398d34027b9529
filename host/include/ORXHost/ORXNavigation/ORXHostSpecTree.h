// The host's model tree over a root object: one node object per model object (late type
// "<type>_node", standing for it through its navigation instance), the node texts and child
// objects from the object's ORXINavigateObject, and a refresh that asks each node's
// ORXINavigModify for UpdateElem. The tree deletes its nodes when it ends.
#pragma once

#include "ORXHost/ORXObjectModeler/ORXHostObject.h"
#include "ORXNavigation/ORXINavigElement.h"

#include <functional>
#include <vector>

class ORX_HOST_API ORXHostGraphNode
    : public ORXImplements<ORXHostGraphNode, ORXHostObject, ORXIGraphNode> {
public:
  static constexpr ORXClassInfo Info{"ORXHostGraphNode", 1, "ORXNull", "ORXSystem"};
  using MetaBase = ORXHostObject;

  // A node of that late type for the object.
  ORXHostGraphNode(std::string lateType, ORXBaseUnknown* pReference);

  ORXNavigInstance* GetNavigInstance() const { return _spInstance.get(); }
  const ORXUnicodeString& GetText() const { return _text; }
  void SetText(ORXUnicodeString text) { _text = std::move(text); }
  const std::vector<ORXSp<ORXHostGraphNode>>& GetChildren() const { return _children; }
  void AddChild(ORXHostGraphNode* pChild) { _children.emplace_back(pChild); }
  // The node and its descendants stop, from the leaves up.
  void DeleteAll();

  // ORXIGraphNode
  void SetActiveState(bool active) override { _active = active; }
  bool GetActiveState() override { return _active; }
  void SetIconName(const ORXUnicodeString& icon) override { _icon = icon; }
  const ORXUnicodeString& GetIconName() override { return _icon; }

protected:
  ~ORXHostGraphNode() override = default;

private:
  ORXSp<ORXNavigInstance> _spInstance;
  ORXUnicodeString _text;
  std::vector<ORXSp<ORXHostGraphNode>> _children;
  bool _active = false;
  ORXUnicodeString _icon;
};

class ORX_HOST_API ORXHostSpecTree {
public:
  explicit ORXHostSpecTree(ORXHostObject* pRoot);
  ~ORXHostSpecTree();
  ORXHostSpecTree(const ORXHostSpecTree&) = delete;
  ORXHostSpecTree& operator=(const ORXHostSpecTree&) = delete;

  // Makes the nodes again from the objects (the old nodes end).
  void Build();
  // UpdateElem on every node, root first; false when a request was aborted.
  bool Refresh();
  ORXHostGraphNode* GetRoot() const { return _spRoot.get(); }
  // The node standing for the object, or null.
  ORXHostGraphNode* FindNode(ORXBaseUnknown* pObject) const;
  // Calls visit on every node with its depth, root first.
  void Walk(const std::function<void(ORXHostGraphNode&, int depth)>& visit) const;

private:
  ORXSp<ORXHostGraphNode> MakeNode(ORXHostObject* pObject, int depth);
  ORXSp<ORXHostObject> _spRootObject;
  ORXSp<ORXHostGraphNode> _spRoot;
};
