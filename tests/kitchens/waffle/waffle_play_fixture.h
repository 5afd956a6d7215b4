#pragma once
// A waffle street level played in its "City9" scene: one customer (or more)
// who orders what the case asks for, with the street's lessons done.

#include <string>

#include "kitchen/product_manager.h"
#include "kitchens/street_play_fixture.h"
#include "kitchens/waffle/waffle_kitchen_manager.h"
#include "kitchens/waffle/waffle_maker.h"
#include "kitchens/waffle/waffle_street.h"
#include "level/game_manager.h"
#include "platform/scene.h"
#include "startup/config_response.h"
#include "startup/level_data.h"
#include "state/city_arrays.h"
#include "state/stored_guides.h"

namespace kalvette::testing {

class WafflePlayTest : public StreetPlayTest {
 protected:
  using K = WaffleKitchenManager;

  // Level `level` of the street with one customer who comes at once (or
  // `firstComes` seconds in) and orders `order`.
  void PlayLevel(int level, const std::string& order, int customers = 1, bool lessonsDone = true,
                 const char* firstComes = "0") {
    ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
    for (const Stored<Flag>* done :
         {&Global::isLevel_1_OnboardingInWaffleStreetDone, &Global::isLevel_5_OnboardingInWaffleStreetDone,
          &Global::isLevel_15_OnboardingInWaffleStreetDone, &Global::isLevel_25_OnboardingInWaffleStreetDone}) {
      done->Set(lessonsDone);
    }
    // A level is played once the map has opened it.
    Global::latestLevelUnlocked[WaffleStreet::kCity] = level;
    Global::SaveCityDetails();
    Global::cityID = WaffleStreet::kCity;
    Global::levelNumber = level;
    Global::isGamePlayState = true;
    platform::SceneManager::Load("City9");
    driver.Frames(2);
    driver.Wait(1.2);
    LevelData::level = {{"0", "1", "90", firstComes, order}};
    for (int c = 1; c < customers; ++c) LevelData::level.push_back({std::to_string(c), "1", "90", "85", order});
    LevelData::maxCustomer = customers;
    LevelData::levelTarget[0] = 5;
    driver.Wait(3.3);
    ASSERT_TRUE(GameManager::instance() && GameManager::instance()->node().ActiveInHierarchy())
        << "the level did not start";
    ASSERT_TRUE(K::instance()) << "the scene has no waffle kitchen";
  }

  K& Kitchen() { return *K::instance(); }
  WaffleMaker& Maker() { return *WaffleMaker::instance(); }
  ProductManager& Board() { return *Kitchen().Board(); }
  ProductManager& Kept(int dome) { return *Kitchen().Kept(dome); }
  ProductManager& Dish(int plate) {
    return *Kitchen().slab[static_cast<std::size_t>(plate)]->Child(0)->GetComponent<ProductManager>();
  }
  // Taps the maker and waits, by frames, until its batch lies in its slots.
  void BakeABatch() {
    Tap("WaffleMaker");
    for (int frame = 0; frame < 60 * 30 && Maker().Waffles() == 0; ++frame) driver.Frames(1);
    ASSERT_GT(Maker().Waffles(), 0) << "no batch came out of the maker";
    driver.Wait(0.3);
  }
  // The name of the maker's top waffle, the one that can be taken.
  std::string TopWaffle() {
    for (int i = static_cast<int>(Maker().waffleStack.size()) - 1; i >= 0; --i) {
      platform::Node* slot = Maker().waffleStack[static_cast<std::size_t>(i)].Get();
      if (slot && slot->ActiveSelf()) return slot->Path();
    }
    return {};
  }
  std::string Supply(const char* prefix, Row row) { return Kitchen().Supply(prefix, row); }
};

}  // namespace kalvette::testing
