// The offer windows against the raw game clock: the starter pack for a player
// who never paid, the periodic offer for a payer.

#include <gtest/gtest.h>

#include "../state/state_fixture.h"
#include "analytics/swrve_manager.h"
#include "level/player_experience.h"
#include "platform/world.h"
#include "startup/offer_sheet.h"
#include "startup/session_handler.h"
#include "state/date_text.h"
#include "state/remote_switches.h"
#include "state/session_state.h"
#include "state/stored_events.h"
#include "store/in_app_purchase_script.h"

namespace kalvette {
namespace {

using Handler = ServerDataConfigHandler;
using Payer = InAppPurchaseScript::TypeOfPayer;

class OfferWindows : public testing::StateTest {
 protected:
  void SetUp() override {
    platform::World::Reset();
    clockHandler = &SessionHandler::Ensure();
    SwrveManager::GetInstance()->starterPackType = StarterPackType::var_old_starter_pack;
    PlayerExperience::SetPL(3);
    saved = Handler::Current();
    OfferData row;
    row.numberOfDaysOfferValid = 3;
    Handler::Current().nonPayerData = {row};
    row.numberOfDaysOfferValid = 7;
    Handler::Current().payerData = {row};
    Global::isStarterPackEnabledOnServer = true;
    Global::isPeriodicOfferEnabledOnServer = true;
    At(0);
  }
  void TearDown() override {
    Handler::Current() = saved;
    Global::isStarterPackEnabledOnServer = false;
    Global::isPeriodicOfferEnabledOnServer = false;
    Global::currentOfferTriggerDate = "-1";
    InAppPurchaseScript::typeOfPayer = Payer::NonPayer;
    SessionHandler::ResetRunStatics();
    platform::World::Reset();
  }
  // The raw clock `days` after the start of the test.
  void At(double days) { clockHandler->currentTimeFromServer = kStart.AddDays(days); }

  static inline const platform::DateTime kStart = platform::DateTime::Utc(2027, 3, 1, 9, 0, 0);
  SessionHandler* clockHandler = nullptr;
  Handler saved;
};

TEST_F(OfferWindows, TheStarterPackRunsItsDaysFromTheFirstAskAndThenExpires) {
  PlayerExperience::SetPL(2);
  EXPECT_FALSE(SessionHandler::IsOfferAvailable()) << "no offer below player level 3";
  PlayerExperience::SetPL(3);

  EXPECT_TRUE(SessionHandler::IsOfferAvailable());
  EXPECT_EQ(Global::ConvertDate(Handler::NewStarterPackStartTime.Get()), kStart);
  EXPECT_EQ(Global::offerNameForSpecialOffer, "install_starter_pack");
  At(0);
  EXPECT_TRUE(SessionHandler::IsOfferAvailable()) << "three days left count as inside";
  At(2.9);
  EXPECT_TRUE(SessionHandler::IsOfferAvailable());
  At(3);
  EXPECT_FALSE(SessionHandler::IsOfferAvailable());
  EXPECT_TRUE(Handler::IsStarterPackExpired.Get());
  EXPECT_TRUE(Global::IsPeriodicOfferTerminatedEventSent.Get());
}

TEST_F(OfferWindows, AClockBeforeTheStartOrAnotherVariantGivesNoStarterPack) {
  EXPECT_TRUE(SessionHandler::IsOfferAvailable());
  At(-1);
  EXPECT_FALSE(SessionHandler::IsOfferAvailable());
  SwrveManager::GetInstance()->starterPackType = StarterPackType::var_new_starter_pack;
  At(1);
  EXPECT_FALSE(SessionHandler::IsOfferAvailable());
}

TEST_F(OfferWindows, APayersPeriodicOfferRunsItsDaysAfterTheTrigger) {
  InAppPurchaseScript::typeOfPayer = Payer::Payer;
  Global::currentOfferType = "Monthly";
  Global::currentOfferTriggerDate = Global::DateText(kStart);
  At(6.5);
  EXPECT_TRUE(SessionHandler::IsOfferAvailable());
  EXPECT_TRUE(Global::IsPeriodicOfferStartedEventSent.Get());
  EXPECT_EQ(Global::offerNameForSpecialOffer, "monthly_pu");
  At(7);
  EXPECT_FALSE(SessionHandler::IsOfferAvailable());
  EXPECT_TRUE(Global::IsPeriodicOfferTerminatedEventSent.Get());
  EXPECT_FALSE(Global::IsPeriodicOfferStartedEventSent.Get());
  Global::offerNameForSpecialOffer = "changed";
  EXPECT_FALSE(SessionHandler::IsOfferAvailable());
  EXPECT_EQ(Global::offerNameForSpecialOffer, "changed") << "later answers change nothing";
}

}  // namespace
}  // namespace kalvette
