#pragma once
// Plays an AnimatorController on its node: one state at a time, moved on by
// triggers, flags and numbers set by game code, or by exit times. Clips pose
// the node and its children and call named events at fixed moments; an end
// event is raised whenever a clip reaches its end. A disabled animator does
// not advance and leaves the pose where it was; enabled again, it starts over
// from the initial state unless keepStateOnDisable is set. Animators advance
// after the late updates, in scaled time or, for screens that must move while
// the game is paused, in unscaled time.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/animator_controller.h"
#include "platform/component.h"
#include "platform/event.h"

namespace platform {

enum class AnimatorUpdateMode { kNormal, kUnscaledTime };

class Animator : public Component {
 public:
  Animator() = default;
  explicit Animator(std::shared_ptr<const AnimatorController> controller);
  // A copy takes the settings and the controller and starts from its initial state;
  // event handlers are not copied (they belong to the source's components).
  Animator(const Animator& source);

  float speed = 1;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::kNormal;
  bool keepStateOnDisable = false;

  // Swapping sets (a character's normal and event animations) starts the new
  // one from its initial state with fresh parameters; the same one again changes nothing.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }

  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  void SetInteger(std::string_view name, int value);
  void SetFloat(std::string_view name, float value);
  bool GetBool(std::string_view name) const;  // also tells whether a trigger is pending
  int GetInteger(std::string_view name) const;
  float GetFloat(std::string_view name) const;

  // Only layer 0 exists; other layers read as no state.
  const std::string& CurrentStateName(int layer = 0) const;
  bool IsInState(std::string_view stateName) const;
  // Time in the current state in clip lengths (1.5: one and a half plays).
  float NormalizedTime() const;
  float CurrentClipLength() const;
  float ClipLength(std::string_view clipName) const;
  bool HasState(std::string_view stateName) const;

  // Jumps to a state at once (no transition), at a point of its clip.
  void Play(std::string_view stateName, float normalizedTime = 0);
  // Back to the initial state with every parameter at its default.
  void Rebind();
  // Advances by seconds of animation time (before speed); the frame calls this.
  void Advance(float seconds);

  // Named clip events call these; a handler ends with its owner.
  void OnClipEvent(const std::string& eventName, const Object& owner, std::function<void()> handler);
  // Raised with the state's name each time its clip reaches its end.
  Event<const std::string&> clipEnded;

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Parameter {
    ParameterType type = ParameterType::kTrigger;
    float value = 0;
  };

  void Enter(const AnimatorState* state, float time);
  void Set(std::string_view name, ParameterType type, float value);
  float Value(std::string_view name) const;
  bool Holds(const Condition& condition) const;
  const AnimatorTransition* ReadyTransition() const;
  bool TakeTransition();
  bool Progress(double seconds);
  void Pose();
  bool FireEvents(double from, double to);
  void Fire(const std::string& eventName);
  bool EndReached();
  bool Interrupted(std::uint64_t epoch) const;

  std::shared_ptr<const AnimatorController> controller_;
  const AnimatorState* state_ = nullptr;
  std::map<std::string, Parameter, std::less<>> parameters_;
  std::unordered_map<std::string, Event<>> handlers_;
  double time_ = 0;          // seconds in the current state
  bool fromStart_ = false;   // events at time 0 are still due
  std::uint64_t epoch_ = 0;  // moves on whenever the state is replaced
  bool wasDisabled_ = false;
};

}  // namespace platform
