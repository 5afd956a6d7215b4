// The pans of a pan-and-plate kitchen: each slot holds its item at child 0
// (the controller and the pan find it there), its sizzle, steam and smoke,
// and its timer.

#include <string>

#include "appliances/frying_pan_details.h"
#include "appliances/pan_plate_cooking.h"
#include "appliances/pan_timer.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/kitchen_scene_kit.h"
#include "kitchen/pan_plate_kitchen.h"
#include "kitchen/pan_plate_scene.h"

namespace kalvette::pan_plate_scene {

using namespace scene_kit;

// Also used directly by BuildPan for every pan's frying effect, so a change here shows on all
// twelve.
void PanSizzle(platform::ParticleSystem& fx) {
  fx.rateOverTime = 7;
  fx.startLifetime = {0.3f, 0.5f};
  fx.startSpeed = {0.1f, 0.3f};
  fx.startSize = {0.06f, 0.12f};
  fx.startColor = {platform::Color{1, 0.92f, 0.7f, 0.9f}, platform::Color{1, 1, 1, 0.9f}};
  fx.spread = 180;
  fx.radius = 0.4f;
  fx.colorOverLifetime = {{0, platform::Color{1, 1, 1, 1}}, {1, platform::Color{1, 1, 1, 0}}};
}

void PanSteam(platform::ParticleSystem& fx, std::shared_ptr<platform::Sprite> wisp) {
  fx.sprite = std::move(wisp);
  fx.rateOverTime = 2.5f;
  fx.startLifetime = {1.0f, 1.4f};
  fx.startSpeed = {0.35f, 0.55f};
  fx.startSize = {0.3f, 0.45f};
  fx.spread = 12;
  fx.radius = 0.18f;
  // The wisp starts clear, is densest a quarter of the way through its life and ends clear again,
  // so it neither pops in nor cuts off. With a life of 1.0 to 1.4 seconds the peak falls at 0.25
  // to 0.35 seconds.
  fx.colorOverLifetime = {
      {0, platform::Color{1, 1, 1, 0}}, {0.25f, platform::Color{1, 1, 1, 0.85f}}, {1, platform::Color{1, 1, 1, 0}}};
}

namespace {

void Smoke(platform::ParticleSystem& fx) {
  fx.rateOverTime = 9;
  fx.startLifetime = {1.2f, 1.8f};
  fx.startSpeed = {0.45f, 0.8f};
  fx.startSize = {0.3f, 0.5f};
  fx.startColor = {platform::Color{0.42f, 0.4f, 0.39f, 0.8f}, platform::Color{0.62f, 0.6f, 0.58f, 0.7f}};
  fx.spread = 18;
  fx.radius = 0.25f;
  fx.colorOverLifetime = {{0, platform::Color{1, 1, 1, 0.9f}}, {1, platform::Color{1, 1, 1, 0}}};
}

void BuildPan(PanPlateKitchen& kitchen, platform::Node& parent, const Art& art, const Pans& layout, int id) {
  const RefPoint at = layout.at[static_cast<std::size_t>(id)];
  // Each slot sits 0.02 further along z than the one before, so no two pans share a depth. With
  // the default z of -1.2, pan 0 is at -1.2 and pan 11 at -0.98.
  platform::Node& pan =
      Child(parent, layout.name + std::to_string(id), At(at.x, at.y, layout.z + 0.02f * static_cast<float>(id)));
  pan.SetLocalScale(glm::vec3(layout.scale));
  // Made before the effects and the timer, which is what gives it index 0. A child added to the
  // pan ahead of it would be taken for the item.
  platform::Node& item = Child(pan, "Cooking Ingredient", {0, 0, -0.05f});
  Picture(item, nullptr, layout.foodOrder);
  // The slot starts with no ingredient: the ID is -1, the picture is null and the node is hidden.
  item.AddComponent<IngredientDetails>().ID = -1;
  Touchable(item, layout.itemBox);
  item.SetActive(false);

  auto& picture = Picture(pan, art.Level(layout.panStem, 0), layout.panOrder);
  auto& box = Touchable(pan, layout.box);
  auto& details = pan.AddComponent<FryingPanDetails>();
  details.ID = id;
  details.fryingPanRenderer = platform::Ref<platform::SpriteRenderer>(&picture);
  details.panCollider = platform::Ref<platform::BoxCollider>(&box);
  auto& sizzle = Effect(pan, "Sizzle", {0, 0, -0.1f}, layout.foodOrder + 1);
  PanSizzle(sizzle);
  auto& steam = Effect(pan, "Steam", {0, 0.5f, -0.1f}, 20);
  PanSteam(steam, art.Sprite(layout.steam));
  // The sorting orders stack upwards: food, sizzle just above it, steam at 20, smoke at 21 and the
  // timer at 22, so the smoke of a burnt main doesn't cover the clock.
  auto& smoke = Effect(pan, "Smoke", {0, 0.4f, -0.1f}, 21);
  Smoke(smoke);
  details.fryingParticle = platform::Ref<platform::ParticleSystem>(&sizzle);
  details.friedParticle = platform::Ref<platform::ParticleSystem>(&steam);
  details.burntParticle = platform::Ref<platform::ParticleSystem>(&smoke);
  // A borrowed pointer: the kitchen's shared pointer is what keeps the cooking alive. Replacing
  // kitchen.cooking after this point would leave the pans with the old one.
  details.cooking = kitchen.cooking.get();

  auto& timer = Child(pan, "Timer", {-1.05f, 0.7f, -0.2f}).AddComponent<PanTimer>();
  timer.Build(art.Sprite(layout.timerFace), art.Sprite(layout.timerHand), "Default", 22);
  timer.pan = platform::Ref<FryingPanDetails>(&details);
  details.SetEnabled(false);  // an empty pan takes no frame
  pan.SetActive(false);       // shown up to its row's capacity at level start
  kitchen.fryingPan.emplace_back(&pan);
}

}  // namespace

platform::Node& BuildPans(PanPlateKitchen& kitchen, platform::Node& parent, const Art& art, const Pans& layout) {
  platform::Node& pans = Child(parent, "Pans");
  pans.SetActive(false);  // every pan wakes with its fields in place
  // Ascending ids keep a pan's index in an initially empty fryingPan list equal to its ID, so the
  // order of this loop matters.
  for (int id = 0; id < kPans; ++id) BuildPan(kitchen, pans, art, layout, id);
  // Nothing shows yet, since BuildPan has switched each pan off by itself.
  pans.SetActive(true);
  kitchen.fryingPanParentObj = platform::Ref<platform::Node>(&pans);
  return pans;
}

}  // namespace kalvette::pan_plate_scene
