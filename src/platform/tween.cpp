/*
 * Keeps one list of running tweens per world and steps it once a frame after the updates.
 * StartTween adds a state to the list and returns a Tween that holds it only weakly. Each step
 * adds the frame's time to a tween's clock, runs its begin callback once the delay has passed,
 * then feeds eased progress to its apply callback until the rounds are used up. Tweens that are
 * done or have lost their owner are swept out at the end of the step.
 */
#include "platform/tween.h"

#include <cmath>
#include <vector>

#include "platform/component.h"
#include "platform/node.h"
#include "platform/tween_per_world.h"
#include "platform/world.h"

namespace platform {

namespace detail {

struct TweenState {
  Handle owner;
  Handle ownerNode;  // the owner itself, or the node of an owning component
  TweenChannel channel;
  std::function<void()> onComplete;
  double duration = 0;
  double delay = 0;
  double clock = 0;  // seconds since the tween was made, delay included
  Ease ease = Ease::kLinear;
  int loops = 1;
  LoopType loopType = LoopType::kRestart;
  bool unscaled = false;
  bool begun = false;
  bool done = false;

  bool OwnerAlive() const { return registry::Find(owner) != nullptr; }
};

}  // namespace detail

namespace {

using detail::TweenState;

const Component* AsComponent(Handle h) { return dynamic_cast<const Component*>(registry::Find(h)); }

// Runs a callback of the tween, logging what it throws against the owner.
template <typename F>
void Guarded(const TweenState& s, const char* what, F&& f) {
  World::Guard(AsComponent(s.owner), what, std::forward<F>(f));
}

void Begin(TweenState& s) {
  if (s.begun) return;
  s.begun = true;
  if (s.channel.begin) Guarded(s, "tween start", s.channel.begin);
}

void Apply(TweenState& s, float progress) {
  float eased = ApplyEase(s.ease, progress);
  Guarded(s, "tween", [&] { s.channel.apply(eased); });
}

// Where the last round ends: a yoyo with an even number of rounds is back at the start.
float EndProgress(const TweenState& s) {
  // Two yoyo rounds end at 0 and three at 1; an endless yoyo, with loops at -1, is completed at
  // the goal.
  bool backAtStart = s.loopType == LoopType::kYoyo && s.loops > 0 && s.loops % 2 == 0;
  return backAtStart ? 0.f : 1.f;
}

// Begin comes first because a tween completed during its delay has not read its start value yet.
// done is set before the completion callback, so the callback sees an inactive handle and cannot
// finish the tween a second time.
void Finish(TweenState& s, bool callBack) {
  if (s.done) return;
  Begin(s);
  Apply(s, EndProgress(s));
  s.done = true;
  if (callBack && s.onComplete && s.OwnerAlive()) Guarded(s, "tween completion", s.onComplete);
}

void Advance(TweenState& s, double dt) {
  s.clock += dt;
  double t = s.clock - s.delay;
  if (t < 0) return;
  Begin(s);
  // The begin callback may have killed the tween or destroyed its owner.
  if (s.done || !s.OwnerAlive()) return;
  // Zero loops, or a zero duration with finite loops, finish here on the first step past the
  // delay.
  if (s.loops >= 0 && t >= s.duration * s.loops) {
    Finish(s, true);
    return;
  }
  double rounds = s.duration > 0 ? t / s.duration : 0;
  double round = std::floor(rounds);
  auto progress = static_cast<float>(rounds - round);
  // With a duration of 2 and t at 2.5, rounds is 1.25: round 1, progress 0.25, and a yoyo applies
  // 0.75.
  bool backwards = s.loopType == LoopType::kYoyo && std::fmod(round, 2.0) == 1.0;
  Apply(s, backwards ? 1 - progress : progress);
}

struct TweenSystem {
  std::vector<std::shared_ptr<TweenState>> tweens;

  void Step() {
    double scaled = World::Get().Clock().deltaTime;
    double unscaled = FrameClock::kStep;
    // Tweens made during this step (say, by a completion) start next frame.
    std::size_t count = tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
      // A copy of the pointer, since a callback that starts a tween can reallocate the list.
      std::shared_ptr<TweenState> s = tweens[i];
      if (s->done) continue;
      if (!s->OwnerAlive()) {
        s->done = true;
        continue;
      }
      Advance(*s, s->unscaled ? unscaled : scaled);
    }
    std::erase_if(tweens, [](const std::shared_ptr<TweenState>& s) { return s->done || !s->OwnerAlive(); });
  }
};

TweenSystem& Tweens() { return PerWorld<TweenSystem>(FramePhase::kAfterUpdate); }

bool BelongsTo(const TweenState& s, Handle target) { return s.owner == target || s.ownerNode == target; }

}  // namespace

std::shared_ptr<TweenState> Tween::Live() const {
  std::shared_ptr<TweenState> s = state_.lock();
  return s && !s->done && s->OwnerAlive() ? s : nullptr;
}

Tween& Tween::SetDelay(float seconds) {
  // The clock includes the delay, so a change mid-run shifts the position: at clock 1, raising the
  // delay from 0 to 0.4 moves t back from 1 to 0.6.
  if (auto s = Live()) s->delay = seconds;
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  if (auto s = Live()) s->ease = ease;
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  if (auto s = Live()) {
    s->loops = count < 0 ? kInfiniteLoops : count;
    s->loopType = type;
  }
  return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
  if (auto s = Live()) s->unscaled = unscaled;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (auto s = Live()) s->onComplete = std::move(callback);
  return *this;
}

bool Tween::IsActive() const { return Live() != nullptr; }

void Tween::Kill(bool complete) {
  auto s = Live();
  if (!s) return;
  if (complete) {
    Finish(*s, true);
  } else {
    s->done = true;
  }
}

Tween StartTween(const Object& owner, float duration, TweenChannel channel) {
  auto s = std::make_shared<TweenState>();
  s->owner = owner.handle();
  s->ownerNode = owner.handle();
  // Recording the component's node lets KillTweens and IsTweening on that node find this tween
  // too.
  if (const auto* c = dynamic_cast<const Component*>(&owner); c && c->HasNode()) s->ownerNode = c->node().handle();
  s->channel = std::move(channel);
  s->duration = duration > 0 ? duration : 0;
  Tweens().tweens.push_back(s);
  return Tween(s);
}

void KillTweens(const Object& target, bool complete) {
  // A copy: completion callbacks may start or kill tweens.
  std::vector<std::shared_ptr<TweenState>> all = Tweens().tweens;
  for (auto& s : all) {
    // done is tested afresh for each entry, as an earlier completion callback may have ended a
    // later tween.
    if (s->done || !BelongsTo(*s, target.handle())) continue;
    if (complete) {
      Finish(*s, true);
    } else {
      s->done = true;
    }
  }
}

bool IsTweening(const Object& target) {
  for (auto& s : Tweens().tweens) {
    if (!s->done && s->OwnerAlive() && BelongsTo(*s, target.handle())) return true;
  }
  return false;
}

int ActiveTweenCount() {
  int n = 0;
  for (auto& s : Tweens().tweens) n += !s->done && s->OwnerAlive() ? 1 : 0;
  return n;
}

}  // namespace platform
