// The campaign player finds the store open when a store visit's closing touch
// was taken by a popup that opened over the store (the star haul's end sorts
// above it): it leaves the store as a player would and goes on playing, rather
// than waiting there with nothing it knows to touch.

#include <sstream>

#include "playtest/campaign.h"
#include "store/store_fixture.h"

namespace kalvette::testing {
namespace {

TEST_F(StoreScreen, TheCampaignPlayerLeavesAStoreItFindsOpen) {
  StartFromBoot();
  OpenStore();
  std::ostringstream out;
  playtest::CampaignPlayer player(driver, {}, out);
  for (int i = 0; i < 600 && Current() == StateID::StoreMenuState; ++i)
    if (!player.Step()) driver.Frames(1);
  EXPECT_NE(Current(), StateID::StoreMenuState) << driver.Tree();
  EXPECT_TRUE(player.Stuck().empty()) << player.Stuck();
}

}  // namespace
}  // namespace kalvette::testing
