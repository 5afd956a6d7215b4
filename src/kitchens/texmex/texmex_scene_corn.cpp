// The corn pot: a tap on the basket of raw cobs boils a batch, and the cobs
// wait on their little boards beside the pot until they are served.

#include <string>

#include "appliances/potato_wedges_manager.h"
#include "kitchen/kitchen_scene_kit.h"
#include "kitchen/locked_place.h"
#include "kitchen/pan_plate_scene.h"
#include "kitchen/product_details.h"
#include "kitchen/products.h"
#include "kitchens/texmex/maxicon_kitchen_manager.h"
#include "kitchens/texmex/texmex_product_ids.h"
#include "kitchens/texmex/texmex_scene.h"
#include "shell/sound_state.h"

namespace kalvette {

using namespace scene_kit;

namespace {

// The elote cart at the right end of the stall, below the counter line: the
// basket of raw cobs and the pot side by side in the top left cell, the five
// boards in the other cells of two columns. Stacked, the pot stood on the
// basket and its rim rose over the cart's roof; small and beside it, both sit
// on the shelf under the roof. Every tap target is a finger wide (86 x 66 on
// the 1280 x 720 layout) and none reaches another.
constexpr float kPotX = 1168, kPotY = 432, kPotScale = 0.28f;
constexpr float kBasketX = 1136, kBasketY = 444, kBasketScale = 0.5f;
constexpr glm::vec2 kDishAt[5] = {{1234, 444}, {1146, 518}, {1234, 518}, {1146, 586}, {1234, 586}};
constexpr float kDishScale = 0.8f, kCornScale = 0.8f;
constexpr glm::vec2 kFinger = {86, 66};
// The painted cart the pot and boards stand in, so every cob sits on a shelf.
constexpr glm::vec2 kStandAt = {1190, 503};
constexpr int kLevels = 4, kStandOrder = 2, kBodyOrder = 3, kDishOrder = 4, kCornOrder = 5, kLockOrder = 12;

const BatchProduct& CornBatch() {
  static const BatchProduct batch{.id = TexMexProductIds::corn,
                                  .xp = &Products::cornXP,
                                  .applianceRow = MaxiconKitchenManager::cornPlates,
                                  .productRow = MaxiconKitchenManager::cornRow,
                                  .cookingSound = SoundState::SFX_GRILL_CORN,
                                  .openTop = true};
  return batch;
}

// A tap target of the finger's size on a node drawn at `scale`.
void FingerTarget(platform::Node& node, float scale) {
  Touchable(node, {Px(kFinger.x) / scale, Px(kFinger.y) / scale});
}

// A point of the layout as a local position under the scaled pot, at local depth z.
glm::vec3 Under(const platform::Node& pot, float x, float y, float z) {
  const glm::vec3 local = TexMexUnder(pot, x, y, 0) / kPotScale;
  return {local.x, local.y, z};
}

// The griddle's steam, thicker and wider over the pot.
void Boil(platform::ParticleSystem& fx, std::shared_ptr<platform::Sprite> wisp) {
  pan_plate_scene::PanSteam(fx, std::move(wisp));
  fx.rateOverTime = 4;
  fx.radius = 0.3f;
}

void BuildDishes(TexMexSceneParts& parts, platform::Node& body, PotatoWedgesManager& pot) {
  for (int i = 0; i < 5; ++i) {
    // A board's first child covers it while the pot's level leaves it unused.
    platform::Node& dish =
        Child(body, "Corn Board" + std::to_string(i), Under(body, kDishAt[i].x, kDishAt[i].y, -0.05f));
    dish.SetLocalScale(glm::vec3(kDishScale / kPotScale));
    Picture(dish, parts.Sprite("cornDish"), kDishOrder);
    LockedPlace(dish, "Cover", {0, 0, -0.05f}, kLockOrder, 22);
    platform::Node& corn = Child(dish, "Appetizer" + std::to_string(i), {0, Px(8), -0.02f});
    Picture(corn, parts.Level("corn_", 0), kCornOrder);
    corn.SetLocalScale(glm::vec3(kCornScale));
    FingerTarget(corn, kDishScale * kCornScale);
    corn.AddComponent<ProductDetails>().ID = -1;
    corn.SetActive(false);
    pot.potatoWedges.emplace_back(&corn);
    parts.manager.appetizerPlates.emplace_back(&dish);
    dish.SetActive(false);
  }
}

}  // namespace

void BuildTexMexCornPot(TexMexSceneParts& parts) {
  platform::Node& body = Child(parts.kitchen, "Corn Pot", At(kPotX, kPotY, -1.0f));
  body.SetLocalScale(glm::vec3(kPotScale));
  body.SetActive(false);  // the pot wakes with its fields in place
  auto& look = Picture(body, parts.Level("cornPot_", 0), kBodyOrder);
  platform::Node& stand = Child(body, "Corn Stand", Under(body, kStandAt.x, kStandAt.y, 0.05f));
  stand.SetLocalScale(glm::vec3(1 / kPotScale));
  Picture(stand, parts.Sprite("cornStand"), kStandOrder);
  auto& pot = body.AddComponent<PotatoWedgesManager>();
  pot.product = &CornBatch();
  pot.fryer = platform::Ref(&look);
  auto& boil = Effect(body, "Boil", {0, Px(70), -0.1f}, 20);
  Boil(boil, parts.Sprite("steam"));
  boil.node().SetActive(false);
  pot.fryerParticle = platform::Ref(&boil);

  for (int level = 0; level < kLevels; ++level) {
    pot.fryerSprite.push_back({parts.Level("cornPot_", level), "cornPot_" + std::to_string(level),
                               parts.Level("cornPotBoil_", level), "cornPotBoil_" + std::to_string(level)});
    const std::string corn = "corn_" + std::to_string(level);
    pot.appetizerUpgrade.push_back({std::vector(5, parts.Sprite(corn)), corn, {}});
    platform::Node& basket = Child(body, "Appetizer_Raw", Under(body, kBasketX, kBasketY, -0.1f));
    basket.SetLocalScale(glm::vec3(kBasketScale / kPotScale));
    pot.raw.emplace_back(&Picture(basket, parts.Level("cornRaw_", level), kBodyOrder + 1));
    FingerTarget(basket, kBasketScale);
    basket.SetActive(false);
    parts.manager.appetizerRaw.emplace_back(&basket);
  }
  BuildDishes(parts, body, pot);
  parts.manager.appetizerStand = platform::Ref(&body);
  body.SetActive(true);  // the kitchen hides it again until corn is unlocked
}

}  // namespace kalvette
