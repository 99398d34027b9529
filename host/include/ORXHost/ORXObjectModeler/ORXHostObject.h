// A model object of a late type: answers its own interfaces, then the extensions registered for
// its late type. Data extensions are kept by the object until it is deleted.
#pragma once

#include "ORXEvents/ORXIModelEvents.h"
#include "ORXObjectModeler/ORXComponent.h"
#include "ORXVisualization/ORXVisPropertiesValues.h"

#include <array>
#include <map>
#include <set>
#include <string>

class ORX_HOST_API ORXHostObject
    : public ORXImplements<ORXHostObject, ORXComponent, ORXIModelEvents, ORXISpecEvents> {
public:
  static constexpr ORXClassInfo Info{"ORXHostObject", 1, "ORXNull", "ORXSystem"};
  using MetaBase = ORXComponent;
  static constexpr const char* DELETE_EVENT = "ORXDeleteEvent";

  ORXHostObject(std::string lateType, std::string name);

  HRESULT QueryInterface(const ORXIID& iid, void** ppv) override;

  const std::string& GetLateType() const { return _lateType; }
  const std::string& GetObjectName() const { return _name; }
  void SetObjectName(std::string name) { _name = std::move(name); }

  // Fault injection: the object stops (or starts again) answering the interface.
  void Withhold(const ORXIID& iid) { _withheld.insert(iid.value); }
  void Answer(const ORXIID& iid) { _withheld.erase(iid.value); }

  // Deletion: sends the delete event, moves the kept extensions to state 2 and lets them go.
  void Delete();
  bool IsDeleted() const { return _deleted; }

  // The kept data extension of that implementation class, or null.
  ORXBaseUnknown* FindKeptExtension(const ORXMetaClass* pImplMeta) const;
  void KeepExtension(const ORXMetaClass* pImplMeta, ORXBaseUnknown* pExtension);
  // A kept extension answering iid (no reference added), or null.
  ORXBaseUnknown* FindKeptInterface(const ORXIID& iid) const;
  // Remembers what a kept extension answered, so that the same query again (a container lists
  // its members' visualizations at every build) does not search the dictionary's rows.
  void RememberKeptAnswer(const ORXIID& iid, void* pInterface);

  // ORXIModelEvents: records the notification and passes it to the object's visualization.
  void Dispatch(ORXNotification* pNotification) override;
  // ORXISpecEvents
  ORXCallbackManager* GetCallbackManager() override { return _spManager.get(); }
  // Null: object events that give no manager, so that nobody can follow them.
  void SetCallbackManager(ORXCallbackManager* pManager) {
    _spManager = ORXSp<ORXCallbackManager>(pManager);
  }
  const char* GetDeleteEventName() override { return DELETE_EVENT; }

  // Show attribute kept by the host's hide/show machinery (ORXShowAttr or ORXNoShowAttr).
  int GetShow() const { return _show; }
  void SetShow(int show) { _show = show; }
  // Graphic property values of a type, as the host's generic graphic properties keep them.
  ORXVisPropertiesValues& PropertyValues(int propertyType) { return _properties[propertyType]; }

protected:
  ~ORXHostObject() override;

private:
  // The latest first; valid while the dictionary keeps the rows they were found through, and
  // emptied with the kept extensions.
  struct KeptAnswer {
    std::uint64_t iid = 0;
    void* pInterface = nullptr;
  };
  std::uint64_t _keptAnswersGeneration = 0;
  std::array<KeptAnswer, 2> _keptAnswers{};
  std::set<std::uint64_t> _withheld;
  bool _deleted = false;
  int _show = ORXShowAttr;
  ORXSp<ORXCallbackManager> _spManager;
  std::string _lateType;
  std::string _name;
  std::map<const ORXMetaClass*, ORXSp<ORXBaseUnknown>> _kept;
  std::map<int, ORXVisPropertiesValues> _properties;
};
