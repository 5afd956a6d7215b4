// The seasonal event as a player meets it: the game starts on a date, the
// local server's calendar names the edition, the city map's badge announces,
// invites and leads into the series, the series' last win pays once, and the
// next edition runs again.

#include <chrono>
#include <thread>

#include "events/seasonal_event_manager.h"
#include "level/game_manager.h"
#include "level/in_game_state.h"
#include "level/play_mode.h"
#include "level/result_fixture.h"
#include "map/city_progress.h"
#include "map/level_selection.h"
#include "platform/ui_image.h"
#include "shell/menu_fixture.h"
#include "shell/menu_system_nodes.h"
#include "startup/road_fixture.h"
#include "state/analytics_context.h"
#include "state/city_arrays.h"
#include "state/global_tables.h"
#include "state/run_context.h"
#include "state/stored_events.h"
#include "state/stored_guides.h"
#include "state/stored_unlocks.h"

namespace kalvette::testing {
namespace {

class SeasonalMap : public Road {
 protected:
  void TearDown() override {
    SeasonalEventManager::ResetRunStatics();
    Global::latestLevelUnlocked = Global::Filled(1);
    Road::TearDown();
  }
  // The game started on `now` by a player past the pizza street's gate level, on the city map.
  void OnMapAt(const std::string& now) {
    driver.Stop();
    ResetRun();
    SeasonalEventManager::ResetRunStatics();
    Start({.now = now});
    AcceptAndSignIn();
    Tap("GuestLogin");
    ASSERT_TRUE(OnCityMap());
    Global::isPastaOnBoardingDone.Set(true);
    Global::latestLevelUnlocked[1] = Global::Lfirebase_allproductUnlockedIncity[1] + 1;
    // The dates come with the live-operations answer; the map's next look reads them.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (Global::seasonalFinalEndDateText.Get().empty() && std::chrono::steady_clock::now() < until) {
      driver.Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_NE(SeasonalEventManager::instance(), nullptr);
    SeasonalEventManager::instance()->EvaluateSeasonalEvent();
    driver.Wait(1.2);
  }
  SeasonalEventManager& Manager() { return *SeasonalEventManager::instance(); }
  bool BadgeShown(const platform::Ref<platform::Node>& badge) { return Shown(badge); }
};

// The calendar's editions start on the 10th of March, June, September and December and run 21 days.
TEST_F(SeasonalMap, TheBadgeFollowsTheWindowOfEachEdition) {
  const struct {
    const char* when;
    const char* now;
    bool announced, invited;
  } cases[] = {
      {"a week before the first edition", "2027-03-03T12:00:00", false, false},
      {"two days before it: announced", "2027-03-08T12:00:00", true, false},
      {"inside it", "2027-03-12T12:00:00", false, true},
      {"after it", "2027-04-05T12:00:00", false, false},
      {"inside the next edition", "2027-06-12T12:00:00", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.when);
    OnMapAt(c.now);
    EXPECT_EQ(BadgeShown(Manager().seasonalEventAnnouncementPopUp), c.announced) << driver.Tree();
    EXPECT_EQ(BadgeShown(Manager().HalloweenParticipateButton), c.invited);
    EXPECT_FALSE(BadgeShown(Manager().HalloweenChallengeButton)) << "nobody has joined";
    if (c.announced) EXPECT_FALSE(Manager().announcementButtonTimerText->text.empty()) << "the countdown runs";
  }
}

// Joined by touches; the fifteenth win pays once; the next edition can be joined and paid again.
TEST_F(SeasonalMap, AJoinedEditionPaysItsRewardOnceAndTheNextRunsAgain) {
  for (const char* now : {"2027-03-12T12:00:00", "2027-06-12T12:00:00"}) {
    SCOPED_TRACE(now);
    OnMapAt(now);
    GameManager::SetTC(20000);
    GameManager::SetTG(20);
    Tap("SeasonalParticipateButton");
    ASSERT_TRUE(Shown(Manager().HalloweenParticipatePopup));
    EXPECT_EQ(Manager().CoinsRequired->text, "16500");
    Tap("SeasonalParticipatePopUp/Window/Content/Join");
    ASSERT_TRUE(SeasonalEventManager::EventParticipated());
    EXPECT_EQ(GameManager::TC(), 20000 - 16500);
    EXPECT_EQ(GameManager::TG(), 20 - 14);
    EXPECT_EQ(SeasonalEventManager::IsSeasonalEventClicked, 1);
    EXPECT_EQ(LevelSelection::CurrentBoard(), CityProgress::Board::kSeasonal) << "the series' board is next";
    EXPECT_TRUE(PlayMode::Current().Is(PlayModeKind::kSeasonal));

    // The last level won: the reward lands once, whatever asks for it again.
    Global::seasonalEventLevelNo = 15;
    ASSERT_TRUE(SeasonalEventManager::ClaimSeasonalReward(15));
    EXPECT_FALSE(SeasonalEventManager::ClaimSeasonalReward(15));
    EXPECT_EQ(GameManager::TC(), 3500 + 30000);
    EXPECT_EQ(GameManager::TG(), 6 + 30);
    Manager().EvaluateSeasonalEvent();
    driver.Wait(1.2);
    EXPECT_FALSE(Shown(Manager().HalloweenParticipateButton)) << "a paid edition does not invite again";
    EXPECT_FALSE(Shown(Manager().HalloweenChallengeButton));
  }
}

// The map dresses for the feast while it is open: lanterns in place of the fairground bulbs between
// the cards, pumpkins and bats on the landscape; the stat screen's panel, once joined, takes its ribbon
// and counts the series in its sweets. Before the window the map is as on any day.
TEST_F(SeasonalMap, TheMapDressesForTheFeastWhileItIsOpen) {
  const struct {
    const char* when;
    const char* now;
    bool open;
  } cases[] = {
      {"a week before the first edition", "2027-03-03T12:00:00", false},
      {"inside it", "2027-03-12T12:00:00", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.when);
    OnMapAt(c.now);
    driver.Frames(2);
    EXPECT_EQ(driver.Find("SeasonalDecorations/Pumpkins1") != nullptr, c.open) << driver.Tree();
    EXPECT_EQ(driver.Find("String0/Bulb0/Lantern") != nullptr, c.open);
    EXPECT_EQ(driver.Find("String0/Bulb0/Light") != nullptr, !c.open);
    if (!c.open) continue;
    GameManager::SetTC(20000);
    GameManager::SetTG(20);
    Global::citiesUnlocked[1] = true;  // the buy-in opens the feast's street's stat screen
    Tap("SeasonalParticipateButton");
    Tap("SeasonalParticipatePopUp/Window/Content/Join");
    driver.Wait(0.5);
    ASSERT_TRUE(SeasonalEventManager::EventParticipated());
    const platform::Node* header = driver.Find("ChallengePanel/Header");
    ASSERT_TRUE(header) << driver.Tree();
    EXPECT_EQ(header->GetComponent<platform::UiImage>()->sprite->name, "SeasonalStatHeader");
    const platform::Node* star = driver.Find("ChallengePanel/RoadStar0");
    ASSERT_TRUE(star);
    EXPECT_EQ(star->GetComponent<platform::UiImage>()->sprite->name, "SeasonalCandyGrey") << "no level won yet";
    EXPECT_TRUE(driver.Find("SeasonalDecorations/Pumpkins1"));
    Global::citiesUnlocked[1] = false;
  }
}

// A buy-in short of coins or gems says so and offers the store, on the tab of what ran short.
TEST_F(SeasonalMap, ABuyInShortOfCurrencyOffersTheStoreOnTheTabThatRanShort) {
  struct Case {
    int coins, gems;
    const char* tab;
  };
  for (const Case& c : {Case{16499, 14, "CoinPackMenu/CoinPack1"}, Case{20000, 13, "GemPackMenu/GemPack1"}}) {
    SCOPED_TRACE(c.tab);
    OnMapAt("2027-03-12T12:00:00");
    GameManager::SetTC(c.coins);
    GameManager::SetTG(c.gems);
    Tap("SeasonalParticipateButton");
    Tap("SeasonalParticipatePopUp/Window/Content/Join");
    driver.Wait(0.3);
    EXPECT_FALSE(SeasonalEventManager::EventParticipated());
    EXPECT_EQ(GameManager::TC(), c.coins);
    EXPECT_EQ(GameManager::TG(), c.gems);
    ASSERT_TRUE(Until("TextPopUp/Window/Content/StoreOkButton", 1.0));
    Tap("TextPopUp/Window/Content/StoreOkButton");
    driver.Wait(0.5);
    EXPECT_EQ(MenuSystem::instance()->CurrentStateID(), StateID::StoreMenuState);
    EXPECT_TRUE(Until(c.tab, 2.0));
  }
}

// The series' levels on the result screen: a lit ticket is the win.
class SeasonalResultTest : public ResultTest {
 protected:
  void SetUp() override {
    ResultTest::SetUp();
    SeasonalEventManager::ResetRunStatics();
    SeasonalEventManager::isSeasonalEventRunning = true;
    SeasonalEventManager::IsSeasonalEventClicked = 1;
    Global::EventParticipated.Set(true);
    Global::isSeasonalEventRewardClaimed.Set(false);
    Global::isSeasonalEventCompleted.Set(false);
    Global::starsAchievedPerSeasonalEvent = {};
    Global::LatestSeasonalEventLevelUnlocked.Set(1);
  }
  void TearDown() override {
    SeasonalEventManager::ResetRunStatics();
    Global::starsAchievedPerSeasonalEvent = {};
    ResultTest::TearDown();
  }
  void EndSeasonalLevel(int number, bool ticket) {
    Global::cityID = 1;
    Global::seasonalEventLevelNo = number;
    InGameState& screen = *InGameState::instance();
    platform::Node& lit = platform::CreateNode("GoldTicket", &screen.node());
    lit.SetActive(ticket);
    screen.goldTicketEnable = &lit;
    MenuSystem::isBackDisabled = true;
    Menu().changeState(StateID::LevelResultState, false);
    driver.Wait(1.5);
  }
};

TEST_F(SeasonalResultTest, EachWinIsKeptAndTheLastOnePaysTheSeriesOnce) {
  ASSERT_TRUE(PlayMode::Current().Is(PlayModeKind::kSeasonal));
  Restart("City2");  // the series is played on the pizza street
  EndSeasonalLevel(3, true);
  EXPECT_EQ(Global::starsAchievedPerSeasonalEvent[2], 1);
  EXPECT_EQ(Global::LatestSeasonalEventLevelUnlocked.Get(), 4);
  Global::starsAchievedPerSeasonalEvent = {};
  Global::LoadEventStarsAchievedPerLevel();
  EXPECT_EQ(Global::starsAchievedPerSeasonalEvent[2], 1) << "the win is stored";

  Restart("City2");
  EndSeasonalLevel(4, false);
  EXPECT_EQ(Global::starsAchievedPerSeasonalEvent[3], 0) << "a loss keeps nothing";

  const int coins = GameManager::TC(), gems = GameManager::TG();
  Restart("City2");
  EndSeasonalLevel(15, true);
  EXPECT_EQ(GameManager::TC(), coins + 30000);
  EXPECT_EQ(GameManager::TG(), gems + 30);
  EXPECT_TRUE(Global::isSeasonalEventCompleted.Get()) << "the level map's popup is due";
  EXPECT_EQ(Global::sourceType.value_or(""), "Seasonal Event Reward") << "the reward is reported as sourced";
  EXPECT_EQ(Global::gcSourced, "30000");
  EXPECT_EQ(Global::pcSourced, "30");
  EXPECT_FALSE(SeasonalEventManager::EventParticipated()) << "the edition is closed";
  EXPECT_TRUE(PlayMode::Current().Is(PlayModeKind::kSeasonal)) << "the result still leaves as the series' does";

  Restart("City2");
  const int coinsAfter = GameManager::TC(), gemsAfter = GameManager::TG();
  EndSeasonalLevel(15, true);
  EXPECT_EQ(GameManager::TC(), coinsAfter) << "paid once";
  EXPECT_EQ(GameManager::TG(), gemsAfter);
}

}  // namespace
}  // namespace kalvette::testing
