// The coin pile a served customer leaves, collected by a touch: on each of
// the plate-group streets the places its coin icons fly from, the icons
// flying from the pile to the coin counter.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "customers/customer_spawn_handler.h"
#include "kitchen/kitchen.h"
#include "kitchen/street.h"
#include "kitchen/touch_rules.h"
#include "kitchens/street_play_fixture.h"
#include "level/generate_collectable_coins.h"
#include "state/stored_guides.h"

namespace kalvette::testing {
namespace {

struct Case {
  int city;
  std::vector<std::string> flying;  // the counter places whose piles fly icons
};

class CoinPiles : public StreetPlayTest, public ::testing::WithParamInterface<Case> {};

TEST_P(CoinPiles, FlyTheirIconsFromTheStreetsPlaces) {
  const Case& street = GetParam();
  Global::isCollectAllCoinsOnBoardingDone.Set(true);
  Global::cityID = street.city;
  const Street& here = Street::At(street.city);
  OpenLevel(here.SceneName().c_str(), 30, {{"0", "1", "90", "0", std::to_string(here.FirstProduct())}});
  GenerateCollectableCoins& icons = *GenerateCollectableCoins::instance();
  const std::vector<platform::Ref<platform::Node>>& piles = CustomerSpawnHandler::instance()->coinObj;
  ASSERT_EQ(piles.size(), 4u);
  for (const auto& ref : piles) {
    platform::Node& pile = *ref;
    const std::string place = pile.Parent()->name;
    driver.Wait(2);  // the last pile's coins have landed
    const auto flying = icons.parentObj->ChildCount();
    pile.SetActive(true);
    // Through the kitchen's own touch table: a customer may stand in front of the pile.
    const TapRules rules = Kitchen::Current()->Taps();
    const TapRule* collect = FirstTap(rules, "Coin_Gold");
    ASSERT_TRUE(collect && collect->action);
    collect->action(pile);
    const bool flies = std::ranges::find(street.flying, place) != street.flying.end();
    EXPECT_EQ(icons.parentObj->ChildCount() > flying, flies) << place;
  }
}

const std::vector<std::string> kAllFour = {"C1", "C2", "C3", "C4"};
const std::vector<std::string> kFirstThree = {"C1", "C2", "C3"};

INSTANTIATE_TEST_SUITE_P(PlateGroupStreets, CoinPiles,
                         ::testing::Values(Case{4, kAllFour}, Case{6, kFirstThree}, Case{11, kAllFour},
                                           Case{12, kAllFour}, Case{15, kFirstThree}, Case{16, kAllFour}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return "City" + std::to_string(info.param.city);
                         });

}  // namespace
}  // namespace kalvette::testing
