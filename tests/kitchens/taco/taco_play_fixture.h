#pragma once
// A taco street level in the game's own "City17" scene, played by touches:
// the makers or the automatic cooker, the plates, the tubs, and levels of
// one or two customers.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "customers/customer_handler.h"
#include "kitchen/product_manager.h"
#include "kitchens/street_play_fixture.h"
#include "kitchens/taco/taco_cooking.h"
#include "kitchens/taco/taco_kitchen_manager.h"
#include "kitchens/taco/taco_rows.h"
#include "level/game_manager.h"
#include "level/game_play_timer.h"
#include "platform/scene.h"
#include "platform/world.h"
#include "startup/config_response.h"
#include "startup/level_data.h"
#include "state/run_context.h"
#include "state/stored_cookers.h"
#include "state/stored_guides.h"

namespace kalvette::testing {

class TacoPlayTest : public StreetPlayTest {
 protected:
  static constexpr int kCity = taco::kCity;

  void SetUp() override {
    StreetPlayTest::SetUp();
    ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
    Global::IsAutoCookerEnabledForTacoStreet.Set(false);
  }
  void TearDown() override {
    platform::Time::SetTimeScale(1);
    StreetPlayTest::TearDown();
  }

  // Level `number` with one customer who comes at once and orders `order`;
  // the street's lessons are behind the player.
  void PlayLevel(int number, const std::string& order) {
    for (const Stored<Flag>* done :
         {&Global::isTacoStreetLevel1TacoOnBoardingDone, &Global::isTacoStreetLevel1ChipsOnBoardingDone,
          &Global::tacoLevel7OnBoardingDone, &Global::isTacoStreetLevel14MexicanRiceOnBoardingDone,
          &Global::tacoLevel18OnBoardingDone})
      done->Set(true);
    Global::levelNumber = number;
    Global::cityID = kCity;
    Global::isGamePlayState = true;
    platform::SceneManager::Load("City17");
    driver.Frames(2);
    driver.Wait(1.2);
    LevelData::level = {{"0", std::to_string(std::count(order.begin(), order.end(), '|') + 1), "300", "0", order}};
    LevelData::maxCustomer = 1;
    driver.Wait(3.3);
    ASSERT_TRUE(GameManager::instance() && GameManager::instance()->node().ActiveInHierarchy())
        << "the level did not start";
  }

  void Drag(const std::string& from, const std::string& to) {
    DragOnto(from, to, Kitchen().offsetY);
    driver.Wait(1);  // long enough for a refused item to glide home
  }

  TacoKitchenManager& Kitchen() { return *TacoKitchenManager::instance(); }
  ProductManager& Dish(int place) {
    return *Kitchen().slab[static_cast<std::size_t>(place)]->Child(0)->GetComponent<ProductManager>();
  }
  TacoCooking& Maker(const std::string& name) {
    const platform::Node* node = driver.Find(name);
    EXPECT_TRUE(node) << name;
    return *node->GetComponent<TacoCooking>();
  }
  // Frames until the condition holds, at most `bound` of them; whether it did.
  bool FramesUntil(const std::function<bool()>& done, int bound = 60 * 30) {
    for (int i = 0; i < bound && !done(); ++i) driver.Frames(1);
    return done();
  }
  std::string Tortilla() { return Kitchen().Source("PlainTortilla_", taco::kPlainTortilla); }
};

}  // namespace kalvette::testing
