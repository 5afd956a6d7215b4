/*
 * ApplyPose samples each track of a clip at one moment and writes the values straight into the
 * target nodes. Targets are found by path on each call, and colour and sprite fields through a
 * list of bindings shared by the whole program. KeyAt picks the key, then Smooth blends towards
 * the next one or Stepped holds it. Keys must be in time order.
 */
#include "platform/animator_pose.h"

#include <algorithm>
#include <vector>

#include "platform/node.h"
#include "platform/sprite_renderer.h"

namespace platform {

namespace {

std::vector<AnimationBinding>& Bindings() {
  static std::vector<AnimationBinding> bindings{{
      [](Node& n) -> Color* {
        auto* r = n.GetComponent<SpriteRenderer>();
        return r ? &r->color : nullptr;
      },
      [](Node& n) -> std::shared_ptr<Sprite>* {
        auto* r = n.GetComponent<SpriteRenderer>();
        return r ? &r->sprite : nullptr;
      },
  }};
  return bindings;
}

// Bindings are tried in the order they were added, so on a node with several pictures the sprite
// renderer, first in the list, wins.
template <typename Field>
Field* Bound(Node& n, Field* (*AnimationBinding::*which)(Node&)) {
  for (const AnimationBinding& b : Bindings()) {
    if (b.*which) {
      if (Field* f = (b.*which)(n)) return f;
    }
  }
  return nullptr;
}

Color* ColorOf(Node& n) { return Bound<Color>(n, &AnimationBinding::color); }
std::shared_ptr<Sprite>* SpriteOf(Node& n) { return Bound<std::shared_ptr<Sprite>>(n, &AnimationBinding::sprite); }

float Blend(float a, float b, float t) { return a + (b - a) * t; }
glm::vec3 Blend(const glm::vec3& a, const glm::vec3& b, float t) { return a + (b - a) * t; }
Color Blend(const Color& a, const Color& b, float t) { return Lerp(a, b, t); }

// The index of the last key at or before time (0 when time is before them all).
template <typename T>
std::size_t KeyAt(const std::vector<Keyframe<T>>& keys, float time) {
  // With keys at 0 and 0.8, time 0.5 gives index 0 and time 0.8 gives 1. Of two keys at the same
  // time the later one counts, which makes a jump.
  auto after =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe<T>& k) { return t < k.time; });
  return after == keys.begin() ? 0 : static_cast<std::size_t>(after - keys.begin() - 1);
}

template <typename T>
T Smooth(const std::vector<Keyframe<T>>& keys, float time) {
  std::size_t i = KeyAt(keys, time);
  // Outside the keys the nearest value holds. Between -12 at 0 s and -4 at 0.8 s, time 0.2 is a
  // quarter of the way and gives -10.
  if (i + 1 >= keys.size() || time <= keys[i].time) return keys[i].value;
  const Keyframe<T>& a = keys[i];
  const Keyframe<T>& b = keys[i + 1];
  float span = b.time - a.time;
  return span > 0 ? Blend(a.value, b.value, (time - a.time) / span) : b.value;
}

template <typename T>
const T& Stepped(const std::vector<Keyframe<T>>& keys, float time) {
  return keys[KeyAt(keys, time)].value;
}

// Calls apply(node, track) for each track whose target exists and has keys.
template <typename T, typename F>
void ForTargets(Node& root, const std::vector<Track<T>>& tracks, F&& apply) {
  for (const Track<T>& track : tracks) {
    // Smooth and Stepped read a key without checking, so empty tracks must stop here.
    if (track.keys.empty()) continue;
    Node* target = track.path.empty() ? &root : root.Find(track.path);
    if (target) apply(*target, track);
  }
}

}  // namespace

void AddAnimationBinding(const AnimationBinding& binding) { Bindings().push_back(binding); }

void ApplyPose(Node& root, const AnimationClip& clip, float time) {
  time = std::clamp(time, 0.f, std::max(clip.length, 0.f));
  ForTargets(root, clip.localPosition, [&](Node& n, auto& t) { n.SetLocalPosition(Smooth(t.keys, time)); });
  ForTargets(root, clip.localScale, [&](Node& n, auto& t) { n.SetLocalScale(Smooth(t.keys, time)); });
  ForTargets(root, clip.rotationZ, [&](Node& n, auto& t) { n.SetLocalEulerZ(Smooth(t.keys, time)); });
  ForTargets(root, clip.color, [&](Node& n, auto& t) {
    if (Color* c = ColorOf(n)) *c = Smooth(t.keys, time);
  });
  // Runs after the colour tracks, so an alpha track overrides the alpha they wrote.
  ForTargets(root, clip.alpha, [&](Node& n, auto& t) {
    if (Color* c = ColorOf(n)) c->a = Smooth(t.keys, time);
  });
  ForTargets(root, clip.sprite, [&](Node& n, auto& t) {
    if (auto* s = SpriteOf(n)) *s = Stepped(t.keys, time);
  });
  // Last: switching a child off or on runs its hooks, which may look at the pose above.
  ForTargets(root, clip.active, [&](Node& n, auto& t) { n.SetActive(Stepped(t.keys, time)); });
}

}  // namespace platform
