// Commands of the application frame: a tree of commands (each father holds the creation reference
// of its children) that send each other notifications.
#pragma once

#include "ORXEvents/ORXNotification.h"
#include "ORXObjectModeler/ORXComponent.h"
#include "ORXServices/ORXString.h"

#include <functional>
#include <vector>

class ORXCommand;

// A listener's callback for a notification sent by another command, with the client data given
// when it was registered.
using ORXNotificationCallback =
    std::function<void(ORXCommand* pSender, ORXNotification* pNotification, void* pClientData)>;

class ORX_HOST_API ORXCommand : public ORXImplements<ORXCommand, ORXComponent> {
public:
  static constexpr ORXClassInfo Info{"ORXCommand", 1, "ORXNull", "ORXSystem"};
  using MetaBase = ORXComponent;

  // A command made with a father becomes its child: the father holds its creation reference.
  explicit ORXCommand(ORXCommand* pFather = nullptr, const char* name = nullptr, int mode = 0);
  const ORXString& GetName() const { return _name; }
  int GetMode() const { return _mode; }
  ORXCommand* GetFather() const { return _pFather; }
  const std::vector<ORXCommand*>& GetChildren() const { return _children; }
  // The child of that name, or null.
  ORXCommand* FindChild(std::string_view name) const;
  // Moves the command under another father; null detaches it, and the creation reference is then
  // the caller's to give up (RequestDelayedDestruction).
  void SetFather(ORXCommand* pFather);
  // Hands the creation reference to the host, which releases it after the current request (a
  // child still attached is detached first).
  void RequestDelayedDestruction();

  // This command listens to the notifications of pNotification's kind that pSender sends.
  void AddAnalyseNotificationCB(ORXCommand* pSender, ORXNotification* pNotification,
                                ORXNotificationCallback callback, void* pClientData);
  // Ends the registration made with the same sender, notification and client data.
  void RemoveAnalyseNotificationCB(ORXCommand* pSender, ORXNotification* pNotification,
                                   void* pClientData);
  // Calls the listeners registered for this command and that notification, in registration order.
  void SendNotification(ORXNotification* pNotification);
  // The object of that class that the command attaches to a notification it sent (a new
  // reference), or null.
  virtual ORXNotification* SendCommandSpecificObject(const char* className,
                                                     ORXNotification* pNotification);

protected:
  // Detaches from the father, releases the children still attached and ends the registrations in
  // which this command is the sender.
  ~ORXCommand() override;
  // A child left this command: it moved to another father or none, or it ended.
  virtual void ChildLeft(ORXCommand* pChild);

private:
  ORXCommand* _pFather = nullptr;
  std::vector<ORXCommand*> _children;
  ORXString _name;
  int _mode;
  bool _destructionRequested = false;
};
