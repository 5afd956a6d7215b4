// The pasta street's first screens, learnt by following the hand: the first
// claim on the goals screen, the first kitchen upgrade, the first exterior
// item and the level-up popup. Stray touches and the back key never leave
// the player stuck, and a lesson left half-way comes back.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kitchens/pasta/pasta_step_ids.h"
#include "level/game_manager.h"
#include "level/player_experience.h"
#include "platform/ui_label.h"
#include "platform/world.h"
#include "quests/custom_achievements_manager.h"
#include "shell/localization.h"
#include "startup/upgrade_manager.h"
#include "state/date_text.h"
#include "state/stored_desserts.h"
#include "state/stored_ftue.h"
#include "state/stored_guides.h"
#include "state/stored_progress.h"
#include "title/main_menu_state.h"
#include "tutorial/level_map_fixture.h"
#include "tutorial/level_reselection.h"
#include "tutorial/panel_cover.h"
#include "upgrades/exterior_upgrade_state.h"

namespace kalvette::testing {
namespace {

using Kind = Global::KitchenUpgradeKind;

class FirstScreens : public LevelMapFixture {
 protected:
  void SetUp() override {
    LevelMapFixture::SetUp();
    // A player who has played the first levels of the pasta street.
    Global::isWelcomingOnBoardingDone.Set(true);
    Global::isLetsStartCookingOnBoardingDone.Set(true);
    Global::isLevelUpOnBoardingDone.Set(true);
    Global::starsAchievedPerLevel[0] = Global::starsAchievedPerLevel[1] = 3;
  }
  // The levels before this one are won.
  void Unlocked(int levels) {
    for (int i = 0; i + 1 < levels; ++i) Global::starsAchievedPerLevel[static_cast<std::size_t>(i)] = 3;
    Global::latestLevelUnlocked[0] = levels;
  }
  // The exterior lesson followed to its last step, which points at the item's finish button.
  void UpToTheFinishStep() {
    Unlocked(5);
    Global::isUpgradeScreenOnBoardingDone.Set(true);
    GameManager::SetTC(50000);
    GameManager::SetTG(500);
    OpenLevelMap();
    ASSERT_EQ(Step(), tapHereForExteriorUpgrade);
    FollowHand();
    ASSERT_EQ(Screen(), StateID::ExteriorUpgradeState);
    driver.Wait(1.2);
    ASSERT_EQ(Step(), buyExteriorUpgrades);
    driver.Wait(1);
    TapAnywhere();
    // The screen looks along its street first: the cards, the level-map button and the back key wait.
    Tap("ExtCard_0");
    Tap("ExteriorLevels");
    driver.Back();
    driver.Wait(0.3);
    EXPECT_EQ(Screen(), StateID::ExteriorUpgradeState);
    EXPECT_EQ(ExteriorUpgradeState::instance()->itemSelected, -1);
    EXPECT_EQ(Step(), defaultID);
    driver.Wait(ExteriorUpgradeState::instance()->tourTime);
    ASSERT_EQ(Step(), selectAnExteriorItem);
    EXPECT_FALSE(MenuSystem::isBackDisabled);
    Tap("ExtCard_1");  // not the lesson's item
    EXPECT_EQ(Step(), selectAnExteriorItem);
    FollowHand();
    ASSERT_EQ(Step(), purchaseExteriorItem);
    driver.Back();
    driver.Wait(0.3);
    EXPECT_EQ(Screen(), StateID::ExteriorUpgradeState);
    if (levelOnBuying) PlayerExperience::SetPX(PlayerExperience::Target() - 1);
    FollowHand();
    ASSERT_EQ(Step(), waitForExteriorItemDelivery);
    EXPECT_TRUE(Global::isExteriorUpgradeOnBoardingDone.Get()) << "done as soon as the item is on its way";
    const InteriorUpgrade* item = UpgradeManager::Exterior(0, 0);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(UpgradeManager::InstallStatus(*item).has_value());
    driver.Wait(1);
    TapAnywhere();
    ASSERT_EQ(Step(), instantExteriorItemDelivery);
  }
  bool Playing() const { return TutorialStepRunning(); }
  bool levelOnBuying = false;  // the lesson's purchase brings the next player level
  int KitchenLevel(int row) const { return *UpgradeManager::StoredLevel(Kind::kAppliance, 0, row); }
};

TEST_F(FirstScreens, TheFirstUpgradeIsBoughtWhereTheHandPoints) {
  Unlocked(3);
  GameManager::SetTC(5000);
  OpenLevelMap();
  ASSERT_EQ(Step(), tapHereForUpgrade);
  FollowHand();
  ASSERT_EQ(Screen(), StateID::UpgradeMenuState);
  driver.Wait(1.2);
  ASSERT_EQ(Step(), tapOnTheUpgradeBtn);

  // Another appliance, a tab, the back key: the lesson stays on its card.
  const int plates = KitchenLevel(0);
  Tap("UpgCard_A0/BuyButton");
  Tap("UpgradeTab1");
  driver.Back();
  driver.Wait(0.3);
  EXPECT_EQ(KitchenLevel(0), plates);
  EXPECT_EQ(Screen(), StateID::UpgradeMenuState);
  EXPECT_EQ(Step(), tapOnTheUpgradeBtn);

  const int coffee = KitchenLevel(2);
  const int coins = GameManager::TC();
  FollowHand();
  EXPECT_EQ(KitchenLevel(2), coffee + 1);
  EXPECT_LT(GameManager::TC(), coins);
  EXPECT_TRUE(Global::isUpgradeScreenOnBoardingDone.Get());
  EXPECT_FALSE(Playing());
  EXPECT_FALSE(MenuSystem::isBackDisabled);
  driver.Back();
  driver.Wait(0.5);
  EXPECT_EQ(Screen(), StateID::LevelSelectionState) << "the back key works again";
  EXPECT_EQ(Step(), defaultID) << "the lesson is not offered twice";
}

TEST_F(FirstScreens, ALessonLeftOnTheMapEndsAndComesBack) {
  Unlocked(3);
  GameManager::SetTC(5000);
  OpenLevelMap();
  ASSERT_EQ(Step(), tapHereForUpgrade);
  driver.Back();  // to the city map, not where the hand points
  driver.Wait(3);
  EXPECT_NE(Screen(), StateID::LevelSelectionState);
  EXPECT_FALSE(Playing());
  EXPECT_FALSE(Global::isUpgradeScreenOnBoardingDone.Get());
  Unlocked(3);  // the city map reads the stars of the profile, which this test only holds in memory
  OpenLevelMap();
  EXPECT_EQ(Step(), tapHereForUpgrade);
}

TEST_F(FirstScreens, NoUpgradeLessonWithoutTheCoinsForIt) {
  Unlocked(3);
  GameManager::SetTC(0);
  OpenLevelMap();
  EXPECT_EQ(Step(), defaultID);
  EXPECT_FALSE(Playing());
}

// Coins gone by the time the card is tapped: the lesson lets the screen go, and the first
// upgrade is not reported done, so that the real one still is.
TEST_F(FirstScreens, AnUpgradeRefusedForWantOfCoinsIsNotReportedDone) {
  Unlocked(3);
  GameManager::SetTC(5000);
  OpenLevelMap();
  ASSERT_EQ(Step(), tapHereForUpgrade);
  FollowHand();
  driver.Wait(1.2);
  ASSERT_EQ(Step(), tapOnTheUpgradeBtn);
  GameManager::SetTC(0);
  const int coffee = KitchenLevel(2);
  FollowHand();
  EXPECT_EQ(KitchenLevel(2), coffee);
  EXPECT_FALSE(Playing());
  EXPECT_FALSE(Global::isUpgradeScreenOnBoardingDone.Get());
  EXPECT_FALSE(Global::IsFTUE024.Get()) << "the first upgrade is still to be reported";
}

// Bought early on the upgrade screen, the cheesecake is explained there in three words.
TEST_F(FirstScreens, TheCheesecakeBoughtOnTheUpgradeScreenIsExplainedThere) {
  Global::isUpgradeScreenOnBoardingDone.Set(true);
  GameManager::SetTG(500);
  OpenLevelMap();
  Tap("KitchenButton");
  Tap("UpgradeTab1");
  ASSERT_TRUE(driver.Find("UpgCard_P5/UnlockButton")) << driver.Tree();
  Tap("UpgCard_P5/UnlockButton");
  ASSERT_EQ(Global::IsSpecialItem_2_Unlocked.Get(), 1);
  for (int step : {youCanServeCheeseCakeUI, servingCheeseCakeIsOptionalUI, youGotCheeseCakeFreeUI}) {
    ASSERT_EQ(Step(), step);
    driver.Wait(1);
    if (step == servingCheeseCakeIsOptionalUI) {
      driver.Back();  // counts as a tap while the words show
      driver.Wait(0.3);
    } else {
      TapAnywhere();
    }
  }
  EXPECT_EQ(Step(), defaultID);
  EXPECT_TRUE(Global::isCheeseCakeOnBoardingDone.Get());
  EXPECT_FALSE(Playing());
  EXPECT_EQ(Screen(), StateID::UpgradeMenuState);
}

// Bought on the upgrade screen, the bruschetta is explained there: in three
// words, or in one when the cheesecake's lesson already told the rest.
TEST_F(FirstScreens, TheBruschettaBoughtOnTheUpgradeScreenIsExplainedThereOnce) {
  struct Case {
    bool cheeseCakeTaught;
    std::vector<int> steps;
    std::vector<const char*> texts;
  } const cases[] = {
      {false, {59, 60, 61}, {"guideBruschetta", "guideBruschettaOptional", "guideBruschettaFree"}},
      {true, {63}, {"guideBruschettaOnce"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.steps.size());
    Global::isUpgradeScreenOnBoardingDone.Set(true);
    Global::isCheeseCakeOnBoardingDone.Set(k.cheeseCakeTaught);
    Global::isBruschettaOnBoardingDone.Set(false);
    Global::IsSpecialItem_1_Unlocked.Set(0);
    GameManager::SetTG(500);
    OpenLevelMap();
    Tap("KitchenButton");
    Tap("UpgradeTab1");
    Tap("UpgCard_P4/UnlockButton");
    ASSERT_EQ(Global::IsSpecialItem_1_Unlocked.Get(), 1);
    std::vector<int> seen;
    for (int tap = 0; tap < 6 && Playing(); ++tap) {
      seen.push_back(Step());
      const std::string words = Localization::Get(k.texts[std::min(seen.size(), k.texts.size()) - 1]);
      bool shown = false;
      for (auto* label : platform::FindObjectsOfType<platform::UiLabel>(false)) shown |= label->text == words;
      EXPECT_TRUE(shown) << "step " << Step() << " does not say " << words;
      driver.Wait(1);
      TapAnywhere();
    }
    EXPECT_EQ(seen, k.steps);
    EXPECT_EQ(Step(), defaultID);
    EXPECT_TRUE(Global::isBruschettaOnBoardingDone.Get());
    EXPECT_EQ(Global::isCheeseCakeOnBoardingDone.Get(), k.cheeseCakeTaught) << "only the bruschetta was taught";
    EXPECT_EQ(Screen(), StateID::UpgradeMenuState);
  }
}

// The words about a dessert just bought leave its card readable, and say that a tap goes on: nothing on
// the screen is to be pressed, and the screen's buttons wait meanwhile. At a squarer and at a wide screen.
TEST_F(FirstScreens, TheDessertLessonLeavesItsCardInViewAndSaysATapGoesOn) {
  const std::string goOn = Localization::Get("guideTapToGoOn");
  for (const glm::ivec2 shape : {glm::ivec2{1024, 768}, glm::ivec2{1280, 720}}) {
    for (const char* card : {"UpgCard_P4", "UpgCard_P5"}) {
      SCOPED_TRACE(std::string(card) + " at " + std::to_string(shape.x));
      driver.Stop();
      ResetRun();
      size = shape;
      StartGame();
      Global::isWelcomingOnBoardingDone.Set(true);
      Global::isLetsStartCookingOnBoardingDone.Set(true);
      Global::isLevelUpOnBoardingDone.Set(true);
      Global::isUpgradeScreenOnBoardingDone.Set(true);
      Global::isCheeseCakeOnBoardingDone.Set(false);
      Global::isBruschettaOnBoardingDone.Set(false);
      Global::IsSpecialItem_1_Unlocked.Set(0);
      Global::IsSpecialItem_2_Unlocked.Set(0);
      GameManager::SetTG(500);
      OpenLevelMap();
      Tap("KitchenButton");
      Tap("UpgradeTab1");
      Tap(std::string(card) + "/UnlockButton");
      const platform::Node* shown = driver.Find(card);
      ASSERT_TRUE(shown && shown->Parent());
      const platform::Node* screen = shown->Parent();
      for (int tap = 0; tap < 6 && Playing(); ++tap) {
        SCOPED_TRACE(Step());
        EXPECT_EQ(CoveredByPanel(Step(), *screen, {card}), std::vector<std::string>{});
        bool hinted = false;
        for (auto* label : platform::FindObjectsOfType<platform::UiLabel>(false)) hinted |= label->text == goOn;
        EXPECT_TRUE(hinted) << "the bubble does not say that a tap goes on";
        driver.Wait(1);
        TapAnywhere();
      }
      EXPECT_EQ(Step(), defaultID);
    }
  }
}

// Bought before a level, the cheesecake is explained as that level starts, with the clock held.
TEST_F(FirstScreens, TheCheesecakeIsExplainedAtTheNextLevelStart) {
  Unlocked(3);
  Global::isUpgradeScreenOnBoardingDone.Set(true);
  Global::IsSpecialItem_2_Unlocked.Set(1);
  OpenLevelMap();
  Tap("Level_3");
  for (int frame = 0; frame < 20 * 60 && Step() != youCanServeCheeseCake; ++frame) driver.Frames(1);
  ASSERT_EQ(Step(), youCanServeCheeseCake) << driver.Tree();
  EXPECT_EQ(platform::Time::timeScale(), 0);
  for (int step : {youCanServeCheeseCake, servingCheeseCakeIsOptional, youGotCheeseCakeFree}) {
    ASSERT_EQ(Step(), step);
    driver.Wait(1);
    TapAnywhere();
  }
  EXPECT_EQ(Step(), defaultID);
  EXPECT_TRUE(Global::isCheeseCakeOnBoardingDone.Get());
  EXPECT_FALSE(Playing());
  EXPECT_EQ(platform::Time::timeScale(), 1) << "the level runs on";
}

TEST_F(FirstScreens, TheFirstExteriorItemIsOrderedAndFinished) {
  UpToTheFinishStep();
  if (HasFatalFailure()) return;
  const InteriorUpgrade* item = UpgradeManager::Exterior(0, 0);
  const int gems = GameManager::TG();
  FollowHand();
  EXPECT_LT(GameManager::TG(), gems) << "the finish button took the touch";
  EXPECT_FALSE(UpgradeManager::InstallStatus(*item).has_value());
  EXPECT_EQ(Step(), defaultID);
  EXPECT_FALSE(Playing());
  driver.Back();  // the chosen item first, then the screen
  driver.Wait(0.3);
  driver.Back();
  driver.Wait(0.5);
  EXPECT_EQ(Screen(), StateID::LevelSelectionState);
}

// The first item's experience makes a player level while the lesson runs: the
// popup waits for the lesson, and the tap on the finish button still finishes
// the item before the popup comes up over it.
TEST_F(FirstScreens, ALevelEarnedByTheFirstItemWaitsAndTheFinishTapStillCounts) {
  Global::isLevelUpOnBoardingDone.Set(false);  // a new player's first level
  levelOnBuying = true;
  UpToTheFinishStep();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(Global::isPlayerLevelUp.Get()) << "the purchase brought no level";
  MainMenuState* title = MainMenuState::instance();
  ASSERT_NE(title, nullptr);
  EXPECT_FALSE(title->playerLevelUpScreen->ActiveInHierarchy()) << "the popup broke into the lesson";
  const InteriorUpgrade* item = UpgradeManager::Exterior(0, 0);
  const int gems = GameManager::TG();
  // A mouse button is down for some frames before it comes up over the button.
  std::string error;
  ASSERT_TRUE(driver.Press("ExtCard_0/Detail/Install/FinishButton", &error)) << error;
  driver.Wait(0.1);
  ASSERT_TRUE(driver.Release(&error)) << error;
  driver.Wait(0.5);
  EXPECT_LT(GameManager::TG(), gems) << "the finish tap was lost";
  EXPECT_FALSE(UpgradeManager::InstallStatus(*item).has_value());
  EXPECT_EQ(Step(), defaultID);
  EXPECT_TRUE(title->playerLevelUpScreen->ActiveInHierarchy()) << "the level-up popup after the lesson";
}

// Read from the right, a button's word keeps its first letters clear of the hand too.
TEST_F(FirstScreens, InArabicTheTruckLessonsHandLeavesEachWordReadable) {
  driver.Stop();
  ResetRun();
  language = "Arabic";
  size = {1024, 768};
  StartGame();
  Global::isWelcomingOnBoardingDone.Set(true);
  Global::isLetsStartCookingOnBoardingDone.Set(true);
  Global::isLevelUpOnBoardingDone.Set(true);
  Global::starsAchievedPerLevel[0] = Global::starsAchievedPerLevel[1] = 3;
  UpToTheFinishStep();  // follows the hand, which finds no word under it on each step
  if (HasFatalFailure()) return;
  FollowHand();
  EXPECT_EQ(Step(), defaultID);
}

// The item that arrives while the step points at its finish button needs no finishing: the step goes.
TEST_F(FirstScreens, TheFinishStepGoesWhenTheItemArrivesByItself) {
  UpToTheFinishStep();
  if (HasFatalFailure()) return;
  InteriorUpgrade& item = *UpgradeManager::Exterior(0, 0);
  // A day passes over the install, which takes less.
  item.startDate = Global::DateText(Global::ConvertDate(item.startDate) - platform::TimeSpan(1, 0, 0, 0));
  UpgradeManager::SaveSingleObject(0, 0);
  const int gems = GameManager::TG();
  driver.Wait(1.5);  // the screen's watcher finds the install over
  EXPECT_FALSE(UpgradeManager::InstallStatus(item).has_value());
  EXPECT_EQ(GameManager::TG(), gems) << "nothing paid to finish it";
  EXPECT_EQ(Step(), defaultID);
  EXPECT_FALSE(Playing());
  driver.Back();
  driver.Wait(0.3);
  driver.Back();
  driver.Wait(0.5);
  EXPECT_EQ(Screen(), StateID::LevelSelectionState) << "the back key is the player's again";
}

TEST_F(FirstScreens, TheFirstClaimThenTheMissionsTab) {
  Global::showOnBoardingForMissions.Set(true);
  OpenLevelMap();
  ASSERT_FALSE(CustomAchievementsManager::customAchievements.empty());
  CustomAchievementsManager::Unlock(0);  // the first guest served
  OpenLevelMap();
  ASSERT_EQ(Step(), achievementTapOnMissionBtn);
  FollowHand();
  ASSERT_EQ(Screen(), StateID::AchievementState);
  driver.Wait(1.2);
  ASSERT_EQ(Step(), achievementClaimBtn);
  driver.Back();
  driver.Wait(0.3);
  EXPECT_EQ(Screen(), StateID::AchievementState);

  const int coins = GameManager::TC();
  FollowHand();
  EXPECT_TRUE(CustomAchievementsManager::customAchievements.front().isClaimed);
  EXPECT_TRUE(Global::isAchievementOnBoardingDone.Get());
  driver.Wait(0.5);
  EXPECT_GT(GameManager::TC(), coins) << "paid as the icons land";
  ASSERT_EQ(Step(), missionTapHereMsg2);
  FollowHand();
  EXPECT_TRUE(Global::isMissionOnBoardingDone.Get());
  EXPECT_FALSE(Playing());
  driver.Back();
  driver.Wait(0.5);
  EXPECT_EQ(Screen(), StateID::LevelSelectionState);
}

// Pointing at the missions tab once the first achievement is claimed, the words leave the achievements
// in view, on a squarer, a wide and a very wide screen.
TEST_F(FirstScreens, TheMissionsTabLessonLeavesTheAchievementsInView) {
  for (const glm::ivec2 shape : {glm::ivec2{1024, 768}, glm::ivec2{1280, 720}, glm::ivec2{2560, 1080}}) {
    SCOPED_TRACE(std::to_string(shape.x) + "x" + std::to_string(shape.y));
    driver.Stop();
    ResetRun();
    size = shape;
    StartGame();
    Global::showOnBoardingForMissions.Set(true);
    OpenLevelMap();
    CustomAchievementsManager::Unlock(0);
    OpenLevelMap();
    ASSERT_EQ(Step(), achievementTapOnMissionBtn);
    FollowHand();
    driver.Wait(1.2);
    ASSERT_EQ(Step(), achievementClaimBtn);
    FollowHand();
    driver.Wait(0.5);
    ASSERT_EQ(Step(), missionTapHereMsg2);
    const platform::Node* first = driver.Find("Achievement_1");
    ASSERT_TRUE(first && first->Parent());
    // The first one claimed, the three after it show.
    EXPECT_EQ(CoveredByPanel(Step(), *first->Parent(), {"Achievement_1", "Achievement_2", "Achievement_3"}),
              std::vector<std::string>{});
  }
}

// The popup's lesson runs over the map; the back key closes the popup at any moment.
TEST_F(FirstScreens, TheLevelUpPopupTeachesThenCloses) {
  for (bool byBack : {false, true}) {
    SCOPED_TRACE(byBack ? "closed by the back key" : "tapped through");
    Global::isLevelUpOnBoardingDone.Set(false);
    OpenLevelMap();
    Global::isPlayerLevelUp.Set(true);
    MainMenuState* title = MainMenuState::instance();
    title->StartRoutine(title->ShowPlayerLevelUp());
    driver.Wait(2);
    ASSERT_EQ(Step(), levelUpMsg1);
    if (byBack) {
      driver.Back();
      driver.Wait(0.5);
    } else {
      driver.Wait(1);
      TapAnywhere();
      ASSERT_EQ(Step(), levelUpMsg2);
      EXPECT_TRUE(title->playerLevelUpScreen->ActiveInHierarchy()) << "the popup waits for its lesson";
      driver.Wait(1);
      TapAnywhere();
      EXPECT_TRUE(Global::isLevelUpOnBoardingDone.Get());
      Tap("CollectButton");
    }
    EXPECT_FALSE(title->playerLevelUpScreen->ActiveInHierarchy());
    EXPECT_TRUE(Global::isLevelUpOnBoardingDone.Get());
    EXPECT_FALSE(Playing());
    EXPECT_EQ(Step(), defaultID);
  }
}

// On a squarer screen too, the lesson's words leave the popup's reward in view.
TEST_F(FirstScreens, TheLevelUpLessonLeavesTheRewardInView) {
  for (const char* lang : {"", "Arabic"}) {
    SCOPED_TRACE(lang);
    driver.Stop();
    ResetRun();
    language = lang;
    size = {1024, 768};
    StartGame();
    OpenLevelMap();
    Global::isPlayerLevelUp.Set(true);
    MainMenuState* title = MainMenuState::instance();
    title->StartRoutine(title->ShowPlayerLevelUp());
    driver.Wait(2);
    for (int step : {levelUpMsg1, levelUpMsg2}) {
      ASSERT_EQ(Step(), step);
      const platform::Node* words = driver.Find("Step" + std::to_string(step) + "/Bubble");
      ASSERT_TRUE(words) << driver.Tree();
      const glm::vec4 w = words->GetComponent<platform::UiRect>()->ScreenRect();
      for (const char* part : {"PlayerLevelUpScreen/Window/Content/Reward/RewardTitle/Text",
                               "PlayerLevelUpScreen/Window/Content/Reward/Rewards/CoinIcon"}) {
        const platform::Node* n = driver.Find(part);
        ASSERT_TRUE(n) << part << "\n" << driver.Tree();
        const glm::vec4 r = n->GetComponent<platform::UiRect>()->ScreenRect();
        EXPECT_FALSE(w.x < r.x + r.z && r.x < w.x + w.z && w.y < r.y + r.w && r.y < w.y + w.w)
            << "the words cover " << part << " on step " << step;
      }
      driver.Wait(1);
      TapAnywhere();
    }
  }
}

// The popup's own buttons are never eaten by its lesson: whichever words show, the first tap on Collect
// (or on the popup's close button) takes the reward and closes the popup, and the lesson ends with it.
TEST_F(FirstScreens, TheFirstTapOnCollectCollectsWhateverTheLessonShows) {
  struct Case {
    const char* name;
    int words;  // the lesson's words showing when the player taps
    const char* button;
  };
  for (const Case& c : {Case{"the first words", levelUpMsg1, "PlayerLevelUpScreen/Window/Content/CollectButton"},
                        Case{"the second words", levelUpMsg2, "PlayerLevelUpScreen/Window/Content/CollectButton"},
                        Case{"the close button", levelUpMsg1, "PlayerLevelUpScreen/Window/CloseButton"}}) {
    SCOPED_TRACE(c.name);
    Global::isLevelUpOnBoardingDone.Set(false);
    OpenLevelMap();
    Global::isPlayerLevelUp.Set(true);
    MainMenuState* title = MainMenuState::instance();
    title->StartRoutine(title->ShowPlayerLevelUp());
    driver.Wait(2);
    ASSERT_EQ(Step(), levelUpMsg1);
    if (c.words == levelUpMsg2) {
      driver.Wait(1);
      TapAnywhere();
      ASSERT_EQ(Step(), levelUpMsg2);
    }
    Tap(c.button);
    EXPECT_FALSE(title->playerLevelUpScreen->ActiveInHierarchy()) << "the tap went to the lesson";
    EXPECT_TRUE(Global::isLevelUpOnBoardingDone.Get());
    EXPECT_FALSE(Playing());
    EXPECT_EQ(Step(), defaultID);
  }
}

// The first upgrade brings the player a level: the level-up popup and its lesson come first, one tap on
// Collect takes the reward, the guide's word on experience follows, and then the screen takes touches.
TEST_F(FirstScreens, AfterTheFirstUpgradeEveryTapReachesWhatTheScreenShows) {
  Unlocked(3);
  Global::isLevelUpOnBoardingDone.Set(false);
  GameManager::SetTC(5000);
  PlayerExperience::SetPX(40);  // the coffee machine's experience takes a new player past level 1
  OpenLevelMap();
  ASSERT_EQ(Step(), tapHereForUpgrade);
  FollowHand();
  driver.Wait(1.2);
  ASSERT_EQ(Step(), tapOnTheUpgradeBtn);
  FollowHand();
  MainMenuState* title = MainMenuState::instance();
  ASSERT_TRUE(title->playerLevelUpScreen->ActiveInHierarchy()) << "the upgrade brought no level";
  driver.Wait(2);
  ASSERT_EQ(Step(), levelUpMsg1);
  Tap("PlayerLevelUpScreen/Window/Content/CollectButton");
  EXPECT_FALSE(title->playerLevelUpScreen->ActiveInHierarchy()) << "the tap on Collect was eaten";
  LevelReselection& talk = *LevelReselection::instance();
  ASSERT_TRUE(talk.IsOpen()) << "the word on experience did not follow";
  for (int page = 0; page < 2; ++page) {
    ASSERT_NE(talk.OpenButton(), nullptr);
    Tap(talk.OpenButton()->Path());
  }
  EXPECT_FALSE(talk.IsOpen());
  EXPECT_EQ(platform::Time::timeScale(), 1);
  const int plates = KitchenLevel(0);
  Tap("UpgCard_A0/BuyButton");
  EXPECT_EQ(KitchenLevel(0), plates + 1) << "the screen took no touch after the lessons";
}

// The curtain that opens the map must not hand the back key back while the
// first words show: the back key then takes the player off the map.
TEST_F(FirstScreens, TheBackKeyWaitsDuringTheFirstWordsOnTheMap) {
  Global::isWelcomingOnBoardingDone.Set(false);
  Global::starsAchievedPerLevel = {};
  OpenLevelMap();
  ASSERT_EQ(Step(), LevelSelectionTapLevel1);
  driver.Back();
  driver.Wait(2);
  EXPECT_EQ(Screen(), StateID::LevelSelectionState);
  EXPECT_FALSE(MenuSystem::instance()->cloudObject->ActiveInHierarchy()) << "the curtain stays open";
  TapAnywhere();
  driver.Wait(1.5);
  ASSERT_EQ(Step(), LevelSelectionTapLevel1Again);
}

}  // namespace
}  // namespace kalvette::testing
