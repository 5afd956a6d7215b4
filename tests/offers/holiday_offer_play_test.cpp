// The Christmas offer played by touches from boot: it opens by itself inside
// its window, its button on the city map reopens it, and a pack bought from it
// pays the day's bonus once and counts toward the cap.

#include "level/game_manager.h"
#include "level/player_experience.h"
#include "offers/christmas_offer.h"
#include "platform/clock.h"
#include "platform/services.h"
#include "startup/session_handler.h"
#include "state/remote_switches.h"
#include "store/in_app_purchase_script.h"
#include "store/purchase_catalogue.h"
#include "store/store_fixture.h"

namespace kalvette::testing {
namespace {

class ChristmasPlay : public StoreScreen {
 protected:
  void TearDown() override {
    Global::isChristmasOfferEnabledOnServer = false;
    StoreScreen::TearDown();
  }
};

TEST_F(ChristmasPlay, TheOfferOpensByItselfAndItsPackPaysTheDaysBonusOnce) {
  StartFromBoot();
  PlayerExperience::SetPL(6);
  // Day 3 of the window on the server's clock, the switch on as the service serves it then.
  SessionHandler::instance()->TakeClockBase(platform::DateTime::Utc(2017, 12, 15, 12));
  Global::isChristmasOfferEnabledOnServer = true;
  ChristmasOffer* offer = ChristmasOffer::instance();
  ASSERT_NE(offer, nullptr);

  OpenStore();  // the store asks the offer for its day: the day's popup opens by itself
  ASSERT_TRUE(offer->PopupShown());
  Tap("ChristmasOfferPopUp/Window/CloseButton");
  driver.Wait(0.3);
  EXPECT_FALSE(offer->PopupShown());
  Tap("StorePanel/CloseButton");
  driver.Wait(0.5);
  ASSERT_EQ(Current(), StateID::CitySelectionState);
  EXPECT_FALSE(offer->PopupShown()) << "once a day";

  Tap("ChristmasOfferButton/Button");
  driver.Wait(0.3);
  ASSERT_TRUE(offer->PopupShown());
  const int base = PurchaseCatalogue::Coin(2).coins;
  ASSERT_GT(base, 0);
  const int coins = GameManager::TC();
  Tap("ChristmasOfferPopUp/Window/Content/CoinPack/Buy");
  Answered(0.5);
  Tap("SheetPay");
  Answered(5);
  EXPECT_EQ(GameManager::TC() - coins, base + base * 50 / 100);
  EXPECT_EQ(ChristmasOffer::OfferBuyCounterDuringChristmas.Get(), 1);
  Tap("Succeed/OK");
  Answered(25);  // the partner's polling pays nothing more
  EXPECT_EQ(GameManager::TC() - coins, base + base * 50 / 100);
  EXPECT_EQ(ChristmasOffer::OfferBuyCounterDuringChristmas.Get(), 1);
}

}  // namespace
}  // namespace kalvette::testing
