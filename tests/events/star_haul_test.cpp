// The star haul through the player's door: the stand-in's calendar names each
// edition and serves its two files, the city map opens the haul, milestones are
// claimed by tapping, a level's new stars fly into the jar on the result
// screen, and a restart keeps every count and pays nothing twice.

#include <filesystem>

#include "analytics/swrve_manager.h"
#include "events/star_collect_event_system.h"
#include "events/star_collect_stored.h"
#include "events/star_collect_supplier.h"
#include "events/star_haul_fixture.h"
#include "level/game_manager.h"
#include "level/player_experience.h"
#include "level/result_fixture.h"
#include "map/city_selection_state.h"
#include "map/map_tables.h"
#include "offers/daily_reward_system.h"
#include "platform/bytes.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/resources.h"
#include "platform/services.h"
#include "sandbox/event_calendar.h"
#include "sandbox/star_collect_files.h"
#include "save/pending_feature_values.h"
#include "shell/menu_fixture.h"
#include "shell/menu_system_nodes.h"
#include "state/city_arrays.h"
#include "state/date_text.h"
#include "state/remote_switches.h"
#include "state/stored_events.h"
#include "state/stored_progress.h"
#include "state/stored_session.h"
#include "state/vx_data.h"

namespace kalvette::testing {
namespace {

namespace pending = save::pending;

platform::DateTime GameNow() { return *platform::DateTime::Parse("2027-01-07T12:00:00"); }

class StarHaulMapTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ResetHaul();
    Global::starsAchievedPerLevel = {};
    Global::starsAchievedPerLevel[7] = 1;  // past the first street's eighth level: eligible
    registerExtra = [] { Global::IsDemoLevelCompleted.Set(true); };
  }
  void TearDown() override {
    Global::starsAchievedPerLevel = {};
    ShellTest::TearDown();
    ResetHaul();
    if (!profile.empty()) std::filesystem::remove_all(profile);
  }
  // Enters the city map with the edition of `now` served, and waits for the haul panel (or not).
  void OpenMap(platform::DateTime now) {
    SwitchHaulOn();
    ServeEdition(now);
    Menu().changeState(StateID::CareerState, false);
    driver.Wait(0.3);
    Menu().changeState(StateID::CitySelectionState, false);
    driver.Wait(3.0);
  }
  // The game on a profile of the test's own, which a restart keeps.
  void StartKept() {
    if (profile.empty()) {
      profile = std::filesystem::temp_directory_path() /
                ("star-haul-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
      std::filesystem::remove_all(profile);
    }
    playtest::DriverOptions options;
    options.firstScene = "MainMenu";
    options.profile = profile;
    options.now = "2027-01-07T12:00:00";
    options.registerMoreScenes = [extra = registerExtra] {
      RegisterShellScenes();
      StoreProgressArrays();
      if (extra) extra();
    };
    std::string error;
    ASSERT_TRUE(driver.Start(options, &error)) << error;
    driver.Wait(0.3);
  }
  void RestartKept() {
    driver.Stop();
    ResetRun();
    ResetHaul();
    FreshProcess();
    Global::starsAchievedPerLevel[7] = 1;
    StartKept();
  }
  std::filesystem::path profile;
  bool HaulShown() { return Visible("StarHaulPanel/Window"); }
  std::string Words(const std::string& node) {
    const platform::Node* n = driver.Find(node);
    const auto* label = n ? n->GetComponent<platform::UiLabel>() : nullptr;
    return label ? label->text : "(not shown)";
  }
  bool RewardShown() { return Visible("StarHaulReward/Window"); }
  bool EndShown() { return Visible("StarHaulEnd/Window"); }
  void WaitFor(const std::string& node) {
    std::string error;
    ASSERT_TRUE(driver.Until(node, 10, &error)) << error << "\n" << driver.Tree();
  }
  // Stars landing in the jar, then the reward panel that the count reaches.
  void AddStars(int stars) {
    StarCollectEventSystem::UpdateStars(stars);
    driver.Wait(2.5);
  }
  // Marks 1 and 2 claimed on the map; the last mark's reward comes half a second after the map looks, the
  // player opens the goals meanwhile and claims it over them, away from the maps.
  void ClaimTheLastMarkOverTheGoals() {
    for (int mark = 0; mark < 2; ++mark) {
      AddStars(3);
      WaitFor("StarHaulReward/Window/Content/ClaimButton");
      Tap("StarHaulReward/Window/Content/ClaimButton");
      driver.Wait(1.0);
    }
    const int gems = GameManager::TG();
    pending::EventStarsCollected.Set(9);
    StarCollectEventSystem::Instance()->CheckUnclaimedRewards();
    driver.Wait(0.3);
    ASSERT_FALSE(RewardShown());
    Tap("GoalsButton");
    WaitFor("StarHaulReward/Window/Content/ClaimButton");
    ASSERT_EQ(Menu().CurrentStateID(), StateID::AchievementState);
    Tap("StarHaulReward/Window/Content/ClaimButton");
    driver.Wait(1.0);
    EXPECT_EQ(GameManager::TG(), gems + 25);
    EXPECT_TRUE(pending::Milestone3RewardCollected.Get());
  }
};

TEST_F(StarHaulMapTest, TwoEditionsRunOnceEachAndEveryMilestonePaysOnce) {
  StartKept();
  const int edition = sandbox::StarCollectionEdition(GameNow()).version;
  OpenMap(GameNow());
  ASSERT_TRUE(HaulShown()) << driver.Tree();
  EXPECT_TRUE(pending::IsStarCollectEventTimerStarted.Get());
  EXPECT_EQ(pending::CurrenctStarCollectEventVersionNum.Get(), edition);
  Tap("StarHaulPanel/Window/CloseButton");
  driver.Wait(0.5);
  EXPECT_FALSE(HaulShown());

  // Variant A: 3, 6 and 9 stars pay 5, 10 and 25 gems, each once.
  const int gems = GameManager::TG();
  AddStars(2);
  EXPECT_FALSE(RewardShown()) << "two stars reach no mark";
  AddStars(1);
  WaitFor("StarHaulReward/Window/Content/ClaimButton");
  Tap("StarHaulReward/Window/Content/ClaimButton");
  EXPECT_TRUE(Visible("FlyingRewards/StarHaulGemIcon(Clone)")) << "the gems fly as the haul's own gem";
  EXPECT_FALSE(Visible("FlyingRewards/GemIcon(Clone)"));
  EXPECT_FALSE(StarCollectEventSystem::gemForStarCollect) << "for that one icon only";
  driver.Wait(0.5);
  EXPECT_EQ(GameManager::TG(), gems + 5);
  EXPECT_TRUE(pending::Milestone1RewardCollected.Get());
  EXPECT_FALSE(RewardShown());

  // A restart loses nothing and pays nothing again.
  RestartKept();
  OpenMap(GameNow());
  EXPECT_EQ(StarCollectEventSystem::EventStarsCollected(), 3);
  EXPECT_EQ(GameManager::TG(), gems + 5);
  EXPECT_FALSE(RewardShown());
  if (HaulShown()) Tap("StarHaulPanel/Window/CloseButton");

  AddStars(3);
  WaitFor("StarHaulReward/Window/Content/ClaimButton");
  driver.Back();  // the back key claims as the button does
  driver.Wait(0.5);
  EXPECT_EQ(GameManager::TG(), gems + 15);
  AddStars(5);
  EXPECT_EQ(StarCollectEventSystem::EventStarsCollected(), 9) << "the jar stops at the last mark";
  WaitFor("StarHaulReward/Window/Content/ClaimButton");
  Tap("StarHaulReward/Window/Content/ClaimButton");
  WaitFor("StarHaulEnd/Window/Content/OkButton");
  EXPECT_EQ(GameManager::TG(), gems + 40);
  EXPECT_EQ(pending::EventGemsCollected.Get(), 40);
  EXPECT_EQ(Global::ParticipatedEventVersionNumber.Get(), edition) << "the third claim ends the run";
  EXPECT_FALSE(pending::IsStarCollectEventTimerStarted.Get());
  Tap("StarHaulEnd/Window/Content/OkButton");
  driver.Wait(0.5);
  EXPECT_EQ(StarCollectEventSystem::EventStarsCollected(), 0);

  // The same edition never runs twice.
  OpenMap(GameNow());
  EXPECT_FALSE(HaulShown());
  EXPECT_FALSE(Visible("StarHaulJarButton/Button"));

  // The next month's edition starts a fresh run with an empty jar once its files are in.
  const platform::DateTime next = GameNow().AddDays(28);
  RestartKept();
  platform::Services::SetClock(std::make_shared<platform::FixedClock>(next));
  StarCollectSupplier::TakeConfiguration(HaulCalendar(next));
  EXPECT_FALSE(StarCollectEventSystem::eventFileDownloaded) << "a new version's file is not on the device yet";
  OpenMap(next);
  ASSERT_TRUE(HaulShown()) << driver.Tree();
  EXPECT_EQ(pending::CurrenctStarCollectEventVersionNum.Get(), edition + 1);
  EXPECT_EQ(StarCollectEventSystem::EventStarsCollected(), 0);
  EXPECT_EQ(pending::EventGemsCollected.Get(), 0);
}

// Claimed over the goals, the last mark ends the run as soon as the player is back on the map: the end
// panel opens there and the jar is gone.
TEST_F(StarHaulMapTest, TheLastMarkClaimedOverTheGoalsEndsTheRunBackOnTheMap) {
  StartKept();
  const int edition = sandbox::StarCollectionEdition(GameNow()).version;
  OpenMap(GameNow());
  ASSERT_TRUE(HaulShown()) << driver.Tree();
  Tap("StarHaulPanel/Window/CloseButton");
  driver.Wait(0.5);
  ASSERT_NO_FATAL_FAILURE(ClaimTheLastMarkOverTheGoals());
  EXPECT_FALSE(Visible("StarHaulJarButton/Button")) << "a jar with every mark claimed";
  Tap("GoalsScreen/Window/CloseButton");
  WaitFor("StarHaulEnd/Window/Content/OkButton");
  EXPECT_EQ(Menu().CurrentStateID(), StateID::CitySelectionState);
  EXPECT_FALSE(pending::IsStarCollectEventTimerStarted.Get());
  EXPECT_EQ(Global::ParticipatedEventVersionNumber.Get(), edition);
  Tap("StarHaulEnd/Window/Content/OkButton");
  driver.Wait(1.0);
  EXPECT_FALSE(Visible("StarHaulJarButton/Button"));
}

// Quit over the goals right after that claim, the game is started again once the edition's window has
// closed and the next one is announced but not open: the old run's jar does not come back on the map.
TEST_F(StarHaulMapTest, TheLastMarkClaimedOverTheGoalsShowsNoJarAfterTheWindow) {
  StartKept();
  const sandbox::EventEdition e = sandbox::StarCollectionEdition(GameNow());
  OpenMap(GameNow());
  ASSERT_TRUE(HaulShown()) << driver.Tree();
  Tap("StarHaulPanel/Window/CloseButton");
  driver.Wait(0.5);
  ASSERT_NO_FATAL_FAILURE(ClaimTheLastMarkOverTheGoals());

  const platform::DateTime after = e.end.AddHours(1);
  ASSERT_GT(sandbox::StarCollectionEdition(after).start, after) << "the next edition is not open yet";
  RestartKept();
  platform::Services::SetClock(std::make_shared<platform::FixedClock>(after));
  OpenMap(after);
  // A new day's gift opens first; closed, the map is looked at again.
  if (Visible("DailyRewardPopUp/Window")) Tap("DailyRewardPopUp/Window/CloseButton");
  OpenMap(after);
  EXPECT_FALSE(Visible("StarHaulJarButton/Button")) << "the old run's jar after its window\n" << driver.Tree();
  EXPECT_FALSE(pending::IsStarCollectEventTimerStarted.Get());
  EXPECT_EQ(Global::ParticipatedEventVersionNumber.Get(), e.version);
  EXPECT_FALSE(HaulShown()) << "the next edition has not opened";
}

// A mark reached whose reward waits for its panel says, in the haul's line, that the reward is there, not
// that it is 0 stars away; once claimed the line counts to the next mark.
TEST_F(StarHaulMapTest, AReachedMarkSaysItsRewardIsReady) {
  StartKept();
  OpenMap(GameNow());
  ASSERT_TRUE(HaulShown()) << driver.Tree();
  const std::string line = "StarHaulPanel/Window/Content/NextReward/Label";
  EXPECT_EQ(Words(line), "Next reward in 3 stars");
  AddStars(2);
  EXPECT_EQ(Words(line), "Next reward in 1 star");
  AddStars(1);
  WaitFor("StarHaulReward/Window/Content/ClaimButton");
  // The haul's panel gave way to the reward's; its line is what it shows when it opens again.
  EXPECT_EQ(StarCollectEventSystem::Instance()->txtNextRewardDesc->text, "Your reward is ready!");
  Tap("StarHaulReward/Window/Content/ClaimButton");
  driver.Wait(1);
  Tap("StarHaulJarButton/Button");
  WaitFor(line);
  EXPECT_EQ(Words(line), "Next reward in 3 stars");
}

// The haul panel does not open over the day's reward: it waits until the reward is closed.
TEST_F(StarHaulMapTest, TheHaulWaitsForTheDaysRewardToClose) {
  StartKept();
  SwitchHaulOn();
  ServeEdition(GameNow());
  Menu().changeState(StateID::CareerState, false);
  driver.Wait(0.3);
  Menu().changeState(StateID::CitySelectionState, false);
  driver.Wait(0.1);
  DailyRewardSystem* daily = DailyRewardSystem::instance();
  ASSERT_TRUE(daily && daily->dailyRewardPopUp);
  SetShownWithParent(daily->dailyRewardPopUp, true);
  driver.Wait(3.0);
  EXPECT_FALSE(HaulShown()) << "not over the day's reward";
  SetShownWithParent(daily->dailyRewardPopUp, false);
  driver.Wait(2.0);
  EXPECT_TRUE(HaulShown()) << driver.Tree();
}

// A milestone coming due while a locked street's card was just tapped waits for
// the street's unlock popup, which the tap opens a moment later: the reward's
// Claim never lies under that popup, where a tap on it would buy the street.
TEST_F(StarHaulMapTest, AMilestoneWaitsForTheUnlockPopupOfATappedStreet) {
  Global::citiesUnlocked[1] = false;
  StartKept();
  OpenMap(GameNow());
  ASSERT_TRUE(HaulShown()) << driver.Tree();
  Tap("StarHaulPanel/Window/CloseButton");
  driver.Wait(0.5);
  PlayerExperience::SetPL(Global::unlockCityExperienceLevel[1]);
  const int coins = Global::unlockCityCoinsRequired[1], gems = Global::unlockCityGemsRequired[1];
  GameManager::SetTC(coins);
  GameManager::SetTG(gems);
  // The jar holds a reached milestone, whose reward comes half a second after the map looks;
  // the card is tapped just before, and its popup answers a moment after the reward is due.
  pending::EventStarsCollected.Set(3);
  StarCollectEventSystem::Instance()->CheckUnclaimedRewards();
  driver.Wait(0.4);
  ASSERT_FALSE(RewardShown());
  Tap("City_2");
  driver.Wait(1.0);
  CitySelectionState* map = CitySelectionState::instance();
  ASSERT_TRUE(map);
  ASSERT_TRUE(Shown(map->cityUnlockInfoObjects.cityLockedPopUp)) << driver.Tree();
  EXPECT_FALSE(RewardShown()) << "not under the unlock popup";
  // Were it there, a tap on its Claim would land on the popup over it.
  if (RewardShown()) Tap("StarHaulReward/Window/Content/ClaimButton");
  driver.Wait(0.5);
  EXPECT_FALSE(Global::citiesUnlocked[1]) << "the street was bought by a tap on Claim";
  EXPECT_EQ(GameManager::TC(), coins);
  // Closed without buying, the popup lets the reward through; its claim pays and buys nothing.
  Tap("CityLockedPopUp/Window/CloseButton");
  WaitFor("StarHaulReward/Window/Content/ClaimButton");
  Tap("StarHaulReward/Window/Content/ClaimButton");
  driver.Wait(0.5);
  EXPECT_FALSE(Global::citiesUnlocked[1]);
  EXPECT_EQ(GameManager::TC(), coins);
  EXPECT_EQ(GameManager::TG(), gems + 5);
  EXPECT_FALSE(RewardShown());
}

// The panel's play button takes the player to a street with stars still to earn,
// counted over the levels that street plays: the space street's thirty.
TEST_F(StarHaulMapTest, ThePlayButtonCountsTheStreetsOwnLevels) {
  Start("MainMenu");  // the streets' own boards are known once the game runs
  int space = -1;
  for (int c = 0; c < Global::totalNumberOfCities && space < 0; ++c)
    if (MapTables::PlaysShortBoard(c)) space = c;
  ASSERT_GE(space, 0);
  for (int starsOnLastLevel : {3, 2}) {
    SCOPED_TRACE(starsOnLastLevel);
    driver.Stop();
    ResetRun();
    ResetHaul();
    Global::citiesUnlocked = {};
    Global::citiesUnlocked[0] = Global::citiesUnlocked[space] = true;
    Global::starsAchievedPerLevel = {};
    Global::starsAchievedPerLevel[7] = 1;  // the first street still has stars to earn
    const int levels = MapTables::LevelsIn(space);
    for (int i = 0; i < levels; ++i) Global::starsAchievedPerLevel[space * Global::kLevelsPerCity + i] = 3;
    Global::starsAchievedPerLevel[space * Global::kLevelsPerCity + levels - 1] = starsOnLastLevel;
    Start("MainMenu");
    OpenMap(GameNow());
    ASSERT_TRUE(HaulShown()) << driver.Tree();
    Global::LatestPlayedCityID.Set(space);
    Tap("StarHaulPanel/Window/Content/PlayButton");
    CitySelectionState* map = CitySelectionState::instance();
    ASSERT_TRUE(map);
    // The panel closes first; on a loaded machine the card opens a few frames later.
    for (int frame = 0; frame < 180 && !Shown(map->stats.statScreen); ++frame) driver.Frames(1);
    EXPECT_TRUE(Shown(map->stats.statScreen));
    EXPECT_EQ(Global::cityID, starsOnLastLevel < 3 ? space : 0) << "a finished space street is passed over";
  }
  Global::citiesUnlocked = {};
  Global::LatestPlayedCityID.Set(-1);
}

TEST_F(StarHaulMapTest, TheStandInAloneOpensTheHaul) {
  // Nothing handed over by the test: the game reads the switch and the edition from the stand-in's
  // resources and fetches both files from its file storage.
  Start("MainMenu");
  SwrveManager::GetInstance()->CheckAnyABTestingEnabled();  // as the game clock's start asks
  driver.Wait(1.0);
  Menu().changeState(StateID::CareerState, false);
  driver.Wait(0.3);
  Menu().changeState(StateID::CitySelectionState, false);
  WaitFor("StarHaulPanel/Window/CloseButton");
  EXPECT_EQ(Global::starCollectEventVersion.Get(), sandbox::StarCollectionEdition(GameNow()).version);
  EXPECT_EQ(Global::starCollectEventDurationDay.Get(), sandbox::kStarCollectionRunDays);
}

TEST_F(StarHaulMapTest, ARunStartsOnlyWithTwoDaysLeftAndLastsItsOwnDays) {
  const sandbox::EventEdition e = sandbox::StarCollectionEdition(GameNow());
  struct Case {
    const char* when;
    platform::DateTime at;
    bool starts;
  };
  const Case cases[] = {
      {"between two editions, the next one still ahead", e.end.AddDays(2), false},
      {"1.9 days before the end", e.end.AddSeconds(-1.9 * 86400), false},
      {"2.0 days before the end", e.end.AddSeconds(-2.0 * 86400), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    driver.Stop();
    ResetRun();
    ResetHaul();
    Start("MainMenu");
    platform::Services::SetClock(std::make_shared<platform::FixedClock>(c.at));
    OpenMap(c.at);
    EXPECT_EQ(pending::IsStarCollectEventTimerStarted.Get(), c.starts);
    EXPECT_EQ(HaulShown(), c.starts);
  }
  // Started with two days left, the run's seven days go on past the server's end date.
  auto clock = std::make_shared<platform::FixedClock>(
      Global::ConvertDate(pending::StarCollectEventStartTime.Get()).AddDays(6.5));
  platform::Services::SetClock(clock);
  OpenMap(clock->Now());
  EXPECT_TRUE(pending::IsStarCollectEventTimerStarted.Get());
  // Its last second passes on the city map: the run ends and the end panel opens.
  clock->Set(Global::ConvertDate(pending::StarCollectEventStartTime.Get()).AddDays(7));
  driver.Wait(3.0);
  EXPECT_FALSE(pending::IsStarCollectEventTimerStarted.Get());
  EXPECT_TRUE(pending::IsStarCollectEventTimerEnded.Get());
  EXPECT_TRUE(EndShown());
}

TEST_F(StarHaulMapTest, OnItsLastDayTheHaulOpensByItselfUnlessAChefEventRuns) {
  const sandbox::EventEdition e = sandbox::StarCollectionEdition(GameNow());
  for (const bool chefWeek : {false, true}) {
    SCOPED_TRACE(chefWeek ? "a celebrity-chef week runs for the player" : "no chef event runs");
    driver.Stop();
    ResetRun();
    ResetHaul();
    Start("MainMenu");
    auto clock = std::make_shared<platform::FixedClock>(e.end.AddDays(-2));
    platform::Services::SetClock(clock);
    OpenMap(clock->Now());
    ASSERT_TRUE(HaulShown()) << driver.Tree();
    Tap("StarHaulPanel/Window/CloseButton");
    driver.Wait(0.5);
    ASSERT_FALSE(HaulShown());
    const platform::DateTime runStart = Global::ConvertDate(pending::StarCollectEventStartTime.Get());
    if (chefWeek) {
      Global::starsAchievedPerLevel[9] = 1;  // the week opens past the first street's tenth level
      Global::IsQuilloEventEnabledFromSwrve = true;
      Global::QuilloEventStartDateFromServer.Set(Global::DateText(runStart));
      Global::QuilloEventEndDateFromServer.Set(Global::DateText(runStart.AddDays(14)));
      Global::QuilloEventRunningVersion.Set(1);
    }
    // Half a day of the run's seven is left.
    clock->Set(runStart.AddDays(6.5));
    driver.Wait(2.0);
    EXPECT_EQ(HaulShown(), !chefWeek);
    EXPECT_TRUE(pending::IsStarCollectEventTimerStarted.Get()) << "the run goes on either way";
  }
  Global::IsQuilloEventEnabledFromSwrve = false;
  Global::QuilloEventStartDateFromServer.Set("0001-01-01 00:00:00");
  Global::QuilloEventEndDateFromServer.Set("0001-01-01 00:00:00");
  Global::QuilloEventRunningVersion.Set(0);
}

TEST_F(StarHaulMapTest, FilesCountOnlyOnceTheyAreOnTheDeviceAndRead) {
  Start("MainMenu");
  SwitchHaulOn();
  StarCollectSupplier::TakeConfiguration(HaulCalendar(GameNow()));
  ASSERT_FALSE(StarCollectEventSystem::eventFileDownloaded);
  ASSERT_FALSE(StarCollectEventSystem::eventAssetDownloaded);

  EXPECT_FALSE(StarCollectEventSystem::WriteAssetBundleToLocal("not a bundle"));
  EXPECT_EQ(Global::starCollectEventAssetVersion_Saved.Get(), -1) << "a bundle that does not open is not kept";
  EXPECT_FALSE(StarCollectEventSystem::WriteFilesToLocal("{"));
  EXPECT_EQ(Global::starCollectEventFileVersion_Saved.Get(), -1);

  // Stored versions whose files are gone count as missing: they are fetched again.
  ServeEdition(GameNow());
  ASSERT_TRUE(StarCollectEventSystem::eventFileDownloaded && StarCollectEventSystem::eventAssetDownloaded);
  std::filesystem::remove(VX_Data::GetMyPath() / "EventData.txt");
  std::filesystem::remove(VX_Data::GetMyPath() / "eventAssetBundle");
  ResetHaul();
  StarCollectEventSystem::StartProcess();
  EXPECT_FALSE(StarCollectEventSystem::eventFileDownloaded);
  EXPECT_FALSE(StarCollectEventSystem::eventAssetDownloaded);
  // The game fetches both again from the stand-in's file storage.
  StarCollectSupplier::FetchMissing();
  for (int frame = 0; frame < 600; ++frame) {
    if (StarCollectEventSystem::eventFileDownloaded && StarCollectEventSystem::eventAssetDownloaded) break;
    driver.Frames(1);
  }
  EXPECT_TRUE(StarCollectEventSystem::eventFileDownloaded);
  EXPECT_TRUE(StarCollectEventSystem::eventAssetDownloaded);
  OpenMap(GameNow());
  EXPECT_TRUE(HaulShown()) << "fetched again, the run starts";
}

class StarHaulResultTest : public ResultTest {
 protected:
  void SetUp() override {
    ResetHaul();
    ResultTest::SetUp();
    SwitchHaulOn();
    ServeEdition(GameNow());
    // A run in progress, as a restored one is.
    pending::IsStarCollectEventTimerStarted.Set(true);
    pending::StarCollectEventStartTime.Set(Global::DateText(GameNow()));
    pending::CurrenctStarCollectEventVersionNum.Set(Global::starCollectEventVersion.Get());
    pending::EventStarsCollected.Set(1);
  }
  void TearDown() override {
    ResultTest::TearDown();
    ResetHaul();
  }
};

TEST_F(StarHaulResultTest, ALevelsNewStarsFlyIntoTheJarOneByOne) {
  EndLevel(5, 3, 0.5);
  EXPECT_EQ(Global::TempTotalStarsCollected.Get(), 4) << "the total the stars in flight will reach";
  EXPECT_TRUE(Visible("StarHaulResultJar"));
  platform::Animator* jar = StarCollectEventSystem::Instance()->levelResultJarAnimator.Get();
  ASSERT_NE(jar, nullptr);
  EXPECT_TRUE(jar->IsInState("Open")) << "the jar opens for the stars";
  // Each star leaves 2 s after the result asks (star 1 and star 3 0.3 s and 0.6 s later) and flies 1 s.
  driver.Wait(2.2);
  EXPECT_EQ(StarCollectEventSystem::EventStarsCollected(), 1) << "nothing has landed yet";
  driver.Wait(0.45);
  EXPECT_EQ(StarCollectEventSystem::EventStarsCollected(), 2);
  driver.Wait(0.3);
  EXPECT_EQ(StarCollectEventSystem::EventStarsCollected(), 3);
  driver.Wait(0.5);
  EXPECT_EQ(StarCollectEventSystem::EventStarsCollected(), 4);
  EXPECT_TRUE(jar->IsInState("Closed")) << "and closes after the last";
  EXPECT_EQ(jar->node().LocalScale(), glm::vec3(1, 1, 1));

  // The same level again without a better result adds nothing.
  EndLevel(5, 3, 4.0);
  EXPECT_EQ(StarCollectEventSystem::EventStarsCollected(), 4);
}

TEST_F(StarHaulResultTest, StarsCutShortByLeavingTheResultStillCountOnce) {
  EndLevel(6, 2, 0.5);
  Menu().changeState(StateID::LevelSelectionState, false);
  driver.Wait(4.0);
  EXPECT_TRUE(StarCollectEventSystem::Instance()->levelResultJarAnimator->IsInState("Closed"))
      << "stars that will not land leave the jar closed for the next result";
  EXPECT_EQ(StarCollectEventSystem::EventStarsCollected(), 3);
  EXPECT_EQ(Global::TempTotalStarsCollected.Get(), 0);
  Menu().changeState(StateID::CitySelectionState, false);
  driver.Wait(1.0);
  EXPECT_EQ(StarCollectEventSystem::EventStarsCollected(), 3) << "counted once";
}

}  // namespace
}  // namespace kalvette::testing
