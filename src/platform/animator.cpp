/*
 * Once per frame, in the late phase, the per-world system hands each enabled animator its step,
 * and Advance does the work: take a ready transition, move the clock with Progress, pose the node,
 * then test transitions once more. Progress calls game handlers for clip events and clip ends, and
 * these may play another state, swap the controller or switch the animator off. So Enter, through
 * which each state change goes, moves epoch_ on, and the code compares it after handler calls to
 * drop work that belongs to a replaced state. Parameters set by game code wait in parameters_
 * until a transition reads them.
 */
#include "platform/animator.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/animator_pose.h"
#include "platform/log.h"
#include "platform/node.h"
#include "platform/tween_per_world.h"
#include "platform/world.h"

namespace platform {

namespace {

struct AnimatorSystem {
  EnrolledList<Animator> animators;

  // A scaled step of zero still reaches Advance, so transitions are taken and poses applied even
  // when the scaled clock stands still.
  void Step() {
    float scaled = static_cast<float>(World::Get().Clock().deltaTime);
    float unscaled = static_cast<float>(FrameClock::kStep);
    animators.ForEach([&](Animator& a) {
      if (!a.IsActiveAndEnabled()) return;
      float dt = a.updateMode == AnimatorUpdateMode::kUnscaledTime ? unscaled : scaled;
      World::Guard(&a, "animator", [&] { a.Advance(dt); });
    });
  }
};

AnimatorSystem& Animators() { return PerWorld<AnimatorSystem>(FramePhase::kLate); }

// CurrentStateName returns a reference, so the empty answer needs a string that outlives the call.
const std::string& NoState() {
  static const std::string none;
  return none;
}

// A clip's events in time order (clips are small; built by hand they may not be sorted).
std::vector<const ClipEvent*> InTimeOrder(const AnimationClip& clip) {
  std::vector<const ClipEvent*> events;
  events.reserve(clip.events.size());
  for (const ClipEvent& e : clip.events) events.push_back(&e);
  // Equal times keep their written order (the pointers run in that order).
  std::sort(events.begin(), events.end(),
            [](auto* a, auto* b) { return a->time != b->time ? a->time < b->time : a < b; });
  return events;
}

constexpr long kMaxLoopsPerStep = 64;  // a tiny looping clip after a long stall fires its latest rounds only

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) { SetController(std::move(controller)); }

// The new animator has no controller yet, so SetController sees a change and rebinds; with a null
// source controller it returns early and state_ stays null.
Animator::Animator(const Animator& source)
    : Component(source),
      speed(source.speed),
      updateMode(source.updateMode),
      keepStateOnDisable(source.keepStateOnDisable) {
  SetController(source.controller_);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  if (controller == controller_) return;
  controller_ = std::move(controller);
  Rebind();
}

// Parameters added on the fly by Set are dropped too, while handlers_ is left alone, so registered
// clip events survive a rebind or a controller swap.
void Animator::Rebind() {
  parameters_.clear();
  if (controller_) {
    for (const AnimatorParameter& p : controller_->parameters) parameters_[p.name] = {p.type, p.defaultValue};
  }
  Enter(controller_ ? controller_->InitialState() : nullptr, 0);
}

// The epoch moves even when the same state is entered again, which a comparison of state names
// would miss. Entering past 0 leaves fromStart_ false, so events at or before that point are not
// called.
void Animator::Enter(const AnimatorState* state, float time) {
  state_ = state;
  time_ = time;
  fromStart_ = time == 0;
  ++epoch_;
}

// --------------------------------------------------------------- parameters

void Animator::Set(std::string_view name, ParameterType type, float value) {
  auto it = parameters_.find(name);
  if (it == parameters_.end()) {
    // An unknown name is stored after the warning, so it warns once and not again until Rebind
    // clears the map.
    if (controller_ && !controller_->Knows(name)) {
      LogWarning("animator on {}: no parameter '{}' in '{}'", HasNode() ? node().Path() : "(no node)", name,
                 controller_->name);
    }
    it = parameters_.emplace(std::string(name), Parameter{type, 0}).first;
  }
  // The type follows the latest setter, and TakeTransition clears a value only while its type is
  // trigger: a name last set with SetBool keeps its value.
  it->second = {type, value};
}

// A parameter that was never set reads as 0, so a kIfNot condition on it holds.
float Animator::Value(std::string_view name) const {
  auto it = parameters_.find(name);
  return it == parameters_.end() ? 0.f : it->second.value;
}

void Animator::SetTrigger(std::string_view name) { Set(name, ParameterType::kTrigger, 1); }
void Animator::ResetTrigger(std::string_view name) {
  auto it = parameters_.find(name);
  if (it != parameters_.end()) it->second.value = 0;
}
void Animator::SetBool(std::string_view name, bool value) { Set(name, ParameterType::kBool, value ? 1.f : 0.f); }
void Animator::SetInteger(std::string_view name, int value) {
  Set(name, ParameterType::kInt, static_cast<float>(value));
}
void Animator::SetFloat(std::string_view name, float value) { Set(name, ParameterType::kFloat, value); }
bool Animator::GetBool(std::string_view name) const { return Value(name) != 0; }
int Animator::GetInteger(std::string_view name) const { return static_cast<int>(std::lround(Value(name))); }
float Animator::GetFloat(std::string_view name) const { return Value(name); }

// -------------------------------------------------------------------- state

const std::string& Animator::CurrentStateName(int layer) const {
  return layer == 0 && state_ ? state_->name : NoState();
}

bool Animator::IsInState(std::string_view stateName) const { return state_ && state_->name == stateName; }

float Animator::CurrentClipLength() const { return state_ && state_->clip ? state_->clip->length : 0.f; }

float Animator::NormalizedTime() const {
  // time_ runs on across loops and past the end of a clip that does not loop, so an exit time of 2
  // waits for two whole plays.
  float length = CurrentClipLength();
  // A state with no clip counts a second as one play.
  return static_cast<float>(length > 0 ? time_ / length : time_);
}

float Animator::ClipLength(std::string_view clipName) const {
  return controller_ ? controller_->ClipLength(clipName) : 0.f;
}

bool Animator::HasState(std::string_view stateName) const { return controller_ && controller_->FindState(stateName); }

void Animator::Play(std::string_view stateName, float normalizedTime) {
  const AnimatorState* state = controller_ ? controller_->FindState(stateName) : nullptr;
  if (!state) {
    LogWarning("animator on {}: no state '{}'", HasNode() ? node().Path() : "(no node)", stateName);
    return;
  }
  // Play("X", 0.5) on a 0.8 s clip enters at 0.4 s; without a clip one play counts as a second.
  // The pose follows at the next Advance, after transitions have been tested.
  float length = state->clip ? state->clip->length : 1.f;
  Enter(state, normalizedTime * length);
}

// -------------------------------------------------------------- transitions

bool Animator::Holds(const Condition& c) const {
  float v = Value(c.parameter);
  switch (c.mode) {
    case ConditionMode::kIf:
      return v != 0;
    case ConditionMode::kIfNot:
      return v == 0;
    case ConditionMode::kGreater:
      return v > c.threshold;
    case ConditionMode::kLess:
      return v < c.threshold;
    case ConditionMode::kEquals:
      return v == c.threshold;
    case ConditionMode::kNotEqual:
      return v != c.threshold;
  }
  return false;
}

const AnimatorTransition* Animator::ReadyTransition() const {
  auto ready = [&](const AnimatorTransition& t) {
    // Neither a condition nor an exit time: it would fire every frame, so it never does.
    if (!t.exitTime && t.conditions.empty()) return false;
    if (t.exitTime && NormalizedTime() < *t.exitTime) return false;
    // A target that does not exist keeps the transition from being ready, so TakeTransition can
    // enter the result without a null check.
    if (!controller_->FindState(t.to)) return false;
    return std::all_of(t.conditions.begin(), t.conditions.end(), [&](const Condition& c) { return Holds(c); });
  };
  for (const AnimatorTransition& t : controller_->transitions) {
    // Without toSelf, a lasting condition such as a bool would restart the state on every frame.
    // Transitions that name their source below may lead back to it without the flag.
    if (t.from.empty() && (t.toSelf || t.to != state_->name) && ready(t)) return &t;
  }
  for (const AnimatorTransition& t : controller_->transitions) {
    if (!t.from.empty() && t.from == state_->name && ready(t)) return &t;
  }
  return nullptr;
}

bool Animator::TakeTransition() {
  const AnimatorTransition* t = ReadyTransition();
  if (!t) return false;
  // Only the triggers of the transition taken are used up. One that also waits for another
  // condition stays pending until both hold.
  for (const Condition& c : t->conditions) {
    auto it = parameters_.find(c.parameter);
    if (it != parameters_.end() && it->second.type == ParameterType::kTrigger) it->second.value = 0;
  }
  Enter(controller_->FindState(t->to), 0);
  return true;
}

// ------------------------------------------------------------------ advance

void Animator::Advance(float seconds) {
  if (!controller_ || !state_) return;
  // Handlers may swap the controller; this keeps its states and clips alive meanwhile.
  std::shared_ptr<const AnimatorController> hold = controller_;
  // Testing before the clock moves lets a trigger set earlier in the frame act now, with the new
  // state receiving this step.
  TakeTransition();
  if (!Progress(static_cast<double>(seconds) * speed * state_->speed)) return;
  // The clip's pose first, so that a state left at its exit time shows its last frame exactly.
  Pose();
  // The state entered here is posed at time 0; its events at 0 are still due and come with the
  // next Advance.
  if (TakeTransition()) Pose();
}

void Animator::Pose() {
  if (!state_ || !state_->clip || !HasNode()) return;
  const AnimationClip& clip = *state_->clip;
  // A loop of 1 s at 2.5 s is posed at 0.5 s; other clips keep the raw time, which ApplyPose
  // clamps to the length.
  double t = clip.loop && clip.length > 0 ? std::fmod(time_, clip.length) : time_;
  ApplyPose(node(), clip, static_cast<float>(t));
}

bool Animator::Interrupted(std::uint64_t epoch) const { return !Alive() || epoch != epoch_ || !IsActiveAndEnabled(); }

// Moves the clock and calls the events and end passed on the way; false when a
// handler replaced the state, or switched off or destroyed the animator.
bool Animator::Progress(double seconds) {
  // The range test is from < t, so -1 lets an event at 0 pass where a start of 0 would skip it.
  double from = fromStart_ ? -1.0 : time_;  // events at 0 are due right after entering
  fromStart_ = false;
  time_ += seconds;
  if (!state_->clip) return true;
  const AnimationClip& clip = *state_->clip;
  double length = clip.length;
  std::uint64_t epoch = epoch_;
  if (!clip.loop || length <= 0) {
    double to = std::min(time_, std::max(length, 0.0));
    if (!FireEvents(from, to)) return false;
    // The end is raised only on the step that crosses it: with a length of 0.8, going from 0.75 to
    // 0.85 raises it, and the next step, starting at 0.85, does not.
    if (from < length && time_ >= length) return EndReached() && !Interrupted(epoch);
    return true;
  }
  long last = static_cast<long>(std::floor(time_ / length));
  // The lower bound of 0 covers the -1 start. With a 0.5 s loop and time_ at 100, last is 200 and
  // first is at least 136.
  long first = std::max({0L, static_cast<long>(std::floor(from / length)), last - kMaxLoopsPerStep});
  for (long round = first; round <= last; ++round) {
    double start = round * length;
    // For a 1 s loop going from 0.9 to 2.3, round 0 covers (0.9, 1], round 1 the whole clip and
    // round 2 events up to 0.3. Each round's events come before its end.
    if (!FireEvents(from - start, time_ - start)) return false;
    double end = start + length;
    if (end > from && end <= time_ && (!EndReached() || Interrupted(epoch))) return false;
  }
  return true;
}

// Events of one round whose time t satisfies from < t <= to (times relative to the round).
bool Animator::FireEvents(double from, double to) {
  if (state_->clip->events.empty() || to <= from) return true;
  std::uint64_t epoch = epoch_;
  for (const ClipEvent* e : InTimeOrder(*state_->clip)) {
    if (e->time > from && e->time <= to) {
      Fire(e->name);
      // The remaining events belong to a state that was replaced or stopped, so they are dropped.
      if (Interrupted(epoch)) return false;
    }
  }
  return true;
}

void Animator::Fire(const std::string& eventName) {
  auto it = handlers_.find(eventName);
  if (it == handlers_.end() || it->second.Empty()) {
    LogWarning("animation event '{}' on {} has no handler", eventName, HasNode() ? node().Path() : "(no node)");
    return;
  }
  Event<>& handlers = it->second;  // unordered_map keeps element addresses while handlers are added
  World::Guard(this, "animation event", [&] { handlers.Raise(); });
}

bool Animator::EndReached() {
  // The copy keeps the name steady for all listeners while one of them replaces state_. The result
  // tells only whether the animator is alive, so callers check Interrupted as well.
  std::string name = state_->name;
  World::Guard(this, "clip end", [&] { clipEnded.Raise(name); });
  return Alive();
}

void Animator::OnClipEvent(const std::string& eventName, const Object& owner, std::function<void()> handler) {
  handlers_[eventName].Add(owner, std::move(handler));
}

void Animator::OnEnable() {
  // The first enable keeps parameters and a state chosen beforehand. Later ones rebind, which also
  // discards triggers set while the animator was off.
  if (wasDisabled_ && !keepStateOnDisable) Rebind();
  Animators().animators.Add(*this);
}

void Animator::OnDisable() {
  wasDisabled_ = true;
  Animators().animators.Remove(*this);
}

}  // namespace platform
