// The store opened over a running level: the game stands still under it, the
// offer tiles' countdowns still move once a real second, and closing it lets
// the level run on.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "level/in_game_state.h"
#include "level/level_fixture.h"
#include "platform/world.h"
#include "shell/main_menu_links.h"
#include "store/coin_offer.h"
#include "store/iap_menu_ui_elements.h"
#include "store/mini_store_script.h"
#include "store/server_iap_handler.h"

namespace kalvette::testing {
namespace {

class StoreOverLevel : public LevelTest {
 protected:
  void TearDown() override {
    IAPMenuUIElements::elementDataList.list.clear();
    LevelTest::TearDown();
  }
};

TEST_F(StoreOverLevel, TheLevelStandsStillUnderTheStoreWhileTheOfferCountdownsRunInRealTime) {
  StartPlaying();
  // An offer that ends in two days, though its own days would run a week.
  const nlohmann::json offer = CoinOffer("2027-01-09 12:00:00");
  nlohmann::json document = {{"offerData", nlohmann::json::array({offer})}};
  ServerIAPHandler::checkOfferInNextSession = false;
  IAPMenuUIElements::instance()->CheckCascadeData(&document);
  TitleLinks::OpenStore(0);
  driver.Frames(2);
  ASSERT_EQ(Current(), StateID::StoreMenuState);
  EXPECT_EQ(platform::Time::timeScale(), 0);
  OfferStack& tile = *IAPMenuUIElements::instance()->offerStackElements.at(0);
  // The scaled countdown would show the offer's own days ("6d:"); paused, the store reads its end date.
  for (int frame = 0; frame < 60 * 3 && tile.timerText->text.substr(0, 3) != "1d:"; ++frame) driver.Frames(1);
  EXPECT_EQ(tile.timerText->text.substr(0, 3), "1d:") << tile.timerText->text;
  driver.Back();
  driver.Frames(2);
  EXPECT_EQ(Current(), StateID::InGameState);
  EXPECT_EQ(platform::Time::timeScale(), 1);
}

// The mini store opened over the dessert's refill offer takes its place.
TEST_F(StoreOverLevel, TheMiniStoreHidesTheDessertsRefillOffer) {
  StartPlaying();
  InGameState* level = InGameState::instance();
  ASSERT_TRUE(level && level->refillPopup && MiniStoreScript::instance());
  level->refillPopup->SetActive(true);
  MiniStoreScript::instance()->DisplayMiniStore();
  driver.Frames(1);
  EXPECT_TRUE(MiniStoreScript::instance()->IsOpen());
  EXPECT_FALSE(level->refillPopup->ActiveSelf());
}

}  // namespace
}  // namespace kalvette::testing
