// The result screen: stars from the level's coins against its targets, the
// best result kept per level, the next level opened by a win, and the exits,
// pressed as the player presses them.

#include <algorithm>
#include <chrono>
#include <climits>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

#include "analytics/player_wallet.h"
#include "analytics/swrve_manager.h"
#include "app/runtime.h"
#include "channel/plugin_halvorn.h"
#include "events/seasonal_event_manager.h"
#include "events/super_chef_master.h"
#include "level/in_game_state.h"
#include "level/level_end.h"
#include "level/level_result_reports.h"
#include "level/level_result_rules.h"
#include "level/result_fixture.h"
#include "map/city_progress.h"
#include "map/city_selection_state.h"
#include "missions/mission_system_manager.h"
#include "platform/text.h"
#include "platform/ui_inspect.h"
#include "quests/daily_quest_manager.h"
#include "sandbox/sandbox.h"
#include "shell/connectivity.h"
#include "shell/localization.h"
#include "startup/server_data_handler.h"
#include "startup/session_handler.h"
#include "startup/upgrade_manager.h"
#include "state/date_text.h"
#include "state/progress_bounds.h"
#include "state/remote_switches.h"
#include "state/run_context.h"
#include "state/session_state.h"
#include "state/stored_cookers.h"
#include "state/stored_counters.h"
#include "state/stored_events.h"
#include "state/stored_guides.h"
#include "state/stored_offers.h"
#include "state/vx_data.h"

namespace kalvette::testing {
namespace {

TEST(ResultRules, StarsCountTheTargetsTheScoreReaches) {
  const std::array<int, 3> targets{100, 180, 250};
  const std::pair<int, int> cases[] = {{0, 0}, {99, 0}, {100, 1}, {179, 1}, {180, 2}, {249, 2}, {250, 3}, {900, 3}};
  for (auto [score, stars] : cases) EXPECT_EQ(ResultRules::StarsFor(score, targets), stars) << score;
}

TEST_F(ResultTest, TheBonusLineNamesTheNextBonusLevelUntilAllAreCleared) {
  struct Case {
    int city, index;
    const char* level;  // none: every bonus is cleared
  };
  const Case cases[] = {{0, 0, "1"}, {0, 2, "10"}, {0, 8, "40"}, {0, 9, nullptr}, {14, 6, "30"}, {14, 7, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "city " << c.city << ", index " << c.index);
    const BonusStatus bonus = BonusStatusText(c.city, c.index);
    if (c.level) {
      EXPECT_EQ(bonus.status, Localization::Get("completedLvl") + " " + c.level);
      EXPECT_EQ(bonus.info, Localization::Get("earnRewardEvery5lvls"));
    } else {
      EXPECT_EQ(bonus.status, Localization::Get("completed"));
      EXPECT_EQ(bonus.info, Localization::Get("earnedAllBonus"));
    }
  }
  EXPECT_NE(Localization::Get("completedLvl"), "completedLvl") << "the line has its text";
}

TEST_F(ResultTest, AWinRevealsItsStarsKeepsTheBestAndOpensTheNextLevel) {
  Global::latestLevelUnlocked[0] = 3;
  EndLevel(3, 2);
  EXPECT_FALSE(Result().isLevelFailed);
  EXPECT_EQ(Result().starAchieved, 2);
  EXPECT_EQ(Global::starsAchievedPerLevel[2], 2);
  EXPECT_EQ(Global::latestLevelUnlocked[0], 4);
  EXPECT_TRUE(Result().resultScreenStars[0]->ActiveInHierarchy());
  EXPECT_TRUE(Result().resultScreenStars[1]->ActiveInHierarchy());
  EXPECT_FALSE(Result().resultScreenStars[2]->ActiveInHierarchy());
  EXPECT_EQ(Result().levelStatus->text, Localization::Get("level") + " 3 " + Localization::Get("completed"));
  EXPECT_TRUE(Visible("Result_Next"));

  // Played again: fewer stars keep the best; more raise it; the next level stays open.
  Restart("City1");
  EndLevel(3, 1);
  EXPECT_EQ(Global::starsAchievedPerLevel[2], 2);
  EXPECT_EQ(Global::latestLevelUnlocked[0], 4);
  Restart("City1");
  EndLevel(3, 3);
  EXPECT_EQ(Global::starsAchievedPerLevel[2], 3);
}

TEST_F(ResultTest, ALossStoresNothingOpensNothingAndOffersTheExitsAtOnce) {
  Global::latestLevelUnlocked[0] = 3;
  EndLevel(3, 0);
  EXPECT_TRUE(Result().isLevelFailed);
  EXPECT_EQ(Global::starsAchievedPerLevel[2], 0);
  EXPECT_EQ(Global::latestLevelUnlocked[0], 3);
  EXPECT_EQ(Result().levelStatus->text, Localization::Get("levelFailed"));
  EXPECT_TRUE(Visible("Result_Retry"));
  for (const auto& slot : Result().startDisableImages) {
    EXPECT_TRUE(slot->node().ActiveInHierarchy());
    EXPECT_LT(slot->color.g, 0.6f) << "a failed level's empty stars turn red";
  }
  Restart("City1");
  EndLevel(3, 1);
  EXPECT_EQ(Result().startDisableImages[2]->color, platform::Color::White()) << "a won level's slots keep their look";
}

// The weekly challenge's levels, bought into and played from its board: a lit ticket is the win.
class ChallengeResultTest : public ResultTest {
 protected:
  void SetUp() override {
    ResultTest::SetUp();
    Global::isChallengeEnabled[0] = Global::isChallangeUnlocked[0] = true;
    CitySelectionState::isPlayButtonClicked = false;
  }
  void TearDown() override {
    Global::isChallengeEnabled = {};
    Global::isChallangeUnlocked = {};
    Global::starsAchievedPerChallangeLevel = {};
    Global::latestChallangeLevelUnlocked = Global::Filled(1);
    ResultTest::TearDown();
  }
  void EndChallengeLevel(int number, bool ticket) {
    Global::cityID = 0;
    Global::challangeLevelNumber = number;
    GameManager::challangeLevelNumber = number - 1;
    InGameState& screen = *InGameState::instance();
    platform::Node& lit = platform::CreateNode("GoldTicket", &screen.node());
    lit.SetActive(ticket);
    screen.goldTicketEnable = &lit;
    MenuSystem::isBackDisabled = true;
    Menu().changeState(StateID::LevelResultState, false);
    driver.Wait(1.5);
  }
  static bool Open(int index) { return CityProgress::IsOpen(0, CityProgress::Board::kChallenge, index); }
};

TEST_F(ChallengeResultTest, AWonLevelKeepsItsTicketAndOpensTheNextLevelOfTheSeries) {
  EndChallengeLevel(1, true);
  EXPECT_EQ(Result().starAchieved, 1);
  EXPECT_EQ(Result().levelStatus->text, Localization::Get("level") + " 1 " + Localization::Get("completed"));
  EXPECT_EQ(Global::latestChallangeLevelUnlocked[0], 2);
  EXPECT_TRUE(Open(1)) << "the board opens the second level";
  Global::starsAchievedPerChallangeLevel = {};
  Global::LoadChallangeStarsAchievedPerLevel();
  EXPECT_EQ(Global::starsAchievedPerChallangeLevel[0], 1) << "the ticket is stored";

  // A loss keeps the board as it was.
  Restart("City1");
  EndChallengeLevel(2, false);
  EXPECT_TRUE(Result().isLevelFailed);
  EXPECT_EQ(Global::starsAchievedPerChallangeLevel[1], 0);
  EXPECT_EQ(Global::latestChallangeLevelUnlocked[0], 2);
  EXPECT_FALSE(Open(2));

  // The series' last level never opens past it.
  Global::latestChallangeLevelUnlocked[0] = 15;
  Restart("City1");
  EndChallengeLevel(15, true);
  EXPECT_EQ(Global::starsAchievedPerChallangeLevel[14], 1);
  EXPECT_EQ(Global::latestChallangeLevelUnlocked[0], 15);
  EXPECT_EQ(Global::starsAchievedPerLevel[0], 0) << "the street's own board is untouched";
}

// The day's quests of a player on a run of won street levels: levels won, the run, stars.
class QuestsOnResult {
 public:
  QuestsOnResult() {
    VX_Data::SetInt(DailyQuestManager::kEligibleKey, 1);
    Global::isDailyQuestGeneralOnBoardingDone.Set(true);
    DailyQuestManager::list_DailyQuest = {Quest(e_QUEST_TYPE::CompleteLevels, e_QUEST_SUB_TYPE::Levels, 1),
                                          Quest(e_QUEST_TYPE::UniqueLevels, e_QUEST_SUB_TYPE::None, 2),
                                          Quest(e_QUEST_TYPE::StarsCollect, e_QUEST_SUB_TYPE::Stars, 3)};
    DailyQuest& run = DailyQuestManager::list_DailyQuest[1];
    run.m_iLevelNumberForContinuousLevelCount = {3, 4};
    run.m_iProgression = 2;
  }
  ~QuestsOnResult() {
    DailyQuestManager::list_DailyQuest.clear();
    VX_Data::SetInt(DailyQuestManager::kEligibleKey, 0);
  }
  int Levels() const { return DailyQuestManager::list_DailyQuest[0].m_iProgression; }
  int Run() const { return DailyQuestManager::list_DailyQuest[1].m_iProgression; }
  int Stars() const { return DailyQuestManager::list_DailyQuest[2].m_iProgression; }

 private:
  static DailyQuest Quest(e_QUEST_TYPE type, e_QUEST_SUB_TYPE sub, int id) {
    DailyQuest q;
    q.mDailyQuestType = type;
    q.mDailyQuestSubType = sub;
    q.m_iTarget = 10;
    q.m_iQuestID = id;
    q.m_bIsLocked = false;
    return q;
  }
};

// A challenge level counts toward the day's quests as a level won; losing one breaks no run of won
// street levels, as losing a street level does.
TEST_F(ChallengeResultTest, AChallengeLevelIsALevelWonForTheDaysQuestsAndItsLossBreaksNoRun) {
  std::optional<QuestsOnResult> quests;
  quests.emplace();
  EndChallengeLevel(1, false);
  EXPECT_EQ(quests->Run(), 2) << "a lost challenge level broke the run";
  Restart("City1");
  quests.emplace();
  EndChallengeLevel(1, true);
  EXPECT_EQ(quests->Levels(), 1);

  Global::isChallengeEnabled[0] = false;  // a street level now
  Restart("City1");
  quests.emplace();
  EndLevel(5, 0);
  EXPECT_EQ(quests->Run(), 0) << "a lost street level breaks the run";
}

// The seasonal feast's levels count toward no daily quest.
TEST_F(ResultTest, ASeasonalLevelMovesNoDailyQuest) {
  SeasonalEventManager::ResetRunStatics();
  SeasonalEventManager::isSeasonalEventRunning = true;
  SeasonalEventManager::IsSeasonalEventClicked = 1;
  CitySelectionState::isPlayButtonClicked = true;
  QuestsOnResult quests;
  Global::cityID = 0;
  Global::seasonalEventLevelNo = 2;
  InGameState& screen = *InGameState::instance();
  platform::Node& lit = platform::CreateNode("GoldTicket", &screen.node());
  screen.goldTicketEnable = &lit;
  MenuSystem::isBackDisabled = true;
  Menu().changeState(StateID::LevelResultState, false);
  driver.Wait(1.5);
  EXPECT_FALSE(Result().isLevelFailed);
  EXPECT_EQ(quests.Levels(), 0);
  EXPECT_EQ(quests.Run(), 2);
  EXPECT_EQ(quests.Stars(), 0);
  CitySelectionState::isPlayButtonClicked = false;
  SeasonalEventManager::ResetRunStatics();
  Global::starsAchievedPerSeasonalEvent = {};
  Global::LatestSeasonalEventLevelUnlocked.Set(1);
}

// A challenge level's coins go to the wallet without the channel's
// level-reward report, which only a normal level's end sends.
TEST_F(ChallengeResultTest, AChallengeLevelsEndSendsTheChannelNoRewardReport) {
  const auto rewardReports = [] {
    const auto& reports = Runtime::LocalSandbox()->Plugin().Reports();
    return std::count_if(reports.begin(), reports.end(), [](const std::string& r) {
      return r.find("Gold_CustomsClearanceReward") != std::string::npos;
    });
  };
  for (bool challenge : {true, false}) {
    Global::isChallengeEnabled[0] = Global::isChallangeUnlocked[0] = challenge;
    Restart("City1");
    AddPluginHalvorn(*platform::SceneManager::ActiveScene());
    driver.Frames(1);
    Global::cityID = 0;
    Global::levelNumber = 3;
    GameManager::levelNumber = 2;
    GameManager::coinsCollected = 50;
    const auto before = rewardReports();
    GameManager::instance()->ShowResultSreen(0);
    driver.Wait(4.6);
    EXPECT_EQ(rewardReports() - before, challenge ? 0 : 1) << challenge;
  }
}

TEST_F(ResultTest, TheBonusHelpOpensItsBubbleAndATapOrTheBackKeyClosesIt) {
  EndLevel(3, 2);
  ASSERT_TRUE(Visible("BonusHelp"));
  EXPECT_FALSE(Visible("BonusInfoPopup"));
  Tap("BonusHelp");
  ASSERT_TRUE(Visible("BonusInfoPopup"));
  EXPECT_FALSE(Result().bonusInfoPopupLabel->text.empty());
  Tap("BonusInfoPopup");
  EXPECT_FALSE(Visible("BonusInfoPopup"));
  Tap("BonusHelp");
  Tap("BonusHelp");
  EXPECT_FALSE(Visible("BonusInfoPopup")) << "a second tap on the button closes it too";
  // A touch anywhere else puts it away: it stays over no row.
  Tap("BonusHelp");
  ASSERT_TRUE(Visible("BonusInfoPopup"));
  // Just under the bubble, on the rows it stood over.
  const glm::vec4 bubble = Result().bonusInfoPopup->GetComponent<platform::UiRect>()->ScreenRect();
  const glm::vec2 row{bubble.x + bubble.z / 2, bubble.y + bubble.w + 24};
  driver.TouchAt(row, true);
  driver.TouchAt(row, false);
  driver.Wait(0.1);
  EXPECT_FALSE(Visible("BonusInfoPopup")) << "the bubble stayed over the rows";
  // The back key closes an open bubble on its way out of the screen.
  Tap("BonusHelp");
  MenuSystem::isBackDisabled = true;  // the exit itself is held, so the screen stays
  driver.Back();
  driver.Wait(0.1);
  EXPECT_FALSE(Visible("BonusInfoPopup"));
  EXPECT_EQ(Current(), StateID::LevelResultState);
}

TEST_F(ResultTest, AWonLevelSparklesUntilTheExitAndALostOneDoesNot) {
  GameManager& level = *GameManager::instance();
  Global::cityID = 0;
  Global::levelNumber = 3;
  GameManager::levelNumber = 2;
  level.goldStar.clear();
  for (int i = 0; i < 3; ++i) {
    platform::Node& star = platform::CreateNode("GoldStar" + std::to_string(i + 1), &level.node());
    star.SetActive(i < 1);
    level.goldStar.emplace_back(&star);
  }
  level.ShowResultSreen(0);
  driver.Wait(4.6);  // the settlement, then the result screen
  ASSERT_EQ(Current(), StateID::LevelResultState);
  platform::Ref<SuccessSparkle> sparkle = Result().levelSuccessParticle;
  ASSERT_TRUE(sparkle);
  EXPECT_TRUE(sparkle->IsPlaying());
  EXPECT_TRUE(Visible("Sparkle/Twinkle"));
  MenuSystem::isBackDisabled = false;
  driver.Wait(0.5);    // the buttons settle in view
  Tap("Result_Next");  // stays in the street's scene, on another screen
  ASSERT_TRUE(sparkle);
  EXPECT_FALSE(sparkle->IsPlaying());
  EXPECT_FALSE(Visible("Sparkle/Twinkle"));

  Restart("City1");
  EndLevel(3, 0);
  EXPECT_FALSE(Visible("Sparkle/Twinkle"));
}

TEST_F(ResultTest, TheLastLevelOfAStreetKeepsItsUnlockMarkAtTheStreetsLength) {
  Global::latestLevelUnlocked[0] = 40;
  EndLevel(40, 1);
  EXPECT_EQ(Global::latestLevelUnlocked[0], 40);
}

// The values the live service heard for a user property, oldest first: what reached the
// local server's log once nothing is on its way, then what still waits to be sent.
std::vector<std::string> PropertySent(playtest::Driver& driver, const std::string& property) {
  LiveOpsClient& client = SwrveManager::GetInstance()->Client();
  for (int i = 0; i < 500 && client.Sending(); ++i) {
    driver.Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  std::vector<nlohmann::json> records;
  std::ifstream log(driver.Profile() / "sandbox" / "analytics.jsonl");
  for (std::string line; std::getline(log, line);) records.push_back(nlohmann::json::parse(line)["record"]);
  for (const std::string& text : client.Records()) records.push_back(nlohmann::json::parse(text));
  std::vector<std::string> values;
  for (const nlohmann::json& record : records) {
    if (record.value("type", "") != "user_update" || !record["attributes"].contains(property)) continue;
    values.push_back(record["attributes"][property].get<std::string>());
  }
  return values;
}

TEST_F(ResultTest, ANewlyClearedLevelAndAStreetsLastLevelUpdateTheLiveServicesCounts) {
  using Values = std::vector<std::string>;
  struct Heard {
    Values levels, streets;
  };
  // Ends a level: what the service heard of each count from its result.
  const auto play = [&](int number, int stars) {
    const std::size_t levels = PropertySent(driver, "total_levels_cleared").size();
    const std::size_t streets = PropertySent(driver, "total_locations_cleared").size();
    EndLevel(number, stars);
    Heard heard{PropertySent(driver, "total_levels_cleared"), PropertySent(driver, "total_locations_cleared")};
    heard.levels.erase(heard.levels.begin(), heard.levels.begin() + static_cast<std::ptrdiff_t>(levels));
    heard.streets.erase(heard.streets.begin(), heard.streets.begin() + static_cast<std::ptrdiff_t>(streets));
    return heard;
  };
  Global::starsAchievedPerLevel[0] = 3;  // one level cleared before
  Global::latestLevelUnlocked[0] = 40;
  Heard first = play(3, 1);
  EXPECT_EQ(first.levels, Values{"2"});
  EXPECT_EQ(first.streets, Values{}) << "not the street's last level";
  EXPECT_EQ(play(3, 2).levels, Values{}) << "more stars on a cleared level clear no new level";
  Heard last = play(40, 1);
  EXPECT_EQ(last.levels, Values{"3"});
  EXPECT_EQ(last.streets, Values{"1"});
}

TEST_F(ResultTest, BeforeTheUpgradeGuideThePastaStreetGoesOnByItsOwnProgress) {
  // The route tests the pasta street's own latest level, not the next street's.
  struct Case {
    const char* what;
    int pasta, pizza;
    StateID to;
  };
  const Case cases[] = {
      {"pasta's second level still closed, pizza far on", 1, 9, StateID::LevelSelectionState},
      {"pasta's second level open, pizza not begun", 2, 1, StateID::UpgradeMenuState},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart("City1");
    Global::isUpgradeScreenOnBoardingDone.Set(false);
    EndLevel(1, 0);  // a loss, so nothing opens
    Global::latestLevelUnlocked[0] = c.pasta;
    Global::latestLevelUnlocked[1] = c.pizza;
    Tap("Result_Next");
    EXPECT_EQ(Current(), c.to);
  }
}

TEST_F(ResultTest, AfterTheGuideGoingOnLeadsToTheUpgradeScreenWhileSomethingIsLeftToBuy) {
  EndLevel(2, 1);
  Global::isUpgradeScreenOnBoardingDone.Set(true);
  SetPastaAppliance(0, 3);
  Tap("Result_Next");
  EXPECT_EQ(Current(), StateID::UpgradeMenuState);
  EXPECT_TRUE(Visible("Treasury/Coins")) << "the wallet stands over the prices, though the level hid it";

  Restart("City1");
  EndLevel(2, 1);
  Global::isUpgradeScreenOnBoardingDone.Set(true);  // the profile is fresh again
  SetPastaAppliance(3, 3);
  Tap("Result_Next");
  EXPECT_EQ(Current(), StateID::LevelSelectionState);
  EXPECT_EQ(Global::loadTimeScenario, "level_complete_to_level_map") << "measured as the way back from a result";
}

// The go-on button says where it leads: the level map by the name the kitchen's button gives it.
TEST_F(ResultTest, TheGoOnButtonNamesTheScreenItOpens) {
  struct Case {
    const char* what;
    int level, appliance, exteriorLeft;
    const char* words;
    StateID to;
  };
  const Case cases[] = {
      {"an appliance left to buy", 2, 0, 0, "mapKitchenButton", StateID::UpgradeMenuState},
      {"a fifth level with the truck's items left", 5, 3, 1, "mapExteriorButton", StateID::ExteriorUpgradeState},
      {"everything bought", 2, 3, 0, "upgLevelsButton", StateID::LevelSelectionState},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart("City1");
    Global::isUpgradeScreenOnBoardingDone.Set(true);
    SetPastaAppliance(c.appliance, 3);
    ExteriorUpgradePerCity truck;
    truck.interiorUpgrade.resize(1);
    truck.interiorUpgrade[0].maxUpgradeLevel = c.exteriorLeft;
    UpgradeManager::exteriorUpgradePerCity = {truck};
    EndLevel(c.level, 1);
    ASSERT_NE(Result().resultScreenNextLabel.Get(), nullptr);
    EXPECT_EQ(Result().resultScreenNextLabel->text, Localization::Get(c.words));
    Tap("Result_Next");
    EXPECT_EQ(Current(), c.to);
  }
}

// A street that has just earned its automatic cooker's offer: the button already names the kitchen, but
// only going on opens the offer (its window runs from that moment, as before the button had words).
TEST_F(ResultTest, TheGoOnButtonsWordsOpenNoCookerOffer) {
  const Global::AutoCooker* cooker = Global::AutoCookerOf(0);
  ASSERT_NE(cooker, nullptr);
  Global::isUpgradeScreenOnBoardingDone.Set(true);
  SetPastaAppliance(3, 3);
  for (int level = 0; level < cooker->threshold; ++level) Global::starsAchievedPerLevel[level] = 1;
  EndLevel(cooker->threshold, 1);
  EXPECT_EQ(Result().resultScreenNextLabel->text, Localization::Get("mapKitchenButton"));
  EXPECT_FALSE(cooker->unlocked.Get()) << "the words opened the offer";
  Tap("Result_Next");
  EXPECT_TRUE(cooker->unlocked.Get());
  EXPECT_EQ(Current(), StateID::UpgradeMenuState);
}

// Before the upgrade guide the first street opens the kitchen's upgrades once the wallet covers the
// third appliance's second price: a doubled reward that reaches it changes the button's words and way.
TEST_F(ResultTest, ARewardThatCoversTheFirstUpgradeTurnsTheGoOnButtonToTheKitchen) {
  Global::isUpgradeScreenOnBoardingDone.Set(false);
  ApplianceUpgradePerCity pasta;
  pasta.applianceUpgrade.resize(3);
  for (auto& row : pasta.applianceUpgrade) row.maxUpgradeLevel = 3;
  pasta.applianceUpgrade[2].upgradeCostCoins = {100, 500};
  UpgradeManager::applianceUpgradePerCity = {pasta};
  PlayerWallet::coins.Set(100);
  EndLevel(2, 1);
  EXPECT_EQ(Result().resultScreenNextLabel->text, Localization::Get("upgLevelsButton"));
  PlayerWallet::coins.Set(600);
  driver.Frames(2);
  EXPECT_EQ(Result().resultScreenNextLabel->text, Localization::Get("mapKitchenButton"));
  Tap("Result_Next");
  EXPECT_EQ(Current(), StateID::UpgradeMenuState);
}

TEST_F(ResultTest, APendingLevelUpHoldsEveryExitWithTheRefusalSound) {
  EndLevel(2, 1);
  Global::isPlayerLevelUp.Set(true);
  for (const char* exit : {"Result_Next", "Result_Retry", "Result_Home"}) {
    SCOPED_TRACE(exit);
    Tap(exit);
    EXPECT_EQ(Current(), StateID::LevelResultState);
    EXPECT_EQ(SceneName(), "City1");
  }
  Global::isPlayerLevelUp.Set(false);
}

// With the star rating switched on, a won fifth level of the first street asks
// for a rating; the first exit (the back key, the prompt covering the
// buttons) skips the prompt, the next leaves.
TEST_F(ResultTest, TheRatingPromptAfterAWinIsAnsweredBeforeTheExit) {
  SwrveManager::GetInstance()->rateUsVariant = RateUsVariantNew::var_rate_us_no_reward;
  Global::isRateEnabledFromServer = true;
  Global::latestLevelUnlocked[0] = 5;
  EndLevel(5, 2);
  ASSERT_TRUE(Visible("RateUsPopup/Window/CloseButton"));
  driver.Back();
  driver.Wait(0.2);
  EXPECT_EQ(Current(), StateID::LevelResultState);
  EXPECT_FALSE(Visible("RateUsPopup/Window/CloseButton"));
  EXPECT_EQ(Global::RateUsSkipButtonClicked.Get(), 1);
  Tap("Result_Next");
  EXPECT_NE(Current(), StateID::LevelResultState);

  Global::isRateEnabledFromServer = false;
  SwrveManager::GetInstance()->rateUsVariant = RateUsVariantNew::var_rate_us_old_flow;
}

// A lesson on screen when the experience landed held the level-up popup back:
// the refused exit shows it, and collecting it frees the way on.
TEST_F(ResultTest, ALevelUpHeldBackShowsWhenTheWayOnIsRefused) {
  EndLevel(2, 1);
  Global::isPlayerLevelUp.Set(true);
  ASSERT_FALSE(Visible("PlayerLevelUpScreen/Window/Content/CollectButton"));
  Tap("Result_Next");
  EXPECT_EQ(Current(), StateID::LevelResultState);
  driver.Wait(1);
  ASSERT_TRUE(Visible("PlayerLevelUpScreen/Window/Content/CollectButton")) << driver.Tree();
  Tap("PlayerLevelUpScreen/Window/Content/CollectButton");
  driver.Wait(1);
  EXPECT_FALSE(Global::isPlayerLevelUp.Get());
  Tap("Result_Next");
  EXPECT_NE(Current(), StateID::LevelResultState);
}

TEST_F(ResultTest, RetryReloadsTheStreetIntoTheLevelAndHomeClosesTheCurtainForTheCityMap) {
  EndLevel(2, 1);
  Tap("Result_Retry");
  driver.Frames(3);
  EXPECT_EQ(SceneName(), "City1");
  EXPECT_EQ(Current(), StateID::InGameState);

  EndLevel(2, 1);
  Tap("Result_Home");
  EXPECT_TRUE(Global::loadCitySelectionStateFromIngame);
  EXPECT_TRUE(MenuSystem::isBackDisabled);
}

// The bakery's replay mission counts each level played again from its result;
// another street's replay and one refused for a pending level-up do not count.
TEST_F(ResultTest, EveryBakeryReplayCountsForTheReplayMission) {
  Global::RepetALevelRightAfterPlayingIt.Set(0);
  struct Case {
    int city;
    bool levelUpPending;
    int counted;
  };
  for (const Case c : {Case{0, false, 0}, Case{3, false, 1}, Case{3, false, 2}, Case{3, true, 2}}) {
    SCOPED_TRACE(c.city);
    EndLevel(2, 1);
    Global::cityID = c.city;
    Global::isPlayerLevelUp.Set(c.levelUpPending);
    Tap("Result_Retry");
    driver.Frames(3);
    Global::isPlayerLevelUp.Set(false);
    EXPECT_EQ(Global::RepetALevelRightAfterPlayingIt.Get(), c.counted);
  }
}

TEST_F(ResultTest, ExitsWaitWhileThePanelIsStillComingIn) {
  EndLevel(2, 1, 0);
  Result().ExitInGame();
  Result().OnClickCitySelectionButton();
  Result().Retry();
  EXPECT_EQ(Current(), StateID::LevelResultState);
  EXPECT_EQ(SceneName(), "City1");
  EXPECT_FALSE(Global::loadCitySelectionStateFromIngame);
  driver.Wait(0.6);
  EXPECT_FALSE(MenuSystem::isBackDisabled);
  driver.Wait(0.5);  // the buttons settle in view
  Tap("Result_Next");
  EXPECT_NE(Current(), StateID::LevelResultState);
}

// The level ends as its last guest pays, and the result's buttons come up over the trays: a finger
// still playing presses nothing it has not seen. A tap the moment the row appears, and a press begun
// in the kitchen and lifted over a button, both do nothing; a tap once the row has settled goes on.
TEST_F(ResultTest, TheButtonsTakeNoTapMeantForTheKitchen) {
  Global::isUpgradeScreenOnBoardingDone.Set(true);
  SetPastaAppliance(3, 3);
  EndLevel(2, 1, 0);
  for (int frame = 0; frame < 600 && !Visible("Result_Next"); ++frame) driver.Frames(1);
  ASSERT_TRUE(Visible("Result_Next")) << driver.Tree();
  for (const char* button : {"Result_Goals", "Result_Next", "Result_Home"}) {
    SCOPED_TRACE(button);
    ASSERT_TRUE(driver.TapAtOnce(button, nullptr));
    driver.Frames(1);
    EXPECT_EQ(Current(), StateID::LevelResultState);
  }
  driver.Wait(0.5);
  std::string error;
  const platform::Node* next = driver.Find("Result_Next");
  ASSERT_NE(next, nullptr);
  const platform::inspect::NodeView view = platform::inspect::Inspect(*next);
  const glm::vec2 at(view.rect.x + view.rect.z / 2, view.rect.y + view.rect.w / 2);
  // A press that began while the row was hidden, on what lay beneath.
  Result().buttonsParent->SetActive(false);
  driver.TouchAt(at, true);
  Result().buttonsParent->SetActive(true);
  driver.Wait(0.5);
  driver.TouchAt(at, false);
  driver.Frames(1);
  EXPECT_EQ(Current(), StateID::LevelResultState) << "a press begun elsewhere";
  Tap("Result_Next");
  EXPECT_EQ(Current(), StateID::LevelSelectionState);
}

// The end of the first-run demo: the curtain closes over the result with the
// back key free, nothing changes until it has closed, then the demo's progress
// goes and the demo stays done, however often the way on is pressed; the
// street opens again on its level map.
TEST_F(ResultTest, TheDemosEndClosesTheCurtainThenResetsBehindIt) {
  ServerDataHandler::SetOpenDemoLevel(true);
  Global::IsDemoLevelCompleted.Set(false);
  EndLevel(1, 1);
  GameManager::SetTC(777);
  GameManager::coinsCollected = 50;  // what the demo's guests paid
  Tap("Result_Next");
  driver.Frames(1);
  Result().ExitInGame();  // a second press while the curtain closes
  driver.Frames(1);
  EXPECT_TRUE(Menu().cloudObject->ActiveInHierarchy()) << "the curtain closes at once";
  EXPECT_FALSE(MenuSystem::isBackDisabled);
  EXPECT_FALSE(ServerDataHandler::isDemoLevelPlaying);
  EXPECT_EQ(GameManager::TC(), 777) << "nothing is reset while the curtain closes";
  EXPECT_EQ(SceneName(), "City1");
  driver.Wait(2);
  EXPECT_EQ(SceneName(), "City1");
  EXPECT_EQ(Current(), StateID::LevelSelectionState);
  EXPECT_EQ(GameManager::TC(), 777 + 50) << "the demo's coins reach the wallet and stay there";
  EXPECT_FALSE(ServerDataHandler::OpenDemoLevel());
  EXPECT_TRUE(Global::IsDemoLevelCompleted.Get());
  EXPECT_TRUE(Global::isPastaOnBoardingDone.Get());
}

}  // namespace
}  // namespace kalvette::testing

namespace kalvette::testing {
namespace {

TEST_F(ResultTest, StreaksStartOverOnlineAfterFiveWinsOrTwoLossesAndKeepGrowingOffline) {
  struct Case {
    const char* what;
    bool online;
    std::vector<int> stars;  // the results in order
    int wins, losses;
  };
  const Case cases[] = {
      {"four wins", true, {1, 2, 3, 1}, 4, 0},
      {"the fifth win pitches", true, {1, 2, 3, 1, 1}, 0, 0},
      {"two losses pitch", true, {0, 0}, 0, 0},
      {"a win between losses restarts the count", true, {0, 1, 0}, 0, 1},
      {"offline nothing is pitched", false, {1, 1, 1, 1, 1, 1}, 6, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Connectivity::SetReachability(c.online ? NetworkReachability::ReachableViaLocalAreaNetwork
                                           : NetworkReachability::NotReachable);
    Stored<Int>{"PitchWinStreak", 0}.Set(0);
    Stored<Int>{"PitchLoseStreak", 0}.Set(0);
    for (int stars : c.stars) ResultReports::CheckPitchButtonState(stars);
    EXPECT_EQ(ResultReports::WinStreak(), c.wins);
    EXPECT_EQ(ResultReports::LoseStreak(), c.losses);
  }
  Connectivity::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
}

// The tapas bar, the ramen bar and the taco stand count every level that ends,
// won or lost, with nobody gone unserved, each in its own counter; a won one
// also counts in the counter the other streets share. Nothing counts while the
// level's counters are closed or once a customer has gone.
TEST_F(ResultTest, ThreeStreetsCountEveryLevelEndedWithNobodyLostInTheirOwnCounter) {
  const Stored<ScrambledB>* const own[] = {&Global::noOfLevelsClearedWithoutLosingCustomerTapas,
                                           &Global::noOfLevelsClearedWithoutLosingCustomerConsecutivelyRamenStreet,
                                           &Global::noOfLevelsClearedWithoutLosingCustomerConsecutivelyTacoStreet};
  const int cities[] = {13, 15, 16};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(cities[i]);
    for (const auto* counter : own) counter->Set(0);
    Global::noOfLevelsClearedWithoutLosingCustomerConsecutively.Set(0);
    Global::isCustomerLost = false;
    ResultReports::EveryResultCounters(cities[i], true);
    ResultReports::EveryResultCounters(cities[i], false);
    for (int j = 0; j < 3; ++j) EXPECT_EQ(own[j]->Get(), i == j ? 1 : 0);
    ResultReports::WonCounters(cities[i], true);
    EXPECT_EQ(own[i]->Get(), 1) << "a won level is counted once";
    EXPECT_EQ(Global::noOfLevelsClearedWithoutLosingCustomerConsecutively.Get(), 1);
    Global::isCustomerLost = true;
    ResultReports::EveryResultCounters(cities[i], true);
    EXPECT_EQ(own[i]->Get(), 1) << "a level with a customer lost";
  }
  for (const auto* counter : own) counter->Set(0);
  Global::isCustomerLost = false;
  ResultReports::EveryResultCounters(0, true);
  for (const auto* counter : own) EXPECT_EQ(counter->Get(), 0) << "another street raised one";
}

TEST_F(ResultTest, AResultRaisesTheGoalCountersOnceEvenWhenTheScreenIsEnteredAgain) {
  MissionSystemManager::missionRelatedToLevelsInPerInGameSession = true;
  Global::isCustomerLost = false;
  Global::noOfCustomersServedInCurrentLevel = Global::totalNoOfCustomers = 9;
  EndLevel(4, 3);
  EXPECT_EQ(Global::noOfLevelClearedConsecutivelyWith3Stars.Get(), 1);
  EXPECT_EQ(Global::noOfAnyLevelClearedWithoutLosingCustomer.Get(), 1);
  EXPECT_EQ(Global::allStarLevelsCountPerCity[0], 1);
  EXPECT_FALSE(MissionSystemManager::missionRelatedToLevelsInPerInGameSession);
  // Back from another screen of the street: the stars show at once, nothing counts twice.
  Menu().changeState(StateID::LevelSelectionState, false);
  Menu().changeState(StateID::LevelResultState, false);
  EXPECT_TRUE(Result().resultScreenStars[2]->ActiveInHierarchy());
  EXPECT_EQ(Global::noOfLevelClearedConsecutivelyWith3Stars.Get(), 1);
  EXPECT_EQ(Global::allStarLevelsCountPerCity[0], 1);
  EXPECT_EQ(ResultReports::WinStreak(), 2) << "the streak counts every entry";
}

// While the chef challenge runs, a street level won by a player past the first street's ninth
// level earns the event's tickets, once per result; a lost one earns none.
TEST_F(ResultTest, AWonStreetLevelEarnsTheChefChallengesTicketsOncePerResult) {
  const struct {
    int stars;
    int tickets;  // after the result
  } cases[] = {{0, 10}, {2, 14}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stars);
    Restart("City1");
    // The event's window lies around the game clock.
    const platform::DateTime now = SessionHandler::CurrentTimeFromServer();
    Global::isSuperChefEnabledFromSwrve = true;
    Global::superChefEventStartDateFromServer.Set(Global::DateText(now - platform::TimeSpan(1, 0, 0, 0)));
    Global::superChefEventEndDateFromServer.Set(Global::DateText(now + platform::TimeSpan(9, 0, 0, 0)));
    Global::superChefVersionFromServer.Set(3);
    Global::ticketsEarnedPlayingNormalLevels = 4;
    Global::SuperChefEventTicketsCollected.Set(10);
    Global::starsAchievedPerLevel[8] = 1;
    EndLevel(12, c.stars);
    EXPECT_EQ(Global::SuperChefEventTicketsCollected.Get(), c.tickets);
    Menu().changeState(StateID::LevelSelectionState, false);
    Menu().changeState(StateID::LevelResultState, false);
    EXPECT_EQ(Global::SuperChefEventTicketsCollected.Get(), c.tickets) << "a second entry earns nothing more";
  }
  Global::isSuperChefEnabledFromSwrve = false;
  Global::ticketsEarnedPlayingNormalLevels = 0;
  // The scene's check found the event running; the next test starts without it.
  SuperChefMaster::eventRunning = false;
  SuperChefMaster::SuperChefEventAutoPopup = false;
}

// A three-star level is listed for its street only when played from outside
// the map's play button, as the challenge board and the next-level path do.
TEST_F(ResultTest, AThreeStarLevelIsListedOnlyWhenNotEnteredByThePlayButton) {
  for (bool playButton : {true, false}) {
    Global::allStarLevelsCountPerCity = {};
    Global::levelAllStars.clear();
    CitySelectionState::isPlayButtonClicked = playButton;
    Restart("City1");
    EndLevel(4, 3);
    EXPECT_EQ(Global::allStarLevelsCountPerCity[0], playButton ? 0 : 1) << playButton;
  }
  CitySelectionState::isPlayButtonClicked = false;
}

// With the predicted-non-payer switch on, a result counts one attempt of the
// session per scene, however often the screen is entered.
TEST_F(ResultTest, AResultCountsOneSessionAttemptPerSceneWhenTheServerAsksForIt) {
  for (bool serverSwitch : {false, true}) {
    Global::isFeaturesActiveForPredictedNonPayerFromServer = serverSwitch;
    Global::levelAttemptCountInSession = 0;
    Restart("City1");
    EndLevel(2, 1);
    Menu().changeState(StateID::LevelSelectionState, false);
    Menu().changeState(StateID::LevelResultState, false);
    EXPECT_EQ(Global::levelAttemptCountInSession, serverSwitch ? 1 : 0) << serverSwitch;
  }
  Restart("City1");
  EndLevel(3, 1);
  EXPECT_EQ(Global::levelAttemptCountInSession, 2) << "a new scene counts its own attempt";
  Global::isFeaturesActiveForPredictedNonPayerFromServer = false;
  Global::levelAttemptCountInSession = 0;
}

// A wallet already near its top (a long career, a copy from another device)
// takes a level's pay and stops at the top, where a save copy still restores:
// it never comes round to nothing.
TEST_F(ResultTest, AWalletNearTheTopStopsThereWhenALevelPays) {
  PluginHalvorn& channel = AddPluginHalvorn(*platform::SceneManager::ActiveScene());
  channel.IsPlayAd = true;
  driver.Frames(1);
  platform::SceneManager::Load("City1");
  driver.Frames(2);
  GameManager::coinsCollected = 120;
  GameManager::instance()->bonusAmount = 20;
  EndLevel(2, 1, 3);
  GameManager::SetTC(kMostCoinsOrGems - 100);
  Tap("Advertising_Button");
  driver.Frames(3);
  EXPECT_EQ(GameManager::TC(), kMostCoinsOrGems);
  GameManager::SetTG(INT_MAX - 1);
  EXPECT_EQ(GameManager::TG(), kMostCoinsOrGems);
  EXPECT_EQ(GameManager::AddTG(INT_MAX), kMostCoinsOrGems);
}

// The double-earnings video: the button says in words what it pays, asks the
// channel for it, a watched video pays the level's coins and bonus once more and
// greys the button, still named; with the channel's advertisements off, or
// nothing earned to double (a level lost before any coin), neither button shows.
TEST_F(ResultTest, AWatchedVideoPaysTheLevelsEarningsAgainAndGreysItsButton) {
  for (auto [adsOn, coins] : {std::pair{false, 120}, std::pair{true, 0}, std::pair{true, 120}}) {
    SCOPED_TRACE(coins);
    PluginHalvorn& channel = AddPluginHalvorn(*platform::SceneManager::ActiveScene());
    channel.IsPlayAd = adsOn;
    driver.Frames(1);
    platform::SceneManager::Load("City1");  // the screen is made with the bridge already there
    driver.Frames(2);
    GameManager::coinsCollected = coins;
    GameManager::instance()->bonusAmount = coins > 0 ? 20 : 0;
    EndLevel(2, coins > 0 ? 1 : 0, 3);
    if (!adsOn || coins == 0) {
      EXPECT_EQ(driver.Find("Advertising_Button"), nullptr);
      EXPECT_EQ(driver.Find("Advertising_Button_Greay"), nullptr);
      Restart("City1");
      continue;
    }
    const int before = GameManager::TC();
    const std::size_t sent = Runtime::LocalSandbox()->Plugin().Reports().size();
    auto words = [this](const std::string& button) {
      const platform::Node* caption = driver.Find(button + "/Caption/Text");
      return caption && caption->ActiveInHierarchy() ? caption->GetComponent<platform::UiLabel>()->text : "";
    };
    EXPECT_EQ(words("Advertising_Button"), "Video: double coins");
    Tap("Advertising_Button");
    driver.Frames(3);
    EXPECT_EQ(GameManager::TC(), before + 140);
    EXPECT_FALSE(LevelResultState::locks);
    EXPECT_EQ(Result().totalBalanceLabel->text, "280");
    EXPECT_FALSE(Result().Advertising_Button->ActiveSelf());
    EXPECT_TRUE(Result().Advertising_Button_Greay->ActiveSelf());
    EXPECT_EQ(words("Advertising_Button_Greay"), "Coins doubled");
    const auto& reports = Runtime::LocalSandbox()->Plugin().Reports();
    const std::vector<std::string> after(reports.begin() + static_cast<std::ptrdiff_t>(sent), reports.end());
    for (const char* call :
         {"Data_Event(qv_adbutton)", "Data_Event(qv_doubled)", "Data_UseItem(280, Gold_LevelDoubleClearance)"}) {
      EXPECT_NE(std::find(after.begin(), after.end(), call), after.end()) << call;
    }
  }
}

// With the partner's stand-in, as in the game's window, the doubling is a
// video the player sees play over the result: nothing is paid and the total
// stands until it ends.
TEST_F(ResultTest, TheDoubledCoinsComeOnlyAfterTheVideoPlaysOverTheResult) {
  PluginHalvorn& channel = AddPluginHalvorn(*platform::SceneManager::ActiveScene());
  channel.IsPlayAd = true;
  driver.Frames(1);
  platform::SceneManager::Load("City1");
  driver.Frames(2);
  GameManager::coinsCollected = 50;
  GameManager::instance()->bonusAmount = 0;
  EndLevel(2, 1, 3);
  Result().totalBalanceLabel->text = "50";
  sandbox::ChannelPlugin& partner = Runtime::LocalSandbox()->Plugin();
  partner.SetVideoPolls(60);
  const int before = GameManager::TC();
  Tap("Advertising_Button");
  driver.Frames(5);
  EXPECT_TRUE(Visible("VideoSheet/Window")) << driver.Tree();
  EXPECT_EQ(GameManager::TC(), before);
  EXPECT_EQ(Result().totalBalanceLabel->text, "50");
  for (int frame = 0; frame < 120 && partner.VideoPollsLeft() > 0; ++frame) driver.Frames(1);
  driver.Frames(2);
  EXPECT_FALSE(Visible("VideoSheet/Window"));
  EXPECT_EQ(GameManager::TC(), before + 50);
  EXPECT_EQ(Result().totalBalanceLabel->text, "100");
  partner.SetVideoPolls(0);
  // The first tap after the video goes on: nothing of the video is left to take it.
  const StateID here = Current();
  Tap("Result_Next");
  EXPECT_NE(Current(), here) << "the first tap after the video was lost";
}

// The screen comes up in play: its labels, the double reward's shrunk into its
// button among them, take font sizes that its build has already laid out
// behind the opening curtain, so no frame of it waits for the shaper's font search.
TEST_F(ResultTest, TheScreenShowsAtFontSizesItsBuildHasAlreadyMet) {
  PluginHalvorn& channel = AddPluginHalvorn(*platform::SceneManager::ActiveScene());
  channel.IsPlayAd = true;
  driver.Frames(1);
  platform::SceneManager::Load("City1");  // the screen is made with the bridge already there
  driver.Frames(2);
  const int met = platform::TextSizesMet();
  GameManager::coinsCollected = 40;
  EndLevel(2, 1, 0);
  for (int frame = 0; frame < 600 && !Visible("Advertising_Button"); ++frame) driver.Frames(1);
  ASSERT_TRUE(Visible("Advertising_Button")) << driver.Tree();
  driver.Wait(0.5);  // the row settles in view
  EXPECT_EQ(platform::TextSizesMet(), met);
}

}  // namespace
}  // namespace kalvette::testing
