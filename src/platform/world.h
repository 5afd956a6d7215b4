#pragma once
// The runtime behind the scene tree: lifecycle hooks, the frame step, routines,
// delayed calls, deferred destruction and the game's clocks. One per process;
// tests make a fresh one with World::Reset().

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/node.h"
#include "platform/routine.h"

namespace platform {

class Scene;

struct FrameClock {
  static constexpr double kStep = 1.0 / 60.0;  // the fixed frame; some rules count frames
  double time = 0;                             // scaled seconds
  double unscaledTime = 0;
  double realtime = 0;  // wall-clock seconds since start (headless: unscaled)
  double timeScale = 1;
  double deltaTime = 0;  // scaled length of the current frame
  std::uint64_t frame = 0;
};

// Systems outside the core (touch, physics, tweens, storage) join the frame here.
enum class FramePhase {
  kBeforeUpdate,  // input and touch dispatch
  kAfterUpdate,   // after updates, routines and delayed calls; before late updates
  kLate,          // after late updates: animation, particles, trigger overlaps
  kEndOfFrame,    // after destruction and end-of-frame routines: storage commit
};

class World {
 public:
  static World& Get();
  // Destroys every scene and starts over (tests, and a fresh run of the game).
  static void Reset();
  ~World();

  FrameClock& Clock() { return clock_; }

  // One fixed frame: pending starts, updates, routines, delayed calls, late
  // updates, destruction, end-of-frame routines, then scene loads.
  void Step();
  // Runs the fixed frames that fit into realSeconds of wall time, capped.
  int Advance(double realSeconds, int maxSteps = 5);
  // False between a scene load and the next frame: the new scene is built but
  // nothing in it has started, so its screens stand as built, not as shown.
  bool SceneStepped() const;

  void AddPhaseHook(FramePhase phase, std::function<void()> hook, int order = 0);

  // Lifecycle plumbing used by Node, Component and Scene.
  void OnComponentAdded(Component& c);
  void Activate(Node& n);    // node became active in hierarchy
  void Deactivate(Node& n);  // node became inactive in hierarchy
  void EnableComponent(Component& c);
  void DisableComponent(Component& c);
  void Destroy(Node& n, bool immediate);
  void Destroy(Component& c, bool immediate);
  // While building, creation hooks wait; the outermost EndBuild runs them for
  // the given subtree roots, then the start hooks.
  void BeginBuild() { ++building_; }
  void EndBuild(const std::vector<Node*>& roots);
  bool Building() const { return building_ > 0; }

  // Routines and delayed calls.
  RoutineId StartRoutine(Component& owner, Routine r);
  void StopRoutine(RoutineId id);
  void StopRoutinesOf(const Component& owner);
  void StopRoutinesUnder(const Node& n);  // every component of the subtree
  std::size_t RoutineCount() const;
  void Schedule(Component& owner, MethodKey key, std::function<void()> call, double delay, double rate);
  void CancelInvoke(const Component& owner, const MethodKey* key);
  bool IsInvoking(const Component& owner, const MethodKey& key) const;

  // Runs a hook, logging (with the node's path) whatever it throws.
  template <typename F>
  static void Guard(const Component* owner, const char* what, F&& call) {
    try {
      call();
    } catch (const std::exception& e) {
      ReportException(owner, what, e.what());
    } catch (...) {
      ReportException(owner, what, "unknown exception");
    }
  }
  static void ReportException(const Component* owner, const char* what, const char* message);

  // For the scene manager: the graveyard keeps destroyed memory to the end of the frame.
  void Bury(std::unique_ptr<Node> n);
  void Bury(std::unique_ptr<Component> c);
  void QueueEndOfFrame(RoutineTask& task);
  void SetSceneLoader(std::function<void()> loader) { sceneLoader_ = std::move(loader); }

 private:
  World();
  struct Invocation;
  struct Impl;
  std::unique_ptr<Impl> impl_;
  FrameClock clock_;
  int building_ = 0;
  std::function<void()> sceneLoader_;
};

// Static access to the clocks, for game code.
struct Time {
  static float deltaTime() { return static_cast<float>(World::Get().Clock().deltaTime); }
  static float unscaledDeltaTime() { return static_cast<float>(FrameClock::kStep); }
  static float fixedDeltaTime() { return static_cast<float>(FrameClock::kStep); }
  static double time() { return World::Get().Clock().time; }
  static double unscaledTime() { return World::Get().Clock().unscaledTime; }
  static double realtimeSinceStartup() { return World::Get().Clock().realtime; }
  static double timeScale() { return World::Get().Clock().timeScale; }
  static void SetTimeScale(double s) { World::Get().Clock().timeScale = s < 0 ? 0 : s; }
  static std::uint64_t frameCount() { return World::Get().Clock().frame; }
};

// Destroys at the end of the frame (child indices hold during a scan).
void Destroy(Node& n);
void Destroy(Component& c);
// Detaches and empties every reference now; the memory goes at the end of the frame.
void DestroyImmediate(Node& n);
void DestroyImmediate(Component& c);

}  // namespace platform
