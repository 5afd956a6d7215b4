#pragma once
// A pizza level in the street's own scene, played by touches: one customer
// who comes at once with the order given, and the kitchen's stations by name.

#include <string>

#include "appliances/pizza_oven.h"
#include "kitchen/plate_details.h"
#include "kitchen/product_manager.h"
#include "kitchens/pizza/pizza_kitchen_manager.h"
#include "kitchens/pizza/pizza_plate_rules.h"
#include "kitchens/street_play_fixture.h"
#include "level/game_manager.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"
#include "startup/config_response.h"
#include "startup/level_data.h"
#include "state/run_context.h"
#include "state/stored_guides.h"

namespace kalvette::testing {

using namespace pizza_ids;

class PizzaPlayTest : public StreetPlayTest {
 protected:
  static constexpr double kBake = 9;  // the oven row's time with nothing bought

  // A level of the street with one customer who comes at once and orders `order`.
  // With `together`, that many customers come at once with the same order; the last one
  // comes `lastAfter` seconds later.
  void PlayLevel(const std::string& order, int level = 3, int together = 1, int lastAfter = 80) {
    // The street's lessons have their own tests; here the kitchen is the player's from the start.
    Global::isPizzaFirstOrderOnBoardingDone.Set(true);
    Global::isPizzaBakeWithOliveOnBoardingDone.Set(true);
    ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
    Global::cityID = 1;
    Global::levelNumber = level;
    Global::isGamePlayState = true;
    platform::SceneManager::Load("City2");
    driver.Frames(2);
    driver.Wait(1.2);
    // A second customer much later keeps the level going while the first one's coins wait.
    LevelData::level.clear();
    for (int i = 0; i < together; ++i) LevelData::level.push_back({std::to_string(i), "1", "90", "0", order});
    LevelData::level.push_back({std::to_string(together), "1", "90", std::to_string(lastAfter), order});
    LevelData::maxCustomer = together + 1;
    driver.Wait(3.3);
    ASSERT_TRUE(GameManager::instance() && GameManager::instance()->node().ActiveInHierarchy())
        << "the level did not start";
  }

  PizzaKitchenManager& Kitchen() { return *PizzaKitchenManager::instance(); }
  ProductManager& Slab(int i) {
    return *Kitchen().slab[static_cast<std::size_t>(i)]->Child(0)->GetComponent<ProductManager>();
  }
  PizzaOven& Oven(int i) { return *Kitchen().pizzaOven[static_cast<std::size_t>(i)]; }
  bool SlabFree(int i) { return Kitchen().slab[static_cast<std::size_t>(i)]->GetComponent<PlateDetails>()->isEmpty; }
  std::string PictureOf(platform::Node& node) {
    auto* r = node.GetComponent<platform::SpriteRenderer>();
    return r && r->sprite ? r->sprite->name : "";
  }

  // A round cheese pizza on slab 0, in oven 0 and baked.
  void BakeRoundCheese() {
    Tap(Kitchen().Tray(kRound));
    Drag(Kitchen().Tray(kCheese), "Plate0");
    Drag("Plate0", "Oven_Slot0");
    driver.Wait(kBake);
  }
};

}  // namespace kalvette::testing
