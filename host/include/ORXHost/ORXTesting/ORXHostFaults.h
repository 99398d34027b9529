// Fault injection by count, for sweeping the module's operations. While counting, every fault
// point of the host counts one call: interface queries (ORXComponent and ORXHostObject), the
// services (ORXHostServices::Enter), callback subscriptions and dispatches, model events
// (ORXHostObject::Dispatch), command notification registrations, the interactive-object set's
// AddObject, the rep factories, undo requests and transactions. The armed count throws
// ORXHostAbort, as the null-handle assertion does, once. Teardown calls (releases, removals,
// destructions, ends of groups) are no fault points: a platform does not abort there; nor is
// what the host calls inside one (the dispatch that ends an update group).
// While recording, the interfaces asked of host objects are listed, by object; one of them can be
// withheld for a run. While tracking, a callback subscription or a command notification
// registration that outlives its subscriber or listener is reported.
// All off, a fault point tests one flag. ORXHostFrame::Reset disarms counting and withholding.
#pragma once

#include "ORXObjectModeler/ORXTypes.h"

#include <string>
#include <vector>

class ORXBaseUnknown;
class ORXCallbackManager;
class ORXComponent;
class ORXHostObject;

class ORX_HOST_API ORXHostFaults {
public:
  static ORXHostFaults& Get();

  // Counts from 0; a throwAt above 0 throws at that call. Listing keeps the name of each call.
  void StartCounting(long throwAt = 0, bool listing = false);
  // Stops counting and gives the number of calls counted.
  long StopCounting();
  // The calls counted while listing, in order: "ORXCallbackManager::AddCallback".
  const std::vector<std::string>& GetPoints() const { return _points; }
  bool HasThrown() const { return _thrown; }
  // Counts from 0 and throws at the occurrence-th call of that fault point, named as GetPoints
  // names it ("ORX3DBagRep::CreateRep", "ORXHostObject::QueryInterface(ORXIMovable)").
  void ThrowAtPoint(std::string point, int occurrence = 1);
  // The fault point that threw, as "ORXComponent::QueryInterface(ORXI3DCamera)".
  const std::string& GetThrowPoint() const { return _throwPoint; }

  // An interface asked of a host object, named "<late type> <object name>".
  struct Query {
    std::string object;
    ORXIID iid;
    friend bool operator==(const Query&, const Query&) = default;
  };
  // Lists, once each in the order first asked, the interfaces asked of host objects.
  void StartRecording();
  std::vector<Query> StopRecording();
  // Host objects of that name stop answering that interface until disarmed.
  void Withhold(const Query& query);

  // Reports what outlives its subscriber or listener from now on (see GetLeftBehind).
  void StartTracking();
  void StopTracking();
  // One line per subscription or registration still there when its subscriber or listener ended.
  const std::vector<std::string>& GetLeftBehind() const { return _leftBehind; }
  void ClearLeftBehind() { _leftBehind.clear(); }

  // Counting and withholding off (ORXHostFrame::Reset).
  void Disarm();

  // The host's hooks. A fault point: counts, and throws when armed.
  static void Point(const char* where) {
    if (_active) Get().Hit(where, nullptr, nullptr);
  }
  // A query: named with its interface.
  static void QueryPoint(const char* where, const ORXIID& iid) {
    if (_active) Get().Hit(where, &iid, nullptr);
  }
  // A service: named with the service.
  static void ServicePoint(const std::string& service) {
    if (_active) Get().Hit(nullptr, nullptr, &service);
  }
  static bool IsActive() { return _active; }
  // A query of a host object: counts it; true when it is withheld.
  bool OnObjectQuery(const ORXHostObject& object, const ORXIID& iid);
  // While one lives, the fault points are not counted: a teardown call of the host calls them.
  class Quiet {
  public:
    Quiet() { ++Get()._quiet; }
    ~Quiet() { --Get()._quiet; }
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;
  };
  void OnSubscribed(ORXCallbackManager* pManager, int id, const char* event,
                    ORXBaseUnknown* pSubscriber);
  void OnUnsubscribed(ORXCallbackManager* pManager, int id);
  void OnManagerEnded(ORXCallbackManager* pManager);
  void OnComponentEnded(ORXComponent* pComponent);
  void OnLeftBehind(std::string what);

private:
  ORXHostFaults() = default;
  void Hit(const char* where, const ORXIID* pIid, const std::string* pService);
  static std::string Name(const char* where, const ORXIID* pIid, const std::string* pService);
  void Update();

  static bool _active;
  bool _counting = false;
  long _count = 0;
  long _throwAt = 0;
  int _quiet = 0;
  bool _listing = false;
  std::vector<std::string> _points;
  std::string _pointToThrow;
  int _occurrence = 0;
  bool _thrown = false;
  std::string _throwPoint;
  bool _recording = false;
  std::vector<Query> _queries;
  bool _withholding = false;
  Query _withheld;
  bool _tracking = false;
  struct Subscription {
    ORXCallbackManager* pManager;
    int id;
    std::string event;
    ORXComponent* pSubscriber;
    std::string subscriberClass;
  };
  std::vector<Subscription> _subscriptions;
  std::vector<std::string> _leftBehind;
};
