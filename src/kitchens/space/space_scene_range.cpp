// The induction range on the right of the galley: a row of four pans for
// each main, star steak at the back, the space crab in the middle, astro
// burritos in front.

#include <string>

#include "appliances/frying_pan_details.h"
#include "appliances/pan_plate_cooking.h"
#include "appliances/pan_timer.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/kitchen_scene_kit.h"
#include "kitchens/space/space_art_names.h"
#include "kitchens/space/space_kitchen_manager.h"
#include "kitchens/space/space_scene.h"

namespace kalvette {

using namespace scene_kit;
namespace art = space_art;

// Cool vapour curling off a cooked main while it waits.
void SpaceSteam(platform::ParticleSystem& fx, std::shared_ptr<platform::Sprite> wisp) {
  fx.sprite = std::move(wisp);
  fx.rateOverTime = 2.5f;
  fx.startLifetime = {1.0f, 1.4f};
  fx.startSpeed = {0.3f, 0.5f};
  fx.startSize = {0.3f, 0.45f};
  fx.spread = 14;
  fx.radius = 0.18f;
  fx.colorOverLifetime = {{0, platform::Color{0.85f, 0.95f, 1, 0}},
                          {0.25f, platform::Color{0.85f, 0.95f, 1, 0.85f}},
                          {1, platform::Color{0.85f, 0.95f, 1, 0}}};
}

// Violet sparks off the induction plate while a main cooks.
void SpaceSizzle(platform::ParticleSystem& fx) {
  fx.rateOverTime = 7;
  fx.startLifetime = {0.3f, 0.5f};
  fx.startSpeed = {0.1f, 0.3f};
  fx.startSize = {0.06f, 0.12f};
  fx.startColor = {platform::Color::Hex(0xc7a6ff), platform::Color::Hex(0x7ff3e6)};
  fx.spread = 180;
  fx.radius = 0.4f;
  fx.colorOverLifetime = {{0, platform::Color{1, 1, 1, 1}}, {1, platform::Color{1, 1, 1, 0}}};
}

namespace {

constexpr float kRangeX = 1068, kRangeY = 495;
constexpr float kColumns[4] = {930, 1022, 1114, 1206};
constexpr float kRows[3] = {420, 495, 570};
constexpr float kPanScale = 0.6f;
constexpr int kPanOrder = 2, kFoodOrder = 4;
constexpr std::string_view kPanStems[3] = {art::kStarSteakPan, art::kSpaceCrabPan, art::kAstroBurritoPan};

void Smoke(platform::ParticleSystem& fx) {
  fx.rateOverTime = 9;
  fx.startLifetime = {1.2f, 1.8f};
  fx.startSpeed = {0.45f, 0.8f};
  fx.startSize = {0.3f, 0.5f};
  fx.startColor = {platform::Color{0.32f, 0.3f, 0.4f, 0.8f}, platform::Color{0.5f, 0.48f, 0.58f, 0.7f}};
  fx.spread = 18;
  fx.radius = 0.25f;
  fx.colorOverLifetime = {{0, platform::Color{1, 1, 1, 0.9f}}, {1, platform::Color{1, 1, 1, 0}}};
}

void BuildPan(SpaceSceneParts& parts, platform::Node& range, int id) {
  const int row = id / 4, column = id % 4;
  platform::Node& pan = Child(range, "Induction Pan" + std::to_string(id),
                              At(kColumns[column], kRows[row], -1.2f + 0.02f * static_cast<float>(id)));
  pan.SetLocalScale(glm::vec3(kPanScale));
  // The item comes first: the kitchen and the pan find it at index 0.
  platform::Node& item = Child(pan, "Cooking Ingredient", {0, 0, -0.05f});
  Picture(item, nullptr, kFoodOrder);
  item.AddComponent<IngredientDetails>().ID = -1;
  Touchable(item, {2.3f, 1.7f});
  item.SetActive(false);

  auto& picture = Picture(pan, parts.Level(kPanStems[row], 0), kPanOrder);
  auto& box = Touchable(pan, {2.4f, 1.8f});
  auto& details = pan.AddComponent<FryingPanDetails>();
  details.ID = id;
  details.fryingPanRenderer = platform::Ref<platform::SpriteRenderer>(&picture);
  details.panCollider = platform::Ref<platform::BoxCollider>(&box);
  auto& sizzle = Effect(pan, "Sizzle", {0, 0, -0.1f}, kFoodOrder + 1);
  SpaceSizzle(sizzle);
  auto& steam = Effect(pan, "Steam", {0, 0.5f, -0.1f}, 20);
  SpaceSteam(steam, parts.Sprite(art::kSteam));
  auto& smoke = Effect(pan, "Smoke", {0, 0.4f, -0.1f}, 21);
  Smoke(smoke);
  details.fryingParticle = platform::Ref<platform::ParticleSystem>(&sizzle);
  details.friedParticle = platform::Ref<platform::ParticleSystem>(&steam);
  details.burntParticle = platform::Ref<platform::ParticleSystem>(&smoke);
  details.cooking = parts.manager.cooking.get();

  auto& timer = Child(pan, "Timer", {-1.05f, 0.7f, -0.2f}).AddComponent<PanTimer>();
  timer.Build(parts.Sprite(art::kPanTimerFace), parts.Sprite(art::kPanTimerHand), "Default", 22);
  timer.pan = platform::Ref<FryingPanDetails>(&details);
  details.SetEnabled(false);  // an empty pan takes no frame
  pan.SetActive(false);       // shown up to its row's capacity at level start
  parts.manager.fryingPan.emplace_back(&pan);
}

}  // namespace

void BuildSpaceRange(SpaceSceneParts& parts) {
  platform::Node& body = Child(parts.kitchen, "Induction Range", At(kRangeX, kRangeY, -0.8f));
  Picture(body, parts.Sprite(art::kRange), 1);
  platform::Node& pans = Child(parts.kitchen, "Pans");
  pans.SetActive(false);  // every pan wakes with its fields in place
  for (int id = 0; id < 12; ++id) BuildPan(parts, pans, id);
  pans.SetActive(true);
  parts.manager.fryingPanParentObj = platform::Ref<platform::Node>(&pans);
  for (int k = 0; k < 3; ++k) {
    for (int level = 0; level < 4; ++level)
      parts.manager.groupPanSprites[static_cast<std::size_t>(k)].push_back(parts.Level(kPanStems[k], level));
  }
  BuildSpaceCooker(parts, body);
}

}  // namespace kalvette
