// The cameras container (late type ORXCameraContainer) and the product of boxes.
#pragma once

#include "ORXCameraModel/ORXIContainer.h"
#include "ORXHost/ORXObjectModeler/ORXHostObject.h"
#include "ORXMath/ORXMath.h"

#include <vector>

class ORX_HOST_API ORXHostContainer
    : public ORXImplements<ORXHostContainer, ORXHostObject, ORXIContainer> {
public:
  static constexpr ORXClassInfo Info{"ORXHostContainer", 1, "ORXNull", "ORXSystem"};
  using MetaBase = ORXHostObject;

  ORXHostContainer(std::string lateType, std::string name);
  void AddMember(ORXHostObject* pMember);
  void RemoveMember(ORXHostObject* pMember);
  const std::vector<ORXSp<ORXHostObject>>& GetMembers() const { return _members; }
  std::vector<ORXSp<ORXBaseUnknown>> ListMembers(const char* interfaceName) override;
  // Deletes the members, then the container.
  void DeleteAll();

protected:
  ~ORXHostContainer() override = default;

private:
  std::vector<ORXSp<ORXHostObject>> _members;
};

struct ORXBox {
  ORXMathPoint min, max;
};

// A product: boxes that the viewer shows in wireframe and that picking hits.
class ORX_HOST_API ORXHostProduct : public ORXImplements<ORXHostProduct, ORXHostObject> {
public:
  static constexpr ORXClassInfo Info{"ORXHostProduct", 1, "ORXProduct", "ORXSystem"};
  using MetaBase = ORXHostObject;

  explicit ORXHostProduct(std::string name);
  void AddBox(const ORXBox& box) { _boxes.push_back(box); }
  const std::vector<ORXBox>& GetBoxes() const { return _boxes; }
  // Nearest hit of the ray with a box (parameter along the direction), if any.
  bool Intersect(const ORXMathPoint& start, const ORXMathDirection& direction, double& t) const;

protected:
  ~ORXHostProduct() override = default;

private:
  std::vector<ORXBox> _boxes;
};
