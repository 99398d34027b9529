// Notifications travel with events and model events.
#pragma once

#include "ORXObjectModeler/ORXComponent.h"

class ORX_HOST_API ORXNotification : public ORXImplements<ORXNotification, ORXComponent> {
public:
  static constexpr ORXClassInfo Info{"ORXNotification", 1, "ORXNull", "ORXSystem"};
  using MetaBase = ORXComponent;

protected:
  ~ORXNotification() override;
};

// A notification class of its own name, so that a listener and a record can tell the kinds apart.
template <ORXName Name>
class ORXNamedNotification : public ORXImplements<ORXNamedNotification<Name>, ORXNotification> {
public:
  static constexpr ORXClassInfo Info{Name.text, 1, "ORXNull", "ORXSystem"};
  using MetaBase = ORXNotification;
  ORXNamedNotification() = default;

protected:
  ~ORXNamedNotification() override = default;
};

// A model object changed: the object, the interface through which it changed, and a flag.
class ORX_HOST_API ORXModify : public ORXImplements<ORXModify, ORXNotification> {
public:
  static constexpr ORXClassInfo Info{"ORXModify", 1, "ORXNull", "ORXSystem"};
  using MetaBase = ORXNotification;

  ORXModify(ORXBaseUnknown* pObject, const ORXIID& iid, int flag);
  ORXBaseUnknown* GetObject() const { return _spObject.get(); }
  ORXIID GetInterfaceID() const { return _iid; }
  int GetFlag() const { return _flag; }

protected:
  ~ORXModify() override;

private:
  ORXSp<ORXBaseUnknown> _spObject;
  ORXIID _iid;
  int _flag;
};

// The show attribute of an object is to change.
class ORX_HOST_API ORXModifyShowAttribut : public ORXImplements<ORXModifyShowAttribut, ORXModify> {
public:
  static constexpr ORXClassInfo Info{"ORXModifyShowAttribut", 1, "ORXNull", "ORXSystem"};
  using MetaBase = ORXModify;

  ORXModifyShowAttribut(ORXBaseUnknown* pObject, int show, int flag, int option);
  int GetShowAttribut() const { return _show; }
  int GetOption() const { return _option; }

protected:
  ~ORXModifyShowAttribut() override;

private:
  int _show;
  int _option;
};
