#pragma once
// Components: the behaviour attached to nodes. The engine calls the hooks in a
// fixed order: all creation hooks of a scene (each followed by its enable
// hook), then the start hooks; a component disabled at creation starts when it
// is first enabled, once, before its first frame step. Disabled components
// still take direct calls. An exception thrown by a hook ends only that call
// and is logged with the node's path.

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "platform/object.h"
#include "platform/routine.h"

namespace platform {

class Node;
class Collider;

// Identifies a delayed call by the member function it calls.
struct MethodKey {
  std::type_index type = typeid(void);
  std::array<unsigned char, 16> bytes{};
  friend bool operator==(const MethodKey&, const MethodKey&) = default;

  template <typename T>
  static MethodKey Of(void (T::*method)()) {
    static_assert(sizeof(method) <= 16);
    MethodKey k{typeid(T), {}};
    std::memcpy(k.bytes.data(), &method, sizeof(method));
    return k;
  }
};

class Component : public Object {
 public:
  Component() { ++made_; }
  Component(const Component& source);
  Component& operator=(const Component&) = delete;
  ~Component() override;

  Node& node() const;
  bool HasNode() const { return node_ != nullptr; }
  // Components made so far in this run, copies included: a search by type that
  // found nothing stays true until this moves.
  static std::uint64_t Made() { return made_; }
  const std::string& NodeName() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  // --- routines ---
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  // --- delayed calls, in scaled time; they stack and die with their owner ---
  template <typename T>
  void Invoke(void (T::*method)(), double delay) {
    Schedule(MethodKey::Of(method), [this, method] { (static_cast<T*>(this)->*method)(); }, delay, -1);
  }
  template <typename T>
  void InvokeRepeating(void (T::*method)(), double delay, double rate) {
    Schedule(MethodKey::Of(method), [this, method] { (static_cast<T*>(this)->*method)(); }, delay, rate);
  }
  template <typename T>
  void CancelInvoke(void (T::*method)()) {
    Cancel(MethodKey::Of(method));
  }
  template <typename T>
  bool IsInvoking(void (T::*method)()) const {
    return Pending(MethodKey::Of(method));
  }
  void CancelAllInvokes();

  // --- hooks, called by the engine ---
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() { wantsUpdate_ = false; }
  virtual void LateUpdate() { wantsLateUpdate_ = false; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool focused) {}
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationQuit() {}
  // Touch on this node's collider: down, every frame of the drag from the next one on, up.
  virtual void OnMouseDown() {}
  virtual void OnMouseDrag() {}
  virtual void OnMouseUp() {}
  // Another collider began or stopped overlapping this node's trigger collider.
  virtual void OnTriggerEnter(Collider& other) {}
  virtual void OnTriggerExit(Collider& other) {}

 protected:
  using Cloner = std::unique_ptr<Component> (*)(const Component&);

 private:
  static inline std::uint64_t made_ = 0;
  friend class Node;
  friend class World;
  friend class NodeAccess;
  friend class NodeCloner;

  void Schedule(MethodKey key, std::function<void()> call, double delay, double rate);
  void Cancel(const MethodKey& key);
  bool Pending(const MethodKey& key) const;

  Node* node_ = nullptr;
  Cloner cloner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool wantsUpdate_ = true;
  bool wantsLateUpdate_ = true;
  bool destroying_ = false;
  int updaterSlot_ = -1;
  int lateUpdaterSlot_ = -1;
};

}  // namespace platform
