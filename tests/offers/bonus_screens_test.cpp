// The bonus screens as a player drives them, in the menu scene: the party bus
// sent, back and claimed by touches, and the daily reward collected on the map.

#include "channel/plugin_halvorn.h"
#include "level/game_manager.h"
#include "level/generate_collectable_coins.h"
#include "level/reward_icons.h"
#include "offers/ad_manager.h"
#include "offers/advertising.h"
#include "offers/coin_to_gem_converter.h"
#include "offers/daily_reward_system.h"
#include "offers/slot_machine_state.h"
#include "shell/localization.h"
#include "shell/menu_fixture.h"
#include "startup/config_response.h"
#include "startup/session_handler.h"
#include "state/date_text.h"
#include "state/session_state.h"
#include "state/stored_guides.h"
#include "store/mini_store_script.h"
#include "title/main_menu_state.h"

namespace kalvette::testing {
namespace {

// Runs the real menu scene and works it by touches. The helpers look at the reward icons in
// flight, to tell a payment from the animation that goes with it.
class BonusScreens : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // Stored before Start(), since the tests expect the scene to open on the map and not in the
    // welcome.
    Global::isWelcomingOnBoardingDone.Set(true);
  }
  // The game clock's raw reading.
  void At(platform::DateTime when) { SessionHandler::instance()->currentTimeFromServer = when; }
  static inline const platform::DateTime kNow = platform::DateTime::Utc(2027, 1, 7, 12, 0);

  // The reward icon now in flight, which must be the only one, and where it lands.
  static const MoveCollectable* OneIconInFlight() {
    // Null stands for no holder, no icon or more than one, so a single null check covers them all.
    // The pointer is good only while the icon flies; use it before the next wait.
    const GenerateCollectableCoins* icons = GenerateCollectableCoins::instance();
    if (!icons || !icons->parentObj || icons->parentObj->ChildCount() != 1) return nullptr;
    return icons->parentObj->Child(0)->GetComponent<MoveCollectable>();
  }
  // The tests compare positions for exact equality, so the expected spot comes from
  // HolderPosition() and not from figures worked out here. An unset counter is passed on as null.
  static glm::vec3 Spot(const platform::Ref<platform::UiLabel>& counter) {
    return GenerateCollectableCoins::HolderPosition(counter ? &counter->node() : nullptr);
  }
  // -1 tells a missing holder from an empty one. A check for 0 therefore fails when there is no
  // generator, instead of passing by accident.
  static int IconsInFlight() {
    const GenerateCollectableCoins* icons = GenerateCollectableCoins::instance();
    return icons && icons->parentObj ? static_cast<int>(icons->parentObj->ChildCount()) : -1;
  }
};

TEST_F(BonusScreens, ThePartyBusIsSentComesBackAndIsClaimedByTouches) {
  Start("MainMenu");
  driver.Wait(1.0);
  ASSERT_EQ(Current(), StateID::CitySelectionState);
  At(kNow);
  GameManager::SetTG(12);
  Menu().changeState(StateID::SlotMachineState, false);
  driver.Wait(0.5);
  Tap("ParticipateButton");
  driver.Wait(1.5);
  ASSERT_TRUE(CoinToGemConverter::IsCoolDownPeriodOn());
  EXPECT_TRUE(Visible("Trip")) << "the bus is away";
  EXPECT_FALSE(Visible("ParticipateButton"));
  CoinToGemConverter* bus = CoinToGemConverter::instance();
  ASSERT_NE(bus, nullptr);
  // Noted while the bus is away, so that the claim can be checked against the offer made at the
  // start: 12 gems plus this payout.
  const int payout = bus->gemsOffered;
  ASSERT_TRUE(SlotMachineState::instance() && SlotMachineState::instance()->slotMachineUI);
  const platform::Node* page = SlotMachineState::instance()->slotMachineUI->FindDeep("BusPage");
  ASSERT_NE(page, nullptr);
  const platform::Node* title = page->FindDeep("Title");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->GetComponent<platform::UiLabel>()->text, Localization::Get("partyBus"))
      << "the page's title does not say the bus is here while it is away";

  // Back on the map part way through a second, the bus's badge counts whole seconds.
  At(kNow.AddMilliseconds(2'000'181));
  Tap("PartyBusBack");
  driver.Wait(1.2);
  ASSERT_TRUE(bus->cityMapTimerText);
  const std::string badge = bus->cityMapTimerText->text;
  EXPECT_EQ(badge.size(), 8u) << badge;
  EXPECT_EQ(badge.find('.'), std::string::npos) << badge;
  Menu().changeState(StateID::SlotMachineState, false);
  driver.Wait(0.5);

  // Two seconds past the cool-down. The bus notices its return in a later frame, so the loop
  // allows up to ten waits of half a second.
  At(kNow.AddHours(bus->cooldownDurationInHrs).AddSeconds(2));
  for (int i = 0; i < 10 && !CoinToGemConverter::CanClaimConvertedReward(); ++i) driver.Wait(0.5);
  ASSERT_TRUE(CoinToGemConverter::CanClaimConvertedReward());
  driver.Wait(0.5);
  // With no icon in flight before the tap, the one found after it must come from the claim.
  ASSERT_EQ(IconsInFlight(), 0);
  Tap("ClaimButton");
  // Checked straight after the tap, with the icon still on its way: the gems are paid by the
  // claim, not by the landing.
  EXPECT_EQ(GameManager::TG(), 12 + payout);
  EXPECT_EQ(CoinToGemConverter::StatusName(), "bus_idle");
  const MoveCollectable* gem = OneIconInFlight();
  ASSERT_NE(gem, nullptr) << "the claimed gems fly";
  EXPECT_NE(gem->node().name.find("Gem"), std::string::npos) << gem->node().name;
  ASSERT_NE(SlotMachineState::instance(), nullptr);
  EXPECT_EQ(gem->targetPos, Spot(SlotMachineState::instance()->gemText)) << "to the screen's gem counter";
  driver.Wait(1.5);
  EXPECT_TRUE(Visible("ParticipateButton")) << "home again";
  Tap("PartyBusBack");
  driver.Wait(0.5);
  EXPECT_EQ(Current(), StateID::CitySelectionState);
  // The icon has had time to land, and the balance has not moved again.
  EXPECT_EQ(GameManager::TG(), 12 + payout);
}

TEST_F(BonusScreens, TheNextDaysRewardIsPaidOnTheMapAndCollectedByItsButton) {
  Start("MainMenu");
  driver.Wait(1.0);
  ASSERT_EQ(Current(), StateID::CitySelectionState);
  ConfigResponse::LoadBalanceDocument();
  // Yesterday was the calendar's first day.
  At(kNow);
  // Days count from zero: with the start set to yesterday, that was day 0 and today is day 1. The
  // last arrival is moved back as well, so this entry counts as the first of a new day.
  DailyRewardSystem::dateInitialized.Set(Global::DateText(kNow.AddDays(-1)));
  DailyRewardSystem::SetLastTimeUserArrived(kNow.AddDays(-1));
  const int coins = GameManager::TC();
  // Back on the map: its entry moves the calendar on.
  Menu().changeState(StateID::SlotMachineState, false);
  driver.Wait(0.5);
  Tap("PartyBusBack");
  driver.Wait(0.8);
  ASSERT_TRUE(Visible("DailyRewardPopUp/Window")) << driver.Tree();
  EXPECT_EQ(DailyRewardSystem::userCurrentDayInGame.Get(), 1);
  // Measured before the button is touched. The coins are already paid on entering the map, and
  // CollectButton only closes the popup and sends the icon off.
  const int paid = GameManager::TC() - coins;
  EXPECT_GT(paid, 0) << "day 1 pays coins when it comes";
  ASSERT_EQ(IconsInFlight(), 0);
  Tap("CollectButton");
  const MoveCollectable* coin = OneIconInFlight();
  ASSERT_NE(coin, nullptr) << "the day's coins fly";
  EXPECT_NE(coin->node().name.find("Coin"), std::string::npos) << coin->node().name;
  ASSERT_NE(MainMenuState::instance(), nullptr);
  EXPECT_EQ(coin->targetPos, Spot(MainMenuState::instance()->menuHudTotalCoins)) << "to the menu's coin counter";
  driver.Wait(1.0);
  EXPECT_FALSE(Visible("DailyRewardPopUp/Window"));
  EXPECT_FALSE(Global::isShowingDailyReward);
  // Waits up to three seconds and stops as soon as the holder is empty.
  for (int i = 0; i < 6 && IconsInFlight() > 0; ++i) driver.Wait(0.5);
  EXPECT_EQ(IconsInFlight(), 0) << "the icon lands";
  EXPECT_EQ(GameManager::TC() - coins, paid) << "collecting pays nothing more";
}

// No video serves the free spin in this edition: its tap is taken once per
// scene and spins nothing; the bets go on as before.
TEST_F(BonusScreens, TheCasinosFreeSpinIsTakenOnceAndSpinsNothing) {
  Start("MainMenu");
  driver.Wait(1.0);
  // Half of the 100 bet made below, and a known balance that would show any coin won or taken by
  // the free spin.
  GameManager::SetTC(50);
  Menu().changeState(StateID::CasinoState, false);
  driver.Wait(0.6);
  EXPECT_TRUE(Visible("FreeSpinButton"));
  EXPECT_FALSE(Visible("FreeSpinGrey"));
  AdManager* ads = AdManager::instance();
  ASSERT_NE(ads, nullptr);
  ASSERT_TRUE(ads->freeSpinEnabledButton && ads->freeSpinTimer && ads->freeSpinText);
  Tap("FreeSpinButton");
  EXPECT_TRUE(ads->isAdForFreeSpinClicked);
  // Long enough for a spin to start and pay if the tap had set one off.
  driver.Wait(3.5);
  EXPECT_TRUE(ads->isAdForFreeSpinClicked) << "only a paid video frees the button again";
  EXPECT_FALSE(AdManager::isTimerStartedForCruseRoyalFreeSpin.Get()) << "no cool-down without a paid video";
  EXPECT_EQ(GameManager::TC(), 50);
  EXPECT_TRUE(Visible("FreeSpinButton"));

  // The free spin's request is still pending, yet the bet is handled as usual: 50 coins are too
  // few for 100, so the popup opens and nothing is taken.
  Tap("Bet100");
  driver.Wait(0.3);
  EXPECT_TRUE(Visible("CasinoNotEnoughCoins/Window")) << "50 coins do not pay the bet";
  EXPECT_EQ(GameManager::TC(), 50);
}

// The mini store's preferential video pays the amounts it shows, once, when the
// watched video's result is collected.
TEST_F(BonusScreens, TheMiniStoresPreferentialVideoPaysTheAmountsItShowsOnce) {
  Start("MainMenu");
  driver.Wait(1.0);
  MiniStoreScript* mini = MiniStoreScript::instance();
  ASSERT_NE(mini, nullptr);
  mini->DisplayMiniStore();
  driver.Wait(0.5);
  // The amounts are static and are copied before the video, so the payment is compared with what
  // the labels showed at the time of the tap.
  const int coins = MiniStoreScript::coinorgemNumber, gems = MiniStoreScript::coinorgemNumber_1;
  ASSERT_TRUE(coins >= 1 && coins <= 625 && gems >= 1 && gems <= 3) << coins << " " << gems;
  EXPECT_EQ(mini->coin_1->text, std::to_string(coins));
  EXPECT_EQ(mini->gem_1->text, std::to_string(gems));
  GameManager::SetTC(10);
  GameManager::SetTG(2);
  // The channel's plug-in comes with the channel build; here the test stands in for it.
  PluginHalvorn* channel = PluginHalvorn::Instance();
  // Made only when the scene has none, so there are never two bridges to take the request.
  if (!channel) channel = &platform::CreateNode("PluginHalvorn").AddComponent<PluginHalvorn>();
  Tap("PreferentialWatchButton");
  EXPECT_TRUE(Advertising::coinorgem) << "the request waits for its video";
  EXPECT_FALSE(Visible("CoinOrGemSettlement/Window")) << "nothing is paid before the video";

  // The answer ends the request and opens the result but pays nothing itself; the coins and gems
  // come with the collect button.
  channel->AdShowSuccessCallBack("watched");
  driver.Wait(0.5);
  EXPECT_FALSE(Advertising::coinorgem);
  ASSERT_TRUE(Visible("CoinOrGemSettlement/Window"));
  Tap("CoinOrGemCollectButton");
  EXPECT_EQ(GameManager::TC(), 10 + coins);
  EXPECT_EQ(GameManager::TG(), 2 + gems);
  // Once the window has closed its button is gone too, so the same result cannot be collected by
  // another touch.
  driver.Wait(0.5);
  EXPECT_FALSE(Visible("CoinOrGemSettlement/Window"));
  EXPECT_FALSE(Visible("CoinOrGemCollectButton"));
  EXPECT_EQ(GameManager::TC(), 10 + coins) << "a result pays once";
}

}  // namespace
}  // namespace kalvette::testing
