#pragma once
// A ramen street level in the game's own "City16" scene, played by touches:
// the kitchen, its pans, bowls and trays, and levels of one or two customers.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "appliances/frying_pan_details.h"
#include "customers/customer_handler.h"
#include "kitchen/product_manager.h"
#include "kitchens/ramen/ramen_kitchen_manager.h"
#include "kitchens/ramen/ramen_rows.h"
#include "kitchens/street_play_fixture.h"
#include "level/game_manager.h"
#include "platform/scene.h"
#include "startup/config_response.h"
#include "startup/level_data.h"
#include "startup/upgrade_manager.h"
#include "state/run_context.h"
#include "state/stored_guides.h"

namespace kalvette::testing {

class RamenPlayTest : public StreetPlayTest {
 protected:
  static constexpr int kCity = ramen::kCity;

  void SetUp() override {
    StreetPlayTest::SetUp();
    ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
    for (const auto* flag : {&Global::isRamenStreetLevel1OnBoardingDone, &Global::isRamenStreetLevel3OnBoardingDone,
                             &Global::isRamenStreetLevel11OnBoardingDone, &Global::isRamenStreetLevel27OnBoardingDone})
      flag->Set(true);
  }

  // The level's scene with its goal card up; the level starts about 2 s later.
  void OpenLevel(int number) {
    Global::levelNumber = number;
    Global::cityID = kCity;
    Global::isGamePlayState = true;
    platform::SceneManager::Load("City16");
    driver.Frames(2);
    driver.Wait(1.2);
  }

  // Level `number` with one customer who comes at once and orders `order`; with
  // `later`, a second one comes `laterAt` seconds in and orders `next`, so the
  // level is still on meanwhile.
  void PlayLevel(int number, const std::string& order, bool later = false, const std::string& next = "676",
                 int laterAt = 60) {
    OpenLevel(number);
    StartOpenedLevel(order, later, next, laterAt);
  }

  // The opened level's customers, and its start as the goal card goes.
  void StartOpenedLevel(const std::string& order, bool later = false, const std::string& next = "676",
                        int laterAt = 60) {
    LevelData::level = {{"0", std::to_string(std::count(order.begin(), order.end(), '|') + 1), "90", "0", order}};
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

  RamenStreetKitchenManager& Kitchen() { return *RamenStreetKitchenManager::instance(); }
  ProductManager& Dish(int place) {
    return *Kitchen().slab[static_cast<std::size_t>(place)]->Child(0)->GetComponent<ProductManager>();
  }
  void BoilNoodles() {
    Tap(Kitchen().RawNoodles());
    driver.Wait(12);
    ASSERT_TRUE(driver.Find("Noodles_Cooked")) << "the noodles did not boil";
  }
  // The customer still waiting for something; none once everyone is served.
  bool StillOrdering(const platform::Node& customer) {
    const CustomerHandler* handler = CustomerHandler::instance();
    return handler && !handler->customerDetails.empty() && !handler->customerDetails[0]->isServed;
  }
};

}  // namespace kalvette::testing
