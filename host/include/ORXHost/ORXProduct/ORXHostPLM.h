// The product structure as the rendering services see it: a product occurrence, the product
// object behind it, and the product's representations ("Rendering") holding containers by late
// type. Each link can be cut to stand for a product without it.
#pragma once

#include "ORXHost/ORXCameraModel/ORXHostCameraContainer.h"
#include "ORXProduct/ORXIPrdObject.h"

#include <map>
#include <string>

class ORX_HOST_API ORXHostTechnoRep : public ORXImplements<ORXHostTechnoRep, ORXHostObject> {
public:
  static constexpr ORXClassInfo Info{"ORXHostTechnoRep", 1, "ORXTechnoRep", "ORXSystem"};
  using MetaBase = ORXHostObject;

  explicit ORXHostTechnoRep(std::string name);
  // The container of that late type; null removes it.
  void SetContainer(const std::string& lateType, ORXHostContainer* pContainer);
  ORXHostContainer* GetContainer(const std::string& lateType) const;

protected:
  ~ORXHostTechnoRep() override = default;

private:
  std::map<std::string, ORXSp<ORXHostContainer>, std::less<>> _containers;
};

class ORX_HOST_API ORXHostProductObject
    : public ORXImplements<ORXHostProductObject, ORXHostObject, ORXIPrdObject> {
public:
  static constexpr ORXClassInfo Info{"ORXHostProductObject", 1, "ORXPrdObject", "ORXSystem"};
  using MetaBase = ORXHostObject;

  explicit ORXHostProductObject(std::string name);
  const ORXUnicodeString& GetProductName() override { return _productName; }
  // The active representation of that kind; null removes it.
  void SetActiveTechnoRep(const std::string& kind, ORXHostTechnoRep* pRep);
  ORXHostTechnoRep* GetActiveTechnoRep(const std::string& kind) const;

protected:
  ~ORXHostProductObject() override = default;

private:
  ORXUnicodeString _productName;
  std::map<std::string, ORXSp<ORXHostTechnoRep>, std::less<>> _reps;
};

class ORX_HOST_API ORXHostPrdOccurrence
    : public ORXImplements<ORXHostPrdOccurrence, ORXComponent, ORXIPrdOccurrence> {
public:
  static constexpr ORXClassInfo Info{"ORXHostPrdOccurrence", 1, "ORXNull", "ORXSystem"};
  using MetaBase = ORXComponent;

  explicit ORXHostPrdOccurrence(ORXHostProductObject* pProduct) : _spProduct(pProduct) {}
  HRESULT QueryProductObject(const ORXIID& iid, void** ppv) override;
  // Null leaves the occurrence without product object.
  void SetProductObject(ORXHostProductObject* pProduct) { _spProduct = ORXSp(pProduct); }
  ORXHostProductObject* GetProductObject() const { return _spProduct.get(); }

protected:
  ~ORXHostPrdOccurrence() override = default;

private:
  ORXSp<ORXHostProductObject> _spProduct;
};
