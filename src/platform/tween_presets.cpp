/*
 * Builds the common tweens on StartTween. Node and sprite tweens pair a begin callback that reads
 * the start value with an apply callback that blends from it to the goal, and both reach their
 * target through a Ref, doing nothing when it is gone. TweenFloat, TweenColor and CountTo are
 * given their start value, so they have no begin callback and only call the setter.
 */
#include "platform/tween_presets.h"

#include <cmath>
#include <memory>

#include "platform/node.h"
#include "platform/sprite_renderer.h"

namespace platform {

namespace {

// Exact at both ends, so a finished tween sits on its goal to the last bit.
template <typename V>
V Mix(const V& a, const V& b, float t) {
  // In floating point, a + (b - a) * 1 can miss b by a rounding error.
  if (t == 1) return b;
  if (t == 0) return a;
  return a + (b - a) * t;
}

Color Mix(const Color& a, const Color& b, float t) { return t == 1 ? b : Lerp(a, b, t); }

// A node property read when the tween starts and blended toward `to`.
template <typename V, typename Get, typename Set>
Tween NodeTween(Node& node, V to, float duration, Get get, Set set) {
  // Held by shared pointer because the two lambdas are separate closures: begin writes the value
  // that apply later reads.
  auto from = std::make_shared<V>();
  Ref<Node> ref(node);
  TweenChannel channel{[ref, from, get] {
                         if (Node* n = ref.Get()) *from = get(*n);
                       },
                       [ref, from, to, set](float t) {
                         if (Node* n = ref.Get()) set(*n, Mix(*from, to, t));
                       }};
  return StartTween(node, duration, std::move(channel));
}

}  // namespace

Tween MoveLocal(Node& node, const glm::vec3& to, float duration) {
  return NodeTween(
      node, to, duration, [](Node& n) { return n.LocalPosition(); },
      [](Node& n, const glm::vec3& v) { n.SetLocalPosition(v); });
}

Tween Move(Node& node, const glm::vec3& worldTo, float duration) {
  return NodeTween(
      node, worldTo, duration, [](Node& n) { return n.Position(); },
      [](Node& n, const glm::vec3& v) { n.SetPosition(v); });
}

Tween ScaleTo(Node& node, const glm::vec3& to, float duration) {
  return NodeTween(
      node, to, duration, [](Node& n) { return n.LocalScale(); },
      [](Node& n, const glm::vec3& v) { n.SetLocalScale(v); });
}

// Blends plain degrees without wrapping: from a reading of 10 to a goal of 350 it turns through
// 340, not back through 20.
Tween RotateZ(Node& node, float degrees, float duration) {
  return NodeTween(
      node, degrees, duration, [](Node& n) { return n.LocalEulerZ(); }, [](Node& n, float z) { n.SetLocalEulerZ(z); });
}

Tween Fade(SpriteRenderer& renderer, float alpha, float duration) {
  auto from = std::make_shared<float>();
  Ref<SpriteRenderer> ref(renderer);
  TweenChannel channel{[ref, from] {
                         if (SpriteRenderer* r = ref.Get()) *from = r->color.a;
                       },
                       [ref, from, alpha](float t) {
                         if (SpriteRenderer* r = ref.Get()) r->color.a = Mix(*from, alpha, t);
                       }};
  // Owned by the renderer, not its node, so the fade ends with the renderer, while KillTweens on
  // the node still finds it.
  return StartTween(renderer, duration, std::move(channel));
}

Tween TweenFloat(const Object& owner, float from, float to, float duration, std::function<void(float)> set) {
  return StartTween(owner, duration, {{}, [from, to, set = std::move(set)](float t) { set(Mix(from, to, t)); }});
}

Tween TweenColor(const Object& owner, const Color& from, const Color& to, float duration,
                 std::function<void(const Color&)> set) {
  return StartTween(owner, duration, {{}, [from, to, set = std::move(set)](float t) { set(Mix(from, to, t)); }});
}

Tween CountTo(const Object& owner, int from, int to, float duration, std::function<void(int)> set) {
  // The difference is taken in double, as it could overflow an int and a float would lose digits
  // of large counts. From 0 to 10 at t 0.26 gives 2.6, rounded to 3.
  auto apply = [from, to, set = std::move(set)](float t) {
    set(static_cast<int>(std::lround(from + (static_cast<double>(to) - from) * t)));
  };
  return StartTween(owner, duration, {{}, std::move(apply)});
}

}  // namespace platform
