#pragma once
// A barbecue level in the game's own "City7" scene, played by touches: the
// kitchen, its pans and plates, and levels of one or two customers.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "appliances/dessert_stand.h"
#include "appliances/frying_pan_details.h"
#include "appliances/plate_batch_cooker.h"
#include "customers/customer_handler.h"
#include "customers/move_customer.h"
#include "kitchen/plate_details.h"
#include "kitchen/product_manager.h"
#include "kitchens/barbecue/bbq_kitchen_manager.h"
#include "kitchens/barbecue/bbq_serve_profile.h"
#include "kitchens/street_play_fixture.h"
#include "level/game_manager.h"
#include "platform/collider.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "shell/sound_clips.h"
#include "shell/sound_manager.h"
#include "startup/config_response.h"
#include "startup/level_data.h"
#include "startup/upgrade_manager.h"
#include "state/level_counters.h"
#include "state/stored_cookers.h"
#include "state/stored_desserts.h"
#include "state/stored_guides.h"
#include "state/stored_street_counters.h"
#include "state/stored_unlocks.h"

namespace kalvette::testing {

inline constexpr int kCity = 6;

class BbqPlayTest : public StreetPlayTest {
 protected:
  void SetUp() override {
    StreetPlayTest::SetUp();
    ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
    // The level-start announcements are their own tests' business.
    Global::isGrilledCornOnBoardingDone.Set(true);
    Global::isMashPotatoOnBoardingDone.Set(true);
    Global::isMacNCheeseOnBoardingDone.Set(true);
    Global::isCornDogOnBoardingDone.Set(true);
  }

  // Every row of the street at `level`, as a player who bought them.
  static void SetLevels(int level) {
    using Kind = KitchenUpgradeKind;
    for (Kind kind : {Kind::kIngredient, Kind::kProduct, Kind::kAppliance}) {
      for (int row = 0; int* stored = UpgradeManager::StoredLevel(kind, kCity, row); ++row) *stored = level;
    }
    UpgradeManager::UpdateUpgradeLevelIngredients();
    UpgradeManager::UpdateUpgradeLevelProduct();
    UpgradeManager::UpdateUpgradeLevelAppliance();
  }

  // Level `number` with one customer who comes at once and orders `order`; with
  // `later`, a second one comes `laterAt` seconds in and orders `next`, so the
  // level is still on meanwhile.
  void PlayLevel(int number, const std::string& order, bool later = false, const std::string& next = "217",
                 int laterAt = 60, const char* firstAt = "0") {
    Global::levelNumber = number;
    Global::cityID = kCity;
    Global::isGamePlayState = true;
    platform::SceneManager::Load("City7");
    driver.Frames(2);
    driver.Wait(1.2);
    LevelData::level = {{"0", std::to_string(std::count(order.begin(), order.end(), '|') + 1), "90", firstAt, order}};
    if (later) LevelData::level.push_back({"1", "1", "90", std::to_string(laterAt), next});
    LevelData::maxCustomer = static_cast<int>(LevelData::level.size());
    driver.Wait(3.3);
    ASSERT_TRUE(GameManager::instance() && GameManager::instance()->node().ActiveInHierarchy())
        << "the level did not start";
  }

  void Drag(const std::string& from, const std::string& to) {
    DragOnto(from, to, Kitchen().offsetY);
    driver.Wait(1);  // long enough for a refused item to glide home
  }

  BBQKitchenManager& Kitchen() { return *BBQKitchenManager::instance(); }
  ProductManager& Dish(int place) {
    return *Kitchen().slab[static_cast<std::size_t>(place)]->Child(0)->GetComponent<ProductManager>();
  }
  FryingPanDetails& Pan(int i) {
    return *Kitchen().fryingPan[static_cast<std::size_t>(i)]->GetComponent<FryingPanDetails>();
  }
  void GrillChop() {
    Tap(Kitchen().RawChops());
    driver.Wait(9);
    ASSERT_TRUE(driver.Find("PorkChops_Cooked")) << "the chop did not grill";
  }
};

}  // namespace kalvette::testing
