// A fresh profile led by the guide alone: consent, login, the demo level,
// the reset after it into the first street's level map, the first level, the first claim and level 2,
// doing only what the hand and the texts ask. The bot stands in for the player and follows the hand.

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "kitchen/kitchen.h"
#include "kitchens/pasta/pasta_step_ids.h"
#include "level/game_manager.h"
#include "level/in_game_state.h"
#include "platform/inspect.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "playtest/bot.h"
#include "playtest/bot_recipes.h"
#include "playtest/driver.h"
#include "shell/localization.h"
#include "shell/menu_fixture.h"
#include "shell/menu_system.h"
#include "startup/road_fixture.h"
#include "startup/server_data_handler.h"
#include "state/stored_guides.h"
#include "state/stored_progress.h"
#include "tutorial/guide_figure.h"
#include "tutorial/on_boarding.h"

namespace kalvette::testing {
namespace {

class FirstRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetRun();
    profile = std::filesystem::temp_directory_path() / ("kalvette-first-road-" + std::to_string(::getpid()));
    std::filesystem::remove_all(profile);
    Start();
  }
  void Start() {
    std::string error;
    ASSERT_TRUE(driver.Start({.profile = profile, .offline = true, .firstStartGrant = firstStartGrant}, &error))
        << error;
  }
  void TearDown() override {
    EXPECT_EQ(driver.Errors(), 0) << platform::LastLogError();
    driver.Stop();
    ResetRun();
    std::filesystem::remove_all(profile);
  }
  bool Until(const std::string& node, double realSeconds) { return UntilShown(driver, node, realSeconds); }
  void Tap(const std::string& node) { TapWhenShown(driver, node, 30); }
  // The consent ticked and agreed, then the sign-in a new player takes.
  void AgreeAndSignIn() {
    Tap("TickBox");
    Tap("Agree");
    Tap("AllLoginBtn");
  }
  // Waits for the guide to show a step (in real time too: the start-up waits on replies).
  // Waits up to `seconds` of game time (frames, not the wall clock, so a slow build waits as long);
  // a short sleep a frame lets the sandbox's replies arrive between frames.
  bool StepShows(int step, double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      OnBoarding* guide = OnBoarding::Instance();
      if (guide && guide->currentBoardingID == step) return true;
      driver.Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    OnBoarding* guide = OnBoarding::Instance();
    ADD_FAILURE() << "step " << step << " did not show in " << platform::SceneManager::ActiveScene()->name
                  << "; current step " << (guide ? guide->currentBoardingID : -1) << "; on screen:\n"
                  << driver.Tree();
    return false;
  }
  // Does what the current step asks: a tap anywhere for the words, else a tap where the hand points.
  void DoAsGuided(int step) {
    ASSERT_TRUE(StepShows(step, 30));
    driver.Wait(1);
    GuideFigure* figure = GuideFigure::Instance();
    if (figure->WantsAnyTap()) {
      std::string error;
      ASSERT_TRUE(driver.Tap("Canvas_OnBoarding/TapAnywhere", &error)) << error;
    } else {
      const auto hand = figure->Pointer();
      ASSERT_TRUE(hand.has_value()) << "no hand on step " << step << "; on screen:\n" << driver.Tree();
      driver.TouchAt(hand->from, true);
      driver.TouchAt(hand->from, false);
    }
    driver.Wait(0.5);
  }
  // One move as the guide shows: a tap anywhere for its words, the hand's touch, or its drag (a held item
  // rides above the finger); none while the step plays by itself.
  void FollowHand() {
    GuideFigure* figure = GuideFigure::Instance();
    const auto hand = figure->Pointer();
    if (!hand) {
      if (figure->WantsAnyTap()) {
        driver.TouchAt(figure->AnyTapPoint(), true);
        driver.TouchAt(figure->AnyTapPoint(), false);
      }
      return;
    }
    if (hand->kind == HandKind::drag) {
      const Kitchen* kitchen = Kitchen::Current();
      driver.DragBetween(hand->from, hand->to + glm::vec2{0, kitchen ? kitchen->offsetY : 0.f});
    } else {
      driver.TouchAt(hand->from, true);
      driver.TouchAt(hand->from, false);
    }
  }
  // The result's way on, after the level-up and its lesson when the level brought one.
  void LeaveResult() {
    ASSERT_TRUE(Until("Result_Next", 60));
    driver.Wait(3);
    if (OnBoarding::Instance()->currentBoardingID == levelUpMsg1 || Global::isPlayerLevelUp.Get()) {
      DoAsGuided(levelUpMsg1);
      DoAsGuided(levelUpMsg2);
      EXPECT_TRUE(Global::isLevelUpOnBoardingDone.Get());
      Tap("CollectButton");
      driver.Wait(1);
    }
    Tap("Result_Next");
    driver.Wait(2.5);
  }
  StateID Screen() const { return MenuSystem::instance()->CurrentStateID(); }
  static std::string ShownText() {
    std::string shown;
    for (const auto& [node, view] : platform::inspect::VisibleNodes()) shown += view.text + "\n";
    return shown;
  }
  // Where the demo's end leads: the pasta street's level map, the demo done and its two lessons learnt.
  bool OnTheFirstLevelMap() {
    if (!StepShows(LevelSelectionTapLevel1, 60)) return false;
    EXPECT_EQ(platform::SceneManager::ActiveScene()->name, "City1");
    EXPECT_EQ(Screen(), StateID::LevelSelectionState);
    EXPECT_FALSE(ServerDataHandler::OpenDemoLevel());
    EXPECT_TRUE(Global::IsDemoLevelCompleted.Get());
    EXPECT_TRUE(Global::isPastaOnBoardingDone.Get());
    EXPECT_TRUE(Global::isCoffeeOnBoardingDone.Get());
    EXPECT_EQ(Global::starsAchievedPerLevel[0], 0) << "the demo's stars are gone";
    return true;
  }
  void PlayWithBot() {
    const playtest::BotRecipes* recipes = playtest::RecipesOf(0);
    ASSERT_NE(recipes, nullptr);
    playtest::Bot bot(driver, *recipes);
    playtest::LevelOutcome outcome;
    std::string error;
    ASSERT_TRUE(bot.Play(&outcome, &error)) << error;
  }

  playtest::Driver driver;
  std::filesystem::path profile;
  bool firstStartGrant = false;
};

// As in the real window: a new account's one-time gift on its first calm screen.
class FirstRoadWithGift : public FirstRoad {
 protected:
  void SetUp() override {
    firstStartGrant = true;
    FirstRoad::SetUp();
  }
};

TEST_F(FirstRoad, TheBackKeyOnTheDemosResultLessonLeavesTheWayTheHandPoints) {
  AgreeAndSignIn();
  ASSERT_TRUE(StepShows(firstCustomerCameMsg, 40));
  PlayWithBot();
  ASSERT_TRUE(StepShows(LevelResultHandOnBoarding, 120));
  ASSERT_EQ(Screen(), StateID::InGameState) << "the demo ends on the level screen";
  // The way on shows once the last guest has paid, not when the clock has run down an empty street.
  EXPECT_GT(GameManager::instance()->timeRemaining, 20);
  const int earned = GameManager::coinsCollected;
  EXPECT_GT(earned, 0);
  // What a player holds besides the demo's own progress.
  const std::string language = Global::oldLanguageSelected.Get(), firstLaunch = Global::firstLaunchDate.Get();
  const int sessions = Global::SessionCount.Get();
  ASSERT_FALSE(language.empty());
  ASSERT_FALSE(firstLaunch.empty());
  ASSERT_GT(sessions, 0);
  driver.Back();  // not the pause screen: the same way on as the hand
  driver.Wait(0.2);
  EXPECT_NE(Screen(), StateID::PauseMenuState);
  driver.Wait(1.5);  // the curtain closes, then the demo's progress is reset behind it
  ASSERT_TRUE(OnTheFirstLevelMap());
  EXPECT_EQ(GameManager::TC(), earned) << "the coins the demo's guests paid are in the wallet";
  // The demo's own progress is cleared behind the curtain; nothing the player holds goes with it.
  EXPECT_EQ(Global::oldLanguageSelected.Get(), language);
  EXPECT_EQ(Global::firstLaunchDate.Get().substr(0, 10), firstLaunch.substr(0, 10)) << "the same day";
  EXPECT_EQ(Global::SessionCount.Get(), sessions);
  driver.Back();  // the map's first words hold the back key: the hand stays the way on
  driver.Wait(0.5);
  EXPECT_EQ(Screen(), StateID::LevelSelectionState);
  EXPECT_TRUE(GuideFigure::Instance()->WantsAnyTap() || GuideFigure::Instance()->Pointer().has_value());

  // Quit right after the demo: the next start goes to the title, not into the demo again.
  driver.Stop();
  ResetRun();
  Start();
  ASSERT_TRUE(Until("MainMenuScreen/PlayButton", 60));
  EXPECT_FALSE(ServerDataHandler::OpenDemoLevel());
  EXPECT_TRUE(Global::IsDemoLevelCompleted.Get());
  EXPECT_TRUE(Global::isPastaOnBoardingDone.Get());
  Tap("MainMenuScreen/PlayButton");
  ASSERT_TRUE(Until("CityMapScreen/MapView/Grid/City_1", 60));
}

TEST_F(FirstRoad, TheHandLeadsAFreshPlayerFromTheDemoThroughTheFirstClaimToLevelTwo) {
  AgreeAndSignIn();
  ASSERT_TRUE(StepShows(firstCustomerCameMsg, 40));
  EXPECT_TRUE(ServerDataHandler::OpenDemoLevel());
  EXPECT_EQ(platform::SceneManager::ActiveScene()->name, "City1");
  // Its goal panel showed the demo's picture, with no coins beside amounts it never states.
  const InGameState& level = *InGameState::instance();
  EXPECT_TRUE(level.levelGoalText->node().Find("DemoGoal")->ActiveSelf());
  for (const auto* line : {&level.levelGoalText, &level.levelGoalText_1, &level.levelGoalText_2}) {
    EXPECT_FALSE((*line)->node().Parent()->Parent()->Find("Coin")->ActiveSelf());
  }

  // The first lesson holds the clock from the moment it shows: the seconds before it were the walk in.
  const std::string clock = level.remainingTimeLabel->text;
  driver.Wait(2.5);
  EXPECT_EQ(level.remainingTimeLabel->text, clock) << "the clock ran behind the first lesson";

  // The demo, played by following the hand: the first pasta, its coins, the coffee.
  PlayWithBot();
  EXPECT_TRUE(Global::isPastaOnBoardingDone.Get());
  ASSERT_TRUE(StepShows(LevelResultHandOnBoarding, 120));
  driver.Wait(0.5);
  const auto hand = GuideFigure::Instance()->Pointer();
  ASSERT_TRUE(hand.has_value()) << "the hand points at the way on";
  EXPECT_EQ(hand->kind, HandKind::tap);
  driver.TouchAt(hand->from, true);
  driver.TouchAt(hand->from, false);

  // The demo's progress is gone; the level map's hand leads to level 1, which needs no lesson again.
  ASSERT_TRUE(OnTheFirstLevelMap());
  DoAsGuided(LevelSelectionTapLevel1);
  DoAsGuided(LevelSelectionTapLevel1Again);
  for (int frame = 0; frame < 40 * 60 && Screen() != StateID::InGameState; ++frame) driver.Frames(1);
  ASSERT_EQ(Screen(), StateID::InGameState) << "level 1 opens";
  EXPECT_FALSE(ServerDataHandler::OpenDemoLevel());
  // Its goal card comes up once the curtain is open, so it is read before the level starts.
  const platform::Node* card = InGameState::instance()->levelGoalDisplay.Get();
  for (int frame = 0; frame < 10 * 60 && !card->ActiveInHierarchy(); ++frame) driver.Frames(1);
  ASSERT_TRUE(card->ActiveInHierarchy()) << "the goal card shows";
  EXPECT_FALSE(MenuSystem::isBackDisabled) << "not behind the curtain";
  PlayWithBot();
  EXPECT_NE(OnBoarding::Instance()->currentBoardingID, firstCustomerCameMsg);

  // The first guest served earned the first achievement: on the map, the first claim, then the second stop.
  LeaveResult();
  EXPECT_GT(Global::starsAchievedPerLevel[0], 0);
  ASSERT_EQ(Screen(), StateID::LevelSelectionState);
  DoAsGuided(achievementTapOnMissionBtn);
  const int coins = GameManager::TC();
  DoAsGuided(achievementClaimBtn);
  EXPECT_TRUE(Global::isAchievementOnBoardingDone.Get());
  driver.Wait(2);  // the reward's icons land
  EXPECT_GT(GameManager::TC(), coins);
  driver.Back();
  driver.Wait(2);
  DoAsGuided(LevelSelectionTapLevel2);
  EXPECT_TRUE(Global::isLetsStartCookingOnBoardingDone.Get());
  for (int frame = 0; frame < 40 * 60 && Screen() != StateID::InGameState; ++frame) driver.Frames(1);
  ASSERT_EQ(Screen(), StateID::InGameState) << "level 2 opens";
}

// The gift lands with the demo's end on the level map: it says what it gave, the purse holds just that
// beside what the demo's guests paid, and the hand leads on once the words are closed.
TEST_F(FirstRoadWithGift, TheNewPlayersGiftAtTheDemosEndIsShownWithWhatItGave) {
  AgreeAndSignIn();
  ASSERT_TRUE(StepShows(firstCustomerCameMsg, 40));
  PlayWithBot();
  ASSERT_TRUE(StepShows(LevelResultHandOnBoarding, 120));
  const int earned = GameManager::coinsCollected;
  EXPECT_EQ(GameManager::TG(), 0);
  driver.Wait(0.5);
  const auto hand = GuideFigure::Instance()->Pointer();
  ASSERT_TRUE(hand.has_value());
  driver.TouchAt(hand->from, true);
  driver.TouchAt(hand->from, false);
  ASSERT_TRUE(OnTheFirstLevelMap());
  EXPECT_EQ(GameManager::TC(), earned + 100);
  EXPECT_EQ(GameManager::TG(), 10);
  ASSERT_TRUE(Until("NotificationPopUp/Window", 5)) << "the gift says what it is";
  const std::string window = driver.Find("NotificationPopUp/Window")->Path();
  std::string shown;
  for (const auto& [node, view] : platform::inspect::VisibleNodes()) {
    if (node->Path().starts_with(window)) shown += view.text + "\n";
  }
  EXPECT_NE(shown.find("100 coins"), std::string::npos) << shown;
  EXPECT_NE(shown.find("10 gems"), std::string::npos) << shown;
  // One thing at a time: the road's lesson waits under the gift's words.
  const std::string lesson = Localization::Get("guideLevelMap");
  EXPECT_EQ(ShownText().find(lesson), std::string::npos) << "the lesson shows over the gift";
  Tap("NotificationPopUp/Window/Content/OkButton");
  driver.Wait(0.5);
  EXPECT_EQ(driver.Find("NotificationPopUp/Window"), nullptr);
  EXPECT_EQ(OnBoarding::Instance()->currentBoardingID, LevelSelectionTapLevel1) << "the hand leads on";
  EXPECT_NE(ShownText().find(lesson), std::string::npos) << "the lesson is back once the gift is closed";
  DoAsGuided(LevelSelectionTapLevel1);
}

// Touches away from what the hand shows, the back key, and a quit in the
// middle of the lesson leave the player a way on.
TEST_F(FirstRoad, StrayTouchesTheBackKeyAndARestartDoNotTrapThePlayer) {
  AgreeAndSignIn();
  ASSERT_TRUE(StepShows(firstCustomerCameMsg, 40));
  ASSERT_TRUE(StepShows(tapOnPastaMsg, 20));
  for (const char* stray : {"RedSaucePan0", "Coffee Machine", "DustBin", "Ingredient1_Raw"}) {
    if (const platform::Node* n = driver.Find(stray)) {
      std::string error;
      EXPECT_TRUE(driver.Tap(n->Path(), &error)) << error;
    }
    driver.Back();
    driver.Wait(0.3);
    EXPECT_EQ(OnBoarding::Instance()->currentBoardingID, tapOnPastaMsg) << "after a touch on " << stray;
  }
  // The hand still leads on.
  const auto hand = GuideFigure::Instance()->Pointer();
  ASSERT_TRUE(hand.has_value());
  driver.TouchAt(hand->from, true);
  driver.TouchAt(hand->from, false);
  ASSERT_TRUE(StepShows(tapOnRedSauceMsg, 5));

  // Quit in the middle of the lesson: the next start begins it again.
  driver.Stop();
  ResetRun();
  Start();  // the agreement stands: the login goes on by itself
  ASSERT_TRUE(StepShows(tapOnPastaMsg, 60));
  EXPECT_FALSE(Global::isPastaOnBoardingDone.Get());
  PlayWithBot();
  EXPECT_TRUE(Global::isPastaOnBoardingDone.Get());
}

// While the guide asks for the ready pasta, a touch on another plate or on the board around the plates picks
// nothing up: the guide waits on that step, and the pasta is then served as the hand shows.
TEST_F(FirstRoad, ATouchBesideTheReadyPastaLeavesTheGuideOnIt) {
  AgreeAndSignIn();
  ASSERT_TRUE(StepShows(tapOnPastaMsg, 60));
  // The hand's way up to the ready pasta: its touches and its drag (a held item rides above the finger).
  for (int move = 0; move < 40 && OnBoarding::Instance()->currentBoardingID != pastaReadyToServeMsg; ++move) {
    FollowHand();
    driver.Wait(1);
  }
  ASSERT_EQ(OnBoarding::Instance()->currentBoardingID, pastaReadyToServeMsg) << driver.Tree();
  for (const char* beside : {"KitchenManager/Plates/Plate1", "KitchenManager/Plate Board"}) {
    const platform::Node* node = driver.Find(beside);
    ASSERT_NE(node, nullptr) << beside;
    glm::vec4 at{};
    for (const auto& [n, view] : platform::inspect::VisibleNodes())
      if (n == node) at = view.rect;
    // The board's corner, where no plate lies over it.
    const glm::vec2 point = std::string_view(beside).ends_with("Board") ? glm::vec2{at.x + 6, at.y + 6}
                                                                        : glm::vec2{at.x + at.z / 2, at.y + at.w / 2};
    driver.TouchAt(point, true);
    driver.TouchAt(point, false);
    driver.Wait(0.5);
    EXPECT_EQ(OnBoarding::Instance()->currentBoardingID, pastaReadyToServeMsg) << "after a touch on " << beside;
  }
  FollowHand();
  ASSERT_TRUE(StepShows(firstEarningMsg, 10)) << "the pasta was served";
}

}  // namespace
}  // namespace kalvette::testing
