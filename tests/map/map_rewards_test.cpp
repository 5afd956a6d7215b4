// The city map's gifts and notices, through the player's door: what shows on
// entering the map, what a tap or the back key pays, and the daily bonus's
// countdown over a day of the device's clock.

#include "level/game_manager.h"
#include "map/city_selection_state.h"
#include "map/map_tables.h"
#include "platform/clock.h"
#include "platform/services.h"
#include "shell/menu_fixture.h"
#include "shell/menu_system_nodes.h"
#include "startup/session_handler.h"
#include "startup/session_records.h"
#include "state/city_arrays.h"
#include "state/date_text.h"
#include "state/player_prefs_x.h"
#include "state/remote_switches.h"
#include "state/session_state.h"

namespace kalvette::testing {
namespace {

const platform::DateTime kNow = *platform::DateTime::Parse("2027-01-07T12:00:00");

// Sets up the map's static state around each test and gives it a clock to move by hand. Time on
// the driver and time on that clock are separate: driver.Wait lets the scene run, while only
// clock->Advance brings a bonus or a gift nearer.
class MapRewards : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    CitySelectionState::isFifteenDayRewardChecked = false;
    Global::starsAchievedPerLevel = {};
    // The earnings factor has to be above zero, since at 0 the daily bonus row is not shown at
    // all. The test for the switched-off bonus overrides it before its Start.
    Global::dailyBonusTimer = {};
    Global::dailyEarningsFactorFromSwrve = 1.0f;
  }
  void TearDown() override {
    Global::starsAchievedPerLevel = {};
    Global::dailyBonusTimer = {};
    Global::dailyEarningsFactorFromSwrve = 0.0f;
    CitySelectionState::isFifteenDayRewardChecked = false;
    ShellTest::TearDown();
  }
  // The device's clock, moved only by the test from here on.
  void TakeClock() {
    clock = std::make_shared<platform::FixedClock>(kNow);
    platform::Services::SetClock(clock);
  }
  CitySelectionState& Map() { return *CitySelectionState::instance(); }
  // Goes out through another state and back, because the map's gift is looked for on entry; the
  // run itself goes on, so once-a-run marks keep their value.
  void ReenterMap() {
    Menu().changeState(StateID::CareerState, false);
    driver.Wait(0.3);
    Menu().changeState(StateID::CitySelectionState, false);
    driver.Wait(0.3);
  }
  void OpenStatScreen() {
    Tap("City_1");
    driver.Wait(0.5);
    ASSERT_TRUE(Visible("StatScreen/Window"));
  }
  // Gives a label's text, not whether a node is visible. A missing node and a node without a label
  // both give an empty string, so a wrong path fails a comparison with real text instead of
  // crashing.
  std::string Shown(const std::string& node) {
    const platform::Node* n = driver.Find(node);
    const auto* label = n ? n->GetComponent<platform::UiLabel>() : nullptr;
    return label ? label->text : std::string();
  }
  std::shared_ptr<platform::FixedClock> clock;
};

TEST_F(MapRewards, ThePlayerBackAfterSeventeenDaysGetsTheGiftOnceARun) {
  struct Case {
    double daysAway;
    bool gift;
  };
  // The two cases sit on either side of the limit, which is inclusive: exactly 17.0 days earns the
  // gift and 16.9 does not.
  for (const Case c : {Case{16.9, false}, Case{17.0, true}}) {
    SCOPED_TRACE(c.daysAway);
    driver.Stop();
    ResetRun();
    CitySelectionState::isFifteenDayRewardChecked = false;
    Start("MainMenu");
    driver.Wait(0.5);
    ASSERT_EQ(Current(), StateID::CitySelectionState);
    ASSERT_FALSE(Visible("WelcomeBackRewardPopUp/Window")) << "a first run has no earlier session";
    // The longest week-day session began that long ago; the map is entered again.
    TakeClock();
    // Counting back from noon on 7 January, 17.0 days gives noon on 21 December, and 16.9 days
    // gives 14:24 that same day.
    const platform::DateTime away = kNow - platform::TimeSpan::FromDays(c.daysAway);
    // Put in place only after the first entry, which must find no earlier session; the re-entry
    // below then sees this one.
    SessionHandler::instance()->sessions.weekDay =
        std::make_shared<SessionData>(SessionData{Global::DateText(away), "00:10:00"});
    ReenterMap();
    EXPECT_EQ(Visible("WelcomeBackRewardPopUp/Window"), c.gift);
    if (!c.gift) continue;
    const int gems = GameManager::TG();
    Tap("WelcomeBackRewardPopUp/Window/Content/ClaimButton");
    // No frame is run between the tap and the key, so the gem count below would show a second
    // payment if the closing popup still accepted the key.
    driver.Back();  // a key right after the tap finds nothing more to pay
    driver.Wait(0.3);
    EXPECT_EQ(GameManager::TG(), gems + Global::welcomeBackRewardAmount);
    EXPECT_FALSE(Visible("WelcomeBackRewardPopUp/Window"));
    EXPECT_EQ(Current(), StateID::CitySelectionState) << "the key did not leave the map";
    ReenterMap();
    EXPECT_FALSE(Visible("WelcomeBackRewardPopUp/Window")) << "entering the map again in the same run";
  }
}

TEST_F(MapRewards, TheDailyBonusCountsDownADayThenPaysOnceAndStartsAgain) {
  // Stars are set and stored before Start, so the street has them whether the map uses the arrays
  // or the store.
  for (int level = 0; level < 5; ++level) Global::starsAchievedPerLevel[level] = 3;
  Global::SaveStarsAchievedPerLevel();
  Start("MainMenu");
  driver.Wait(0.5);
  TakeClock();
  OpenStatScreen();
  // The four counts are levels by stars won, from none to three: 35 untouched and 5 with three
  // stars make the street's 40. The factor matches the one in SetUp.
  const int amount = MapTables::DailyBonus(0, {35, 0, 0, 5}, 1.0f);
  // Guards the test itself: if the stars added nothing to the default amount, the label check
  // could not tell the two apart.
  ASSERT_GT(amount, MapTables::DefaultDailyBonus(0));
  EXPECT_EQ(Shown("DailyBonus/Amount/Amount/Text"), std::to_string(amount));
  EXPECT_FALSE(Visible("DailyBonusClaimButton")) << "a first opening starts the countdown";
  ASSERT_TRUE(Visible("DailyBonusTimerBar"));
  // The countdown runs from 24:00:00, and less 57:56 that leaves 23:02:04. The 1.1 seconds of
  // waiting give the label time to refresh and do not count, as the clock stands still.
  clock->Advance(platform::TimeSpan(0, 0, 57, 56));
  driver.Wait(1.1);
  EXPECT_EQ(Shown("DailyBonusTimerBar/Label"), "23:02:04");

  // Together with the first step this makes 24:00:56, just past the full day.
  clock->Advance(platform::TimeSpan(0, 23, 3, 0));
  driver.Wait(1.1);
  ASSERT_TRUE(Visible("DailyBonusClaimButton")) << driver.Tree();
  EXPECT_FALSE(Visible("DailyBonusTimerBar"));
  const int coins = GameManager::TC();
  Tap("DailyBonusClaimButton");
  EXPECT_FALSE(Visible("DailyBonusClaimButton"));
  // The coins are credited at the tap, before the icons land; the flight is only for show.
  EXPECT_EQ(GameManager::TC(), coins + amount);
  EXPECT_TRUE(Visible("FlyingRewards/CoinIcon(Clone)")) << "the bonus flies to the coin counter";
  driver.Wait(3.0);
  EXPECT_FALSE(Visible("FlyingRewards/CoinIcon(Clone)")) << "and lands there";
  driver.Wait(1.1);
  EXPECT_TRUE(Visible("DailyBonusTimerBar")) << "the next day's countdown runs";
  // The new day counts from the claim, and with the clock standing still the label is still at the
  // full 24 hours after more than four seconds of waiting.
  EXPECT_EQ(Shown("DailyBonusTimerBar/Label"), "24:00:00");
  // Reopening the screen the next minute neither pays nor offers a claim.
  driver.Back();
  driver.Wait(0.3);
  clock->Advance(platform::TimeSpan(0, 0, 1, 0));
  OpenStatScreen();
  EXPECT_FALSE(Visible("DailyBonusClaimButton"));
  EXPECT_EQ(GameManager::TC(), coins + amount);
}

TEST_F(MapRewards, AStreetWithNoStarsHasNoBonusToClaim) {
  Start("MainMenu");
  driver.Wait(0.5);
  OpenStatScreen();
  // Zero stars means a bonus of 0, and then neither the button nor the countdown appears, so
  // opening this screen starts no day's wait.
  EXPECT_EQ(Shown("DailyBonus/Amount/Amount/Text"), "0");
  EXPECT_FALSE(Visible("DailyBonusClaimButton"));
  EXPECT_FALSE(Visible("DailyBonusTimerBar"));
}

// With the bonus switched off its row goes, and its help button with it: no lone help that explains nothing.
// (With it on, the help is tapped below.)
TEST_F(MapRewards, WithTheBonusSwitchedOffItsHelpGoesWithItsRow) {
  Global::dailyEarningsFactorFromSwrve = 0.0f;
  Start("MainMenu");
  driver.Wait(0.5);
  OpenStatScreen();
  EXPECT_FALSE(Visible("DailyBonus/Label"));
  EXPECT_FALSE(Visible("HelpDailyBonus"));
  // The other help button staying visible shows that the stat screen is up and that only the bonus
  // part has gone.
  EXPECT_TRUE(Visible("HelpUpgrades"));
}

TEST_F(MapRewards, BonusCountdownTextCountsWholeDaysAsHours) {
  EXPECT_EQ(CitySelectionState::BonusTimerText(platform::TimeSpan(0, 23, 2, 4)), "23:02:04");
  // One day and two hours read as 26 hours; a day must not drop out of the text.
  EXPECT_EQ(CitySelectionState::BonusTimerText(platform::TimeSpan(1, 2, 3, 4)), "26:03:04");
}

TEST_F(MapRewards, HelpAndBalloonNoticesOpenAndCloseByTapAndBack) {
  Start("MainMenu");
  driver.Wait(0.5);
  OpenStatScreen();
  Tap("HelpDailyBonus");
  ASSERT_TRUE(Visible("LevelRewardPopUp/Window"));
  // Kept for comparison with the popup's text after the help number that has no text of its own.
  const std::string bonusHelp = Shown("LevelRewardPopUp/Window/Content/InfoText/Text");
  EXPECT_FALSE(bonusHelp.empty());
  driver.Back();
  driver.Wait(0.2);
  EXPECT_FALSE(Visible("LevelRewardPopUp/Window"));
  EXPECT_TRUE(Visible("StatScreen/Window")) << "one key closes one popup";
  Map().OnClickShowHelpPopUp(3);  // a help button that names no text keeps the last one
  EXPECT_EQ(Shown("LevelRewardPopUp/Window/Content/InfoText/Text"), bonusHelp);
  Map().OnClickCloseHelpPopUp();
  // With the help closed, this press takes away the stat screen, leaving the map bare for the
  // balloon's tap.
  driver.Back();
  driver.Wait(0.2);

  Tap("HotAirBalloon");
  driver.Wait(0.3);
  ASSERT_TRUE(Visible("CityNotUnlockedPopUp/Window"));
  const std::string balloon = Shown("CityNotUnlockedPopUp/Window/Content/Text/Text");
  driver.Back();
  driver.Wait(0.2);
  EXPECT_FALSE(Visible("CityNotUnlockedPopUp/Window"));
  Map().ShowComingSoon();
  driver.Wait(0.3);
  // Both notices use the same popup, so only the differing text shows that the second one replaced
  // the first.
  EXPECT_NE(Shown("CityNotUnlockedPopUp/Window/Content/Text/Text"), balloon) << "a street still being built says so";
}

// Each help text stands clear above the popup's OK button.
TEST_F(MapRewards, TheHelpTextsStandClearOfTheirOkButton) {
  Start("MainMenu");
  driver.Wait(0.5);
  OpenStatScreen();
  for (const char* help : {"HelpDailyBonus", "HelpUpgrades", "HelpLevels"}) {
    SCOPED_TRACE(help);
    Tap(help);
    driver.Wait(0.3);
    const platform::Node* text = driver.Find("LevelRewardPopUp/Window/Content/InfoText/Text");
    const platform::Node* ok = driver.Find("LevelRewardPopUp/Window/Content/OkButton");
    ASSERT_TRUE(text && ok) << driver.Tree();
    const glm::vec4 box = text->GetComponent<platform::UiRect>()->ScreenRect();
    const glm::vec4 button = ok->GetComponent<platform::UiRect>()->ScreenRect();
    // ScreenRect holds x, y, width and height, so y plus w is the text's lower edge; y grows
    // downwards, and that edge may touch the button's top but not pass it.
    EXPECT_LE(box.y + box.w, button.y) << "the OK button covers the text's last line";
    driver.Back();
    driver.Wait(0.3);
    // The popup has to be gone before the next help button is tapped, or the next pass could
    // measure the old text.
    ASSERT_FALSE(Visible("LevelRewardPopUp/Window"));
  }
}

// A street's "completed" segment is marked once; the last two streets, which
// the segment table has no room for, keep a mark of their own.
TEST_F(MapRewards, EachStreetReportsItsCompletionOnceTheLastTwoIncluded) {
  Start("MainMenu");
  driver.Wait(0.5);
  Global::seg_container = {};
  // Streets 0, 6 and 14 mark segments 6, 24 and 32, so the distance between street and segment is
  // not constant. Streets 15 and 16 go to stored keys that count from one, ending in 16 and 17.
  for (int city : {0, 6, 14, 15, 16}) Map().ReportCityCompletedOnce(city);
  EXPECT_TRUE(Global::seg_container[6]);
  EXPECT_TRUE(Global::seg_container[24]);
  EXPECT_TRUE(Global::seg_container[32]);
  EXPECT_TRUE(PlayerPrefsX::GetBool("SegCityCompleted16"));
  EXPECT_TRUE(PlayerPrefsX::GetBool("SegCityCompleted17"));
  // Both marks are cleared, so the temporary one can only be true again if the next report set it.
  Global::seg_container[6] = false;
  Global::seg_temp_container[6] = false;
  Map().ReportCityCompletedOnce(0);
  EXPECT_TRUE(Global::seg_temp_container[6]) << "a cleared mark is set again";
}

}  // namespace
}  // namespace kalvette::testing
