// The harvest sale played by touches: it opens by itself once as the level map
// opens, its pack pays double once, and once its four days are over the map
// says so once.

#include "level/game_manager.h"
#include "level/player_experience.h"
#include "offers/thanks_giving_event.h"
#include "startup/session_handler.h"
#include "state/remote_switches.h"
#include "state/stored_events.h"
#include "store/holiday_bonus.h"
#include "store/in_app_purchase_script.h"
#include "store/purchase_catalogue.h"
#include "store/store_fixture.h"

namespace kalvette::testing {
namespace {

using platform::DateTime;

class HolidaySalesPlay : public StoreScreen {
 protected:
  void TearDown() override {
    Global::isThanksGivingEnabledOnServer = false;
    SessionHandler::isServerTimeFetched = false;
    StoreScreen::TearDown();
  }
  ThanksGivingEvent& Sales() {
    ThanksGivingEvent* sales = ThanksGivingEvent::InScene();
    EXPECT_NE(sales, nullptr);
    return *sales;
  }
  void OpenLevelMap() {
    Tap("City_1");
    driver.Wait(0.5);
    Tap("StatPlayButton");
    for (int i = 0; i < 40 && Current() != StateID::LevelSelectionState; ++i) driver.Wait(0.25);
    ASSERT_EQ(Current(), StateID::LevelSelectionState) << driver.Tree();
    driver.Wait(0.5);
  }
};

TEST_F(HolidaySalesPlay, OpensByItselfOnceOnTheLevelMapAndSaysOnceThatItIsOver) {
  StartFromBoot();
  PlayerExperience::SetPL(6);
  SessionHandler::isServerTimeFetched = true;
  SessionHandler::instance()->TakeClockBase(DateTime::Utc(2017, 11, 22, 12));
  // The switch arrives once the server's clock is known, as the service serves it in the sale's days.
  Global::isThanksGivingEnabledOnServer = true;
  OpenLevelMap();
  ASSERT_TRUE(Sales().ThanksGivingShown());
  EXPECT_TRUE(Global::IsThanksGivingOfferAutoShownOnce.Get());
  EXPECT_EQ(Global::ActiveOfferID.Get(), 2) << "a non-payer's first day";
  // The level map holds touches while it settles: tap until the close button takes it.
  for (int i = 0; i < 80 && Sales().ThanksGivingShown(); ++i) {
    std::string error;
    driver.Tap("ThanksGivingOfferPopUp/Window/CloseButton", &error);
    driver.Wait(0.25);
  }
  EXPECT_FALSE(Sales().ThanksGivingShown());
  EXPECT_EQ(Current(), StateID::LevelSelectionState);
  // A second opening the same day shows nothing more.
  Sales().AutoEnableAll();
  EXPECT_FALSE(Sales().ThanksGivingShown());

  // Four days on, the once-a-second check ends the sale and tells the player once.
  SessionHandler::instance()->TakeClockBase(DateTime::Utc(2017, 11, 26, 12));
  for (int i = 0; i < 20 && !Sales().OverShown(); ++i) driver.Wait(0.25);
  ASSERT_TRUE(Sales().OverShown());
  EXPECT_TRUE(Global::IsThanksGivingOfferOver.Get());
  Tap("ThanksGivingEventOverPopUp/Window/Content/OK");
  driver.Wait(2.0);
  EXPECT_FALSE(Sales().OverShown());
  EXPECT_FALSE(holiday::IsTriggerConditionReachedForThanksGivingEvent());
  EXPECT_FALSE(Sales().OverShown()) << "once";
}

TEST_F(HolidaySalesPlay, TheDaysPackPaysDoubleOnceAndStartsTheCoolDown) {
  StartFromBoot();
  PlayerExperience::SetPL(6);
  SessionHandler::isServerTimeFetched = true;
  SessionHandler::instance()->TakeClockBase(DateTime::Utc(2017, 11, 22, 12));
  // The switch arrives once the server's clock is known, as the service serves it in the sale's days.
  Global::isThanksGivingEnabledOnServer = true;
  Global::IsThanksGivingOfferAutoShownOnce.Set(true);  // the map showed it earlier
  Sales().SetThanksGivingOfferButton();
  Tap("ThanksGivingOfferButton/Button");
  driver.Wait(0.3);
  ASSERT_TRUE(Sales().ThanksGivingShown());
  const int base = PurchaseCatalogue::Coin(3).coins;
  ASSERT_GT(base, 0);
  const int coins = GameManager::TC();
  Tap("ThanksGivingOfferPopUp/Window/Content/CoinPack/Buy");
  Answered(0.5);
  Tap("SheetPay");
  Answered(5);
  EXPECT_EQ(GameManager::TC() - coins, 2 * base);
  EXPECT_TRUE(Global::IsThanksGivingOfferConvertedPayer.Get());
  EXPECT_TRUE(Global::IsThanksGivingOfferCooldownPeriodOn.Get());
  EXPECT_FALSE(Sales().ThanksGivingShown()) << "the bought offer closes";
  Tap("Succeed/OK");
  Answered(25);  // the partner's polling pays nothing more
  EXPECT_EQ(GameManager::TC() - coins, 2 * base);
}

TEST(HolidaySalesCoolDown, EndsAfterThreeHoursOrOnALaterDayOfTheMonth) {
  struct Case {
    DateTime start, now;
    bool over;
  } cases[] = {
      {DateTime::Utc(2017, 11, 22, 23, 30), DateTime::Utc(2017, 11, 23, 0, 0), true},
      {DateTime::Utc(2017, 11, 22, 23, 30), DateTime::Utc(2017, 11, 22, 23, 59), false},
      {DateTime::Utc(2017, 11, 30, 22), DateTime::Utc(2017, 12, 1, 0, 30), false},
      {DateTime::Utc(2017, 11, 30, 22), DateTime::Utc(2017, 12, 1, 1), true},
  };
  for (const Case& c : cases) EXPECT_EQ(ThanksGivingEvent::CoolDownOver(c.start, c.now), c.over);
}

}  // namespace
}  // namespace kalvette::testing
