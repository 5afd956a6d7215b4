// The waffle iron at the right of the ovens: a tap on the batter jug bakes a
// batch, and the waffles wait on their plates below until they are served.

#include <string>

#include "appliances/potato_wedges_manager.h"
#include "kitchen/locked_place.h"
#include "kitchen/product_details.h"
#include "kitchen/products.h"
#include "kitchens/bakery/bakery_kitchen_manager.h"
#include "kitchens/bakery/bakery_plate_rules.h"
#include "kitchens/bakery/bakery_scene_build.h"
#include "kitchens/bakery/bakery_sounds.h"
#include "level/play_mode.h"
#include "shell/sound_state.h"
#include "state/stored_unlocks.h"

namespace kalvette::bakery_scene {
namespace {

constexpr float kIronX = 1144, kIronY = 468;
constexpr float kJugDx = 92;                       // the jug and its whisk stay inside the 1280 screen
constexpr float kBoardDx = 30, kBoardDy = 12;      // under the iron and the jug together
constexpr float kPlateXs[4] = {-79, -21, 37, 95};  // clear of the last oven, inside the 1280 screen
constexpr float kPlateDy = 104;                    // below the ovens' feet, above the bin's lid
constexpr int kLevels = 4;

const BatchProduct& WaffleBatch() {
  static const BatchProduct batch{.id = kWaffle,
                                  .xp = &Products::waffleXP,
                                  .unlocked = &Global::isBakeryWaffleUnlocked,
                                  .lent =
                                      [] {
                                        const auto* kitchen = BakeryKitchenManager::instance();
                                        return kitchen && PlayMode::Current().Is(PlayModeKind::kCelebrityChef) &&
                                               kitchen->WaffleAvailable();
                                      },
                                  .cookingSound = SoundState::SFX_WAFFLE_MAKER,
                                  .closeSound = BakerySound::SFX_WAFFLE_CLOSE,
                                  .openSound = std::nullopt};
  return batch;
}

}  // namespace

void BuildWaffleIron(Parts& parts) {
  platform::Node& body = Child(parts.kitchen, "Waffle Iron", At(kIronX, kIronY));
  auto& look = Picture(body, parts.Sprite("waffleIron"), kFurniture + 1);
  // The iron and its batter bowl share one board, so the pair reads as a
  // station of the kitchen even on a level that orders no waffles.
  Picture(Child(body, "Waffle Board", {Px(kBoardDx), -Px(kBoardDy), 0.05f}), parts.Sprite("waffleBoard"), kFurniture);
  auto& iron = body.AddComponent<PotatoWedgesManager>();
  iron.product = &WaffleBatch();
  iron.fryer = platform::Ref(&look);
  platform::Node& lid = Child(body, "Lid", {0, 0, -0.2f});
  Picture(lid, parts.Sprite("waffleIronShut"), kCake + 3);
  lid.SetActive(false);
  iron.closedDoor = platform::Ref(&lid);
  platform::Node& busy = Child(body, "Busy Light", {Px(44), Px(26), -0.25f});
  Picture(busy, parts.Sprite("lightRed"), kLight);
  busy.SetActive(false);
  platform::Node& ready = Child(body, "Ready Light", {Px(44), Px(26), -0.25f});
  Picture(ready, parts.Sprite("lightGreen"), kLight);
  ready.SetActive(false);
  iron.redLight = platform::Ref(&busy);
  iron.greenLight = platform::Ref(&ready);

  for (int level = 0; level < kLevels; ++level) {
    const std::string lv = std::to_string(level);
    iron.fryerSprite.push_back({parts.Sprite("waffleIron"), "waffleIron", parts.Sprite("waffleIron"), "waffleIron"});
    iron.appetizerUpgrade.push_back(
        {std::vector(4, parts.Sprite("waffle_" + lv)), "waffle_" + lv, std::vector(4, parts.Sprite("waffle_" + lv))});
    parts.manager.waffleDeliverySprite.push_back(parts.Sprite("waffle_" + lv));
    platform::Node& jug = Child(body, "Appetizer_Raw", {Px(kJugDx), 0, -0.1f});
    iron.raw.emplace_back(&Picture(jug, parts.Sprite("waffleBatter_" + lv), kTray));
    Touchable(jug, {56, 70});
    jug.SetActive(false);
    parts.manager.appetizerRaw.emplace_back(&jug);
  }
  for (int i = 0; i < 4; ++i) {
    platform::Node& inside =
        Child(body, "Batter" + std::to_string(i), {Px(-30.f + 20.f * static_cast<float>(i)), 0, -0.1f});
    Picture(inside, parts.Sprite("waffle_0"), kCake).color = platform::Color{1, 0.95f, 0.8f, 1};
    inside.SetLocalScale(glm::vec3(0.45f));
    inside.SetActive(false);
    iron.rawAppetizer.emplace_back(&inside);

    // A plate's first child covers it while the iron's level leaves it unused. The holder
    // itself has no picture (the iron hides it under a filled place): the plate is a child.
    platform::Node& dish = Child(body, "Waffle Dish" + std::to_string(i), {Px(kPlateXs[i]), -Px(kPlateDy), -0.05f});
    LockedPlace(dish, "Cover", {0, 0, -0.05f}, kLock, 20);
    Picture(Child(dish, "Plate"), parts.Sprite("wafflePlate"), kPlate);
    platform::Node& waffle = Child(dish, "Appetizer" + std::to_string(i), {0, Px(6), -0.02f});
    Picture(waffle, parts.Sprite("waffle_0"), kCake);
    waffle.SetLocalScale(glm::vec3(0.8f));
    Touchable(waffle, {56, 44});
    waffle.AddComponent<ProductDetails>();
    waffle.SetActive(false);
    iron.potatoWedges.emplace_back(&waffle);
    parts.manager.appetizerPlates.emplace_back(&dish);
    dish.SetActive(false);
  }
}

}  // namespace kalvette::bakery_scene
