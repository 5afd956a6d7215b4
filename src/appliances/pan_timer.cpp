/*
 * Draws the countdown of one pan by reading the pan's own counter and start time, so it keeps no
 * clock of its own and leaves the cooking unchanged. Build makes the pictures, and each LateUpdate
 * then shows or hides them and turns the hand to Progress.
 */
#include "appliances/pan_timer.h"

#include <algorithm>

#include "appliances/pan_cooking.h"
#include "platform/scene.h"
#include "platform/world.h"
#include "state/global_tables.h"

namespace kalvette {
namespace {
const platform::Color kCooking{0.62f, 0.9f, 0.45f, 1};
const platform::Color kWaiting{1, 0.78f, 0.3f, 1};
}  // namespace

// The face sits on this component's own node and the hand on a child, so hiding the face must
// switch off its renderer and not the node.
void PanTimer::Build(std::shared_ptr<platform::Sprite> faceSprite, std::shared_ptr<platform::Sprite> handSprite,
                     const std::string& layer, int order) {
  auto& picture = node().AddComponent<platform::SpriteRenderer>();
  picture.sprite = std::move(faceSprite);
  picture.sortingLayer = layer;
  picture.sortingOrder = order;
  face = platform::Ref<platform::SpriteRenderer>(&picture);
  platform::Node& needle = node().GetScene()->CreateNode("Hand");
  needle.SetParent(&node(), false);
  needle.SetLocalPosition({0, 0, -0.01f});
  auto& handPicture = needle.AddComponent<platform::SpriteRenderer>();
  handPicture.sprite = std::move(handSprite);
  handPicture.sortingLayer = layer;
  handPicture.sortingOrder = order + 1;
  hand = platform::Ref<platform::Node>(&needle);
}

float PanTimer::Progress() const {
  if (!pan || !pan->cooking) return 0;
  const FryingPanDetails& p = *pan;
  int total = p.init ? p.cooking->PreparationSeconds(p) : Global::dishBurnTime;
  if (total <= 0) return 1;
  // Whole steps so far, and the part of the running second.
  double partial = std::clamp(platform::Time::time() - p.startTime, 0.0, 1.0);
  // With a total of 4, a counter of 1 and half a second run, 1.5 / 4 gives 0.375, which LateUpdate
  // draws as -135 degrees.
  return std::clamp(static_cast<float>((p.counter + partial) / total), 0.f, 1.f);
}

void PanTimer::LateUpdate() {
  if (!pan || !face || !hand) return;
  const FryingPanDetails& p = *pan;
  bool counting = !p.isEmpty && p.updateNow && !p.isIngredientInHand && p.Enabled();
  face->SetEnabled(counting);
  hand->SetActive(counting);
  if (!counting) return;
  face->color = p.init ? kCooking : kWaiting;
  hand->SetLocalEulerZ(-360.f * Progress());
}

}  // namespace kalvette
