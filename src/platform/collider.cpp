/*
 * Keeps a list of enabled colliders and answers ray hits and trigger overlaps from it. Both work
 * on the four world corners each collider supplies: a ray is met at the collider's z and tested
 * there as a 2D point, while triggers compare whole quads. UpdateTriggers remembers the
 * overlapping pairs between calls, and the difference from the last call decides who gets enter
 * and exit hooks.
 */
#include "platform/collider.h"

#include <algorithm>
#include <set>
#include <utility>

#include "platform/node.h"
#include "platform/sprite_renderer.h"
#include "platform/world.h"

namespace platform {
namespace {

std::vector<Collider*>& Colliders() {
  static std::vector<Collider*> all;
  return all;
}

// Is p inside the convex quad (counter-clockwise corners), in x and y?
bool InsideQuad(const glm::vec3 q[4], glm::vec2 p) {
  bool pos = false, neg = false;
  for (int i = 0; i < 4; ++i) {
    glm::vec2 a(q[i]), b(q[(i + 1) % 4]);
    float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    pos |= cross > 0;
    neg |= cross < 0;
  }
  // A point inside lies on the same side of all four edges. A point on an edge gives zero, which
  // sets neither flag, so borders count as inside.
  return !(pos && neg);
}

// Separating-axis test of two convex quads in x and y.
bool QuadsOverlap(const glm::vec3 a[4], const glm::vec3 b[4]) {
  const glm::vec3* quads[2] = {a, b};
  for (const glm::vec3* q : quads) {
    for (int i = 0; i < 4; ++i) {
      glm::vec2 edge = glm::vec2(q[(i + 1) % 4]) - glm::vec2(q[i]);
      glm::vec2 axis{-edge.y, edge.x};
      float amin = 1e30f, amax = -1e30f, bmin = 1e30f, bmax = -1e30f;
      for (int k = 0; k < 4; ++k) {
        float pa = glm::dot(axis, glm::vec2(a[k]));
        float pb = glm::dot(axis, glm::vec2(b[k]));
        amin = std::min(amin, pa);
        amax = std::max(amax, pa);
        bmin = std::min(bmin, pb);
        bmax = std::max(bmax, pb);
      }
      // One axis with a gap proves the quads apart. The comparison is strict, so quads that merely
      // touch still overlap.
      if (amax < bmin || bmax < amin) return false;
    }
  }
  return true;
}

// An enabled Rigidbody on the collider's own node or on any ancestor counts.
bool HasBody(const Collider& c) {
  for (const Node* n = &c.node(); n; n = n->Parent()) {
    if (auto* body = n->GetComponent<Rigidbody>(); body && body->Enabled()) return true;
  }
  return false;
}

using Pair = std::pair<std::uint64_t, std::uint64_t>;
std::uint64_t Key(const Collider& c) { return CloneContext::Key(c.handle()); }

std::set<Pair>& Overlaps() {
  static std::set<Pair> overlaps;
  return overlaps;
}

}  // namespace

void Collider::OnEnable() { Colliders().push_back(this); }
void Collider::OnDisable() { std::erase(Colliders(), this); }
const std::vector<Collider*>& Collider::All() { return Colliders(); }

bool Collider::ContainsXY(glm::vec2 world) const {
  glm::vec3 q[4];
  WorldCorners(q);
  return InsideQuad(q, world);
}

float Collider::WorldZ() const { return node().Position().z; }

void BoxCollider::WorldCorners(glm::vec3 out[4]) const {
  glm::vec2 h = size * 0.5f;
  glm::vec2 local[4] = {offset + glm::vec2(-h.x, -h.y), offset + glm::vec2(h.x, -h.y), offset + glm::vec2(h.x, h.y),
                        offset + glm::vec2(-h.x, h.y)};
  const glm::mat4& m = node().LocalToWorld();
  // w is 1 so that the node's translation applies to the corners as well as its rotation and
  // scale.
  for (int i = 0; i < 4; ++i) out[i] = glm::vec3(m * glm::vec4(local[i], 0, 1));
}

void BoxCollider::FitToSprite() {
  auto* r = node().GetComponent<SpriteRenderer>();
  if (!r || !r->sprite) return;
  const Sprite& s = *r->sprite;
  size = r->LocalSize();
  // Moves the box centre from the pivot to the middle of the sprite: a 2x4 sprite with pivot (0.5,
  // 0) gets offset (0, 2).
  offset = {(0.5f - s.pivot.x) * size.x, (0.5f - s.pivot.y) * size.y};
}

namespace physics {

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance) {
  std::vector<RaycastHit> hits;
  for (Collider* c : Colliders()) {
    if (!c->IsActiveAndEnabled()) continue;
    float z = c->WorldZ();
    if (ray.direction.z == 0) continue;
    // From z = -30 with direction z 1, a collider at z = 0 gives t = 30. This is a true distance
    // only for a unit-length direction.
    float t = (z - ray.origin.z) / ray.direction.z;
    if (t <= 0 || t > maxDistance) continue;  // at or behind the start: the ray starts inside it
    glm::vec3 p = ray.origin + ray.direction * t;
    if (!c->ContainsXY(glm::vec2(p))) continue;
    hits.push_back({c, p, t});
  }
  // Colliders at equal distance keep the order in which they were enabled.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) {
  auto hits = RaycastAll(ray, maxDistance);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

void UpdateTriggers() {
  std::vector<Collider*> live;
  for (Collider* c : Colliders()) {
    if (c->IsActiveAndEnabled()) live.push_back(c);
  }
  std::set<Pair> now;
  std::vector<std::pair<Collider*, Collider*>> entered;
  for (Collider* trigger : live) {
    if (!trigger->isTrigger) continue;
    glm::vec3 tq[4];
    trigger->WorldCorners(tq);
    for (Collider* other : live) {
      // Needs a body on the other collider, and skips colliders that share the trigger's node.
      if (other == trigger || !HasBody(*other) || &other->node() == &trigger->node()) continue;
      glm::vec3 oq[4];
      other->WorldCorners(oq);
      if (!QuadsOverlap(tq, oq)) continue;
      Pair p{Key(*trigger), Key(*other)};
      now.insert(p);
      if (!Overlaps().count(p)) entered.emplace_back(trigger, other);
    }
  }
  std::vector<Pair> left;
  for (const Pair& p : Overlaps()) {
    if (!now.count(p)) left.push_back(p);
  }
  // The new set is stored before any hook runs, and no hook runs while the lists above are being
  // walked, so hooks may enable or disable colliders.
  Overlaps().swap(now);
  auto notify = [](Collider* a, Collider* b, bool enter) {
    Ref<Collider> ra(a), rb(b);
    for (auto* comp : a->node().GetComponents<Component>()) {
      // Tested before each component, because the previous hook may have destroyed either
      // collider.
      if (!ra || !rb) return;
      World::Guard(comp, enter ? "OnTriggerEnter" : "OnTriggerExit",
                   [&] { enter ? comp->OnTriggerEnter(*rb) : comp->OnTriggerExit(*rb); });
    }
  };
  for (auto [trigger, other] : entered) {
    notify(trigger, other, true);
    if (Ref<Collider>(other) && Ref<Collider>(trigger)) notify(other, trigger, true);
  }
  for (const Pair& p : left) {
    // Remembered pairs hold handles rather than pointers, since a collider may be gone by now. The
    // low and high 32 bits of the key rebuild the handle, and if either lookup finds nothing, no
    // exit is sent.
    auto* trigger = static_cast<Collider*>(
        registry::Find({static_cast<std::uint32_t>(p.first), static_cast<std::uint32_t>(p.first >> 32)}));
    auto* other = static_cast<Collider*>(
        registry::Find({static_cast<std::uint32_t>(p.second), static_cast<std::uint32_t>(p.second >> 32)}));
    if (trigger && other) {
      notify(trigger, other, false);
      if (Ref<Collider>(other) && Ref<Collider>(trigger)) notify(other, trigger, false);
    }
  }
}

}  // namespace physics
}  // namespace platform
