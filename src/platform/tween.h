#pragma once
// Tweens: a value carried from where it is to a goal over a time, with an
// ease, a delay, loops and a completion callback. A tween belongs to an
// object (a node, or a component such as a renderer) and dies with it, without
// calling back. Tweens advance once a frame after the updates, routines and
// delayed calls, in the order they were made; scaled ones stand still at time
// scale 0, unscaled ones go on.
//
//   MoveLocal(coin, {2, 1, 0}, 0.4f).SetEase(Ease::kOutBack).OnComplete([this] { Land(); });
//
// The ready-made tweens (move, scale, rotate, fade, count) are in
// tween_presets.h; this is the handle and the general form under them.

#include <functional>
#include <memory>

#include "platform/object.h"
#include "platform/tween_ease.h"

namespace platform {

enum class LoopType {
  kRestart,  // every round runs start to goal
  kYoyo,     // rounds alternate: start to goal, goal back to start
};
inline constexpr int kInfiniteLoops = -1;

namespace detail {
struct TweenState;
}

// How a tween reaches its value. `begin` runs once when the delay is over
// (a move reads where the node is then); `apply` takes the eased progress,
// 0 at the start and 1 at the goal (briefly beyond for overshooting eases).
struct TweenChannel {
  std::function<void()> begin;
  std::function<void(float)> apply;
};

// A handle on a tween. Once the tween has finished or was killed, or its owner
// is gone, the handle is inactive and ignores every call.
class Tween {
 public:
  Tween() = default;

  Tween& SetDelay(float seconds);
  Tween& SetEase(Ease ease);
  // count rounds in all (kInfiniteLoops: forever, never completing by itself).
  Tween& SetLoops(int count, LoopType type = LoopType::kRestart);
  Tween& SetUnscaled(bool unscaled = true);
  Tween& OnComplete(std::function<void()> callback);

  bool IsActive() const;
  // Ends the tween now. With complete, the value jumps to where the tween
  // would have ended and the completion callback runs.
  void Kill(bool complete = false);

 private:
  friend Tween StartTween(const Object&, float, TweenChannel);
  explicit Tween(const std::shared_ptr<detail::TweenState>& state) : state_(state) {}
  std::shared_ptr<detail::TweenState> Live() const;
  std::weak_ptr<detail::TweenState> state_;
};

// The general form: a tween of `duration` seconds owned by `owner`.
Tween StartTween(const Object& owner, float duration, TweenChannel channel);

// Kills every tween owned by target; for a node also those owned by its components.
void KillTweens(const Object& target, bool complete = false);
bool IsTweening(const Object& target);
// Tweens running in this world (tests, and leak checks).
int ActiveTweenCount();

}  // namespace platform
