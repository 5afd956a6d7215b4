#pragma once
// A bakery level played in its "City4" scene: one customer (or more) who
// orders what the case asks for, with the street's lessons done unless the
// test is about them.

#include <string>

#include "kitchen/product_manager.h"
#include "kitchens/bakery/bakery_kitchen_manager.h"
#include "kitchens/street_play_fixture.h"
#include "level/game_manager.h"
#include "platform/scene.h"
#include "startup/config_response.h"
#include "startup/level_data.h"
#include "state/stored_guides.h"

namespace kalvette::testing {

class BakeryPlayTest : public StreetPlayTest {
 protected:
  using K = BakeryKitchenManager;

  // Level `level` of the street with one customer who comes at once and orders `order`; the others come
  // at `othersArrive`.
  void PlayLevel(int level, const std::string& order, const std::string& arrival = "0", int customers = 1,
                 bool lessonsDone = true, const std::string& othersArrive = "85") {
    ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
    for (const Stored<Flag>* done :
         {&Global::isBakerFirstOrderOnBoardingDone, &Global::isBakerGlazeButterCakeOnBoardingDone,
          &Global::IsMeringueForGarnishingOnBoardingDone}) {
      done->Set(lessonsDone);
    }
    Global::cityID = 3;
    Global::levelNumber = level;
    Global::isGamePlayState = true;
    platform::SceneManager::Load("City4");
    driver.Frames(2);
    driver.Wait(1.2);
    LevelData::level = {{"0", "1", "90", arrival, order}};
    // Customers still to come keep the level going while the coins are tapped.
    for (int c = 1; c < customers; ++c) LevelData::level.push_back({std::to_string(c), "1", "90", othersArrive, order});
    LevelData::maxCustomer = customers;
    LevelData::levelTarget[0] = 5;
    driver.Wait(3.3);
    ASSERT_TRUE(GameManager::instance() && GameManager::instance()->node().ActiveInHierarchy())
        << "the level did not start";
  }

  K& Kitchen() { return *K::instance(); }
  ProductManager& Cake(int plate) {
    return *Kitchen().slab[static_cast<std::size_t>(plate)]->Child(0)->GetComponent<ProductManager>();
  }
};

}  // namespace kalvette::testing
