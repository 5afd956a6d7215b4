#pragma once
// How every street shows a station, slot, plate or tray the player has not
// opened yet: the place itself dimmed, with one small padlock badge on its
// front. Nothing else marks a locked place (no ring, no cover, no light), so
// a player learns one sign for all streets.
//
// The badge node is the place's lock: the kitchens show and hide it as they
// always did, and while it is shown its place and everything on it stay dim.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/color.h"
#include "platform/component.h"
#include "platform/node.h"
#include "platform/object.h"
#include "platform/sprite.h"
#include "platform/sprite_renderer.h"

namespace kalvette {

// Dims every picture under its node's parent but its own while it is active,
// and gives each its own colour back when it goes. A kitchen may repaint a
// locked place (a plate faded past the capacity): the new colour is dimmed in
// turn, and one the kitchen sets just before it opens the place is kept.
class LockedLook : public platform::Component {
 public:
  // Multiplied into the place's pictures: darker and a little greyer.
  static constexpr platform::Color kDim{0.52f, 0.5f, 0.52f, 1};

  LockedLook() = default;
  // A copy starts with nothing dimmed: it dims its own place once shown.
  LockedLook(const LockedLook& source) : Component(source) {}

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  void DimNew();
  struct Dimmed {
    platform::Ref<platform::SpriteRenderer> picture;
    platform::Color own;    // the colour the kitchen gave it
    platform::Color shown;  // the dimmed colour this lock gave it
  };
  std::vector<Dimmed> dimmed_;
};

// The place's lock, a child named `name` at `local`, drawn at `order`. Its
// badge keeps one size on screen whatever the place's scale; `badgeSide` is
// that size in reference pixels.
platform::Node& LockedPlace(platform::Node& place, const std::string& name, glm::vec3 local, int order,
                            float badgeSide = 30);
// The same lock drawn on a node a builder already made under its place.
void DrawLock(platform::Node& lock, int order, float badgeSide = 30);

// For a place the kitchen hides while it is locked (a pan past the griddle's
// capacity, a plate past the bar's): its picture, dimmed under the badge,
// stands where it would be whenever the place itself is hidden.
class LockedStandIn : public platform::Component {
 public:
  platform::Ref<platform::Node> place;
  platform::Ref<platform::Node> look;  // the dimmed picture and its badge

  void Update() override;
};

// The stand-in for `place`, a child of `parent` (a node that is never
// hidden) drawn with `picture` at `order`, where the place stands.
platform::Node& LockedStandInFor(platform::Node& parent, platform::Node& place,
                                 std::shared_ptr<platform::Sprite> picture, int order, float badgeSide = 30);

}  // namespace kalvette
