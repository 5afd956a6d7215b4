/*
 * Draws the padlock on a locked place and keeps the pictures around it dimmed while the lock is
 * enabled. DrawLock adds a LockedLook to the lock node, which dims whatever lies under that node's
 * parent and restores it when disabled. LockedStandInFor builds a separate dimmed picture for a
 * place that is itself hidden, and LockedStandIn shows it exactly when the place is off.
 */
#include "kitchen/locked_place.h"

#include <algorithm>

#include "kitchen/kitchen_scene_kit.h"
#include "shell/widgets/sprites.h"

namespace kalvette {
namespace {

// The padlock every street's locked places wear, from the interface's icons.
constexpr const char* kBadgeBundle = "ui";
constexpr const char* kBadgeSprite = "IconLock";

// A node counts as within itself, so the lock's own picture is left out of the dimming as well as
// those of its children.
bool Within(const platform::Node& node, const platform::Node& ancestor) {
  for (const platform::Node* p = &node; p; p = p->Parent())
    if (p == &ancestor) return true;
  return false;
}

}  // namespace

void LockedLook::OnEnable() { DimNew(); }

// Pictures a kitchen adds or shows on a locked place later (a light, a door)
// dim as soon as they appear.
void LockedLook::Update() { DimNew(); }

// Only a picture still in the dimmed colour is restored, since another colour was set by someone
// else after the last dimming. Clearing the list makes the next enable record the colours afresh.
void LockedLook::OnDisable() {
  for (const Dimmed& entry : dimmed_) {
    platform::SpriteRenderer* renderer = entry.picture.Get();
    if (renderer && renderer->color == entry.shown) renderer->color = entry.own;
  }
  dimmed_.clear();
}

void LockedLook::DimNew() {
  platform::Node* place = node().Parent();
  if (!place) return;
  for (platform::SpriteRenderer* renderer : place->GetComponentsInChildren<platform::SpriteRenderer>(true)) {
    if (Within(renderer->node(), node())) continue;
    auto known = std::find_if(dimmed_.begin(), dimmed_.end(),
                              [renderer](const Dimmed& entry) { return entry.picture.Get() == renderer; });
    // insert may move the list's storage, so known must take the iterator it returns. A picture
    // already in its dimmed colour is skipped; without that test each update would dim it again,
    // taking red from 1 to 0.52 to 0.27.
    if (known == dimmed_.end())
      known = dimmed_.insert(dimmed_.end(), {renderer, renderer->color, {}});
    else if (renderer->color == known->shown)
      continue;
    else
      known->own = renderer->color;  // repainted by the kitchen while locked
    known->shown = known->own * kDim;
    renderer->color = known->shown;
  }
}

platform::Node& LockedPlace(platform::Node& place, const std::string& name, glm::vec3 local, int order,
                            float badgeSide) {
  platform::Node& lock = scene_kit::Child(place, name, local);
  DrawLock(lock, order, badgeSide);
  return lock;
}

void DrawLock(platform::Node& lock, int order, float badgeSide) {
  const platform::Node& place = lock.Parent() ? *lock.Parent() : lock;
  std::shared_ptr<platform::SpriteSheet> icons = kit::BundleSheet(kBadgeBundle);
  std::shared_ptr<platform::Sprite> badge = icons ? icons->Find(kBadgeSprite) : nullptr;
  scene_kit::Picture(lock, badge, order);
  // One size on screen, whatever the place is scaled to.
  const glm::vec3 placeScale = place.LossyScale();
  // Only the width sets the factor, so the badge keeps its proportions. A badge 60 wide with
  // badgeSide 30 gives 0.5, and under a place scaled by 2 the local scale is 0.25. The floor of
  // 0.01 avoids dividing by zero.
  const float side = badge && badge->size.x > 0 ? badgeSide / badge->size.x : 1;
  lock.SetLocalScale({side / std::max(placeScale.x, 0.01f), side / std::max(placeScale.y, 0.01f), 1});
  lock.AddComponent<LockedLook>();
}

void LockedStandIn::Update() {
  platform::Node* watched = place.Get();
  platform::Node* shown = look.Get();
  if (watched && shown) shown->SetActive(!watched->ActiveSelf());
}

platform::Node& LockedStandInFor(platform::Node& parent, platform::Node& place,
                                 std::shared_ptr<platform::Sprite> picture, int order, float badgeSide) {
  platform::Node& standIn = scene_kit::Child(parent, place.name + " Locked");
  standIn.SetPosition(place.Position());
  const glm::vec3 parentScale = parent.LossyScale();
  const glm::vec3 placeScale = place.LossyScale();
  standIn.SetLocalScale(
      {placeScale.x / std::max(parentScale.x, 0.01f), placeScale.y / std::max(parentScale.y, 0.01f), 1});
  platform::Node& look = scene_kit::Child(standIn, "Look");
  scene_kit::Picture(look, std::move(picture), order);
  LockedPlace(look, "Lock", {0, 0, -0.05f}, order + 1, badgeSide);
  look.SetActive(!place.ActiveSelf());
  // The follower sits on standIn and not on look, because it switches look off and must keep
  // running to switch it on again.
  auto& follow = standIn.AddComponent<LockedStandIn>();
  follow.place = platform::Ref(&place);
  follow.look = platform::Ref(&look);
  return standIn;
}

}  // namespace kalvette
