// The goals screen by touches: where it opens from and returns to, the order
// of its rows, the claim that pays once, and the badges of the goals buttons.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "level/generate_collectable_coins.h"
#include "level/reward_icons.h"
#include "level/rewards_in_flight.h"
#include "missions/mission_system_manager.h"
#include "platform/world.h"
#include "quests/goals_fixture.h"
#include "save/save_document.h"
#include "shell/localization.h"
#include "shell/widgets/tabs.h"
#include "state/analytics_context.h"
#include "state/stored_counters.h"
#include "state/stored_guides.h"
#include "state/stored_progress.h"
#include "state/stored_settings.h"
#include "state/stored_street_counters.h"
#include "title/main_menu_state.h"

namespace kalvette::testing {
namespace {

using Id = CustomAchievementsIDs;

constexpr const char* kAchievementsPage = "Window/Content/AchievementsPage";
constexpr const char* kMissionsPage = "Window/Content/MissionsPage";

class GoalsScreenTest : public GoalsTest {
 protected:
  // The first achievement done: one customer served. The player's level is far from its next
  // one, so that no level-up reward mixes with what a claim pays.
  void ServeFirstCustomer() {
    Global::totalNoOfCustomersServed.Set(1);
    PlayerExperience::SetPL(9);
    PlayerExperience::SetPX(0);
  }
  std::string ClaimOf(int id) {
    return "GoalsScreen/" + std::string(kAchievementsPage) + "/List/Rows/Achievement_" + std::to_string(id) + "/Claim";
  }
};

TEST_F(GoalsScreenTest, TheCityMapsButtonOpensTheAchievementsAndBackReturnsToTheMap) {
  Boot();
  ASSERT_EQ(Current(), StateID::CitySelectionState);
  OpenGoalsFromCityMap();
  EXPECT_TRUE(AchievementsState::fromCitySelectionState);
  EXPECT_TRUE(Shown(kAchievementsPage));
  EXPECT_FALSE(Shown(kMissionsPage));
  EXPECT_FALSE(Shown("Window/Content/Tabs/Tab0"));  // no timed quests for this player
  EXPECT_EQ(Text("Achievement_1/Title/Label"), "Nobody Walks Out");
  EXPECT_EQ(Text("Achievement_1/Description/Label"), "Win 7 levels in a row without losing a customer.");
  // The menu scene has no street: its missions are covered.
  Tap("GoalsScreen/Window/Content/Tabs/Tab2");
  EXPECT_TRUE(Visible("MissionsPage/MissionHideObject"));
  driver.Back();
  driver.Wait(0.3);
  EXPECT_EQ(Current(), StateID::CitySelectionState);
  EXPECT_FALSE(AchievementsState::fromCitySelectionState);
}

// In Arabic the achievement rows take a smaller title and description with
// double spacing, and their texts still fit; other languages and the mission
// rows keep the sizes they were laid out with.
TEST_F(GoalsScreenTest, TheAchievementRowsTakeTheirArabicSizesAndSpacing) {
  struct Case {
    const char* language;
    float title, description, spacing;
  };
  BootOnLevelMap(0);
  auto label = [&](const std::string& row, const char* part) {
    const platform::Node* n = ScreenNode(row + "/" + part + "/Label");
    return n ? const_cast<platform::Node*>(n)->GetComponent<platform::UiLabel>() : nullptr;
  };
  for (const Case& c : {Case{"Arabic", 20, 15, 2}, Case{"English", 22, 20, 1}}) {
    SCOPED_TRACE(c.language);
    Global::oldLanguageSelected.Set(c.language);
    Localization::SetLanguage(c.language);
    Tap("GoalsButton");
    driver.Wait(0.6);
    ASSERT_EQ(Current(), StateID::AchievementState);
    const std::string achievement = std::string(kAchievementsPage) + "/List/Rows/Achievement_1";
    platform::UiLabel* title = label(achievement, "Title");
    platform::UiLabel* description = label(achievement, "Description");
    ASSERT_TRUE(title && description);
    EXPECT_EQ(title->style.size, c.title);
    EXPECT_EQ(description->style.size, c.description);
    EXPECT_EQ(title->style.lineSpacing, c.spacing);
    EXPECT_EQ(description->style.lineSpacing, c.spacing);
    EXPECT_FALSE(title->Clipped()) << title->text;
    EXPECT_FALSE(description->Clipped()) << description->text;
    const platform::UiLabel* mission = label(std::string(kMissionsPage) + "/List/Rows/Mission_0", "Title");
    ASSERT_TRUE(mission);
    EXPECT_EQ(mission->style.size, 22) << "the mission rows keep their sizes";
    EXPECT_EQ(mission->style.lineSpacing, 1);
    driver.Back();
    driver.Wait(0.3);
  }
}

TEST_F(GoalsScreenTest, ClaimableRowsComeFirstHighestIdOnTopAndClaimedOnesGoLast) {
  Boot();
  ServeFirstCustomer();
  Global::totalNoOfTimesLevelFailed.Set(3);  // 31
  Global::totalNoOfDishesBurned.Set(100);    // 19
  OpenGoalsFromCityMap();
  EXPECT_EQ(RowOrder(kAchievementsPage, 4),
            (std::vector<std::string>{"Achievement_31", "Achievement_19", "Achievement_0", "Achievement_1"}));
  EXPECT_EQ(Text("Achievement_19/Status/Label"), "Reward");
  Tap(ClaimOf(19));
  EXPECT_EQ(Text("Achievement_19/Status/Label"), "complete!") << "a claimed row shows the text of \"completed\"";
  const auto order = RowOrder(kAchievementsPage, 60);
  EXPECT_EQ(order.front(), "Achievement_31");
  EXPECT_EQ(order.back(), "Achievement_19");
  EXPECT_TRUE(Shown("Window/Content/AchievementsPage/List/Rows/Achievement_19/Tick"));
  EXPECT_FALSE(Shown("Window/Content/AchievementsPage/List/Rows/Achievement_19/Claim"));
}

TEST_F(GoalsScreenTest, AClaimsIconsLandOnTheirCountersAndPayItsRewardOnce) {
  Boot();
  ServeFirstCustomer();
  GameManager::SetTC(50);
  OpenGoalsFromCityMap();
  const int xp = Xp();
  Global::sourceType = "";
  Tap(ClaimOf(0));
  platform::Node& flying = *GenerateCollectableCoins::instance()->parentObj;
  ASSERT_EQ(flying.ChildCount(), 2u) << "one coin and one experience icon, however many the claim asks for";
  EXPECT_EQ(Coins(), 50) << "nothing is paid before the icons land";
  EXPECT_EQ(Global::sourceType, "");
  const glm::vec3 coinCounter =
      GenerateCollectableCoins::HolderPosition(&MainMenuState::instance()->menuHudTotalCoins->node());
  EXPECT_NE(coinCounter, glm::vec3(0));
  EXPECT_EQ(flying.Child(0)->GetComponent<MoveCollectable>()->targetPos, coinCounter);
  // The goals screen closes while they fly: they land all the same.
  Tap("GoalsScreen/Window/CloseButton");
  driver.Wait(2);
  EXPECT_EQ(flying.ChildCount(), 0u);
  EXPECT_EQ(Coins(), 150);
  EXPECT_EQ(Xp(), xp + 20);
  EXPECT_EQ(Global::sourceType, "Achievement Reward") << "the landing reports the coins";
  EXPECT_EQ(RewardsInFlight::Count(), 0);
  OpenGoalsFromCityMap();
  EXPECT_TRUE(Global::isAchievementOnBoardingDone.Get());
  EXPECT_EQ(driver.Pref("isClaimed0"), "1");
  // A second claim of the same row, however it comes, pays nothing.
  AchievementsState* goals = AchievementsState::instance();
  EXPECT_FALSE(goals->Claim(GoalKind::kAchievement, 0, {}, {}));
  EXPECT_EQ(CustomAchievementsManager::ClaimAchievements(0, {}, {}), AchievementClaim::kAlreadyClaimed);
  EXPECT_EQ(Coins(), 150);
}

TEST_F(GoalsScreenTest, AClaimFollowedAtOnceByAKillOrASceneChangeIsPaidExactlyOnce) {
  Boot();
  ServeFirstCustomer();
  GameManager::SetTC(0);
  OpenGoalsFromCityMap();
  Tap(ClaimOf(0));
  Reopen();  // killed straight after the tap, icons still in the air
  EXPECT_EQ(Coins(), 100);
  EXPECT_TRUE(Achievement(0).isClaimed);
  OpenGoalsFromCityMap();
  EXPECT_FALSE(Visible(ClaimOf(0)));

  // The same with a street scene loaded right after the claim.
  Global::totalNoOfTimesLevelFailed.Set(3);
  CustomAchievementsManager::CheckAllLocked();
  AchievementsState::instance()->UpdateUI();
  Tap(ClaimOf(31));
  EXPECT_EQ(Coins(), 100);
  EnterLevelMap(0);  // the icons go with the menu scene before they land
  driver.Wait(1);
  EXPECT_EQ(Coins(), 100 + Achievement(31).coins);
  EXPECT_EQ(driver.Pref("isClaimed31"), "1");
}

// The game is killed while the icons are in the air: the next start pays the reward, once.
TEST_F(GoalsScreenTest, AClaimKilledMidFlightIsPaidOnceAtTheNextStart) {
  const pid_t pid = fork();
  if (pid == 0) {
    alarm(60);  // a child that hangs ends on a signal, not with a pass
    Boot();
    ServeFirstCustomer();
    GameManager::SetTC(0);
    OpenGoalsFromCityMap();
    Tap(ClaimOf(0));
    driver.Frames(3);  // the claim's frame is stored; the icons are still flying
    const auto flying = GenerateCollectableCoins::instance()->parentObj->ChildCount();
    if (flying != 2 || Coins() != 0) {
      std::fprintf(stderr, "in the child: %d icons, %d coins\n", static_cast<int>(flying), Coins());
      _exit(3);
    }
    raise(SIGKILL);
  }
  ASSERT_GT(pid, 0);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
      << (WIFEXITED(status) ? "exit " + std::to_string(WEXITSTATUS(status))
                            : "signal " + std::to_string(WTERMSIG(status)));
  FreshRun();
  Boot();
  EXPECT_EQ(Coins(), 100);
  EXPECT_EQ(Xp(), 20);
  EXPECT_TRUE(Achievement(0).isClaimed);
  EXPECT_EQ(RewardsInFlight::Count(), 0);
  Reopen();
  EXPECT_EQ(Coins(), 100) << "paid again at a later start";
  EXPECT_EQ(Xp(), 20);
}

// A copy of the save made while the icons fly (the claim uploads one at once)
// counts their coins in its wallet, so a device that comes back from that copy
// keeps the reward; taking the copy drops what this device still held, so the
// reward is not paid twice.
TEST_F(GoalsScreenTest, ACopyMadeWhileTheIconsFlyCarriesTheirCoinsOnce) {
  Boot();
  ServeFirstCustomer();
  GameManager::SetTC(0);
  OpenGoalsFromCityMap();
  Tap(ClaimOf(0));
  driver.Frames(3);
  ASSERT_EQ(Coins(), 0) << "the icons should still be in the air";
  ASSERT_GT(RewardsInFlight::Count(), 0);
  const std::string copy = save::SaveDocument::Build(false);
  auto read = save::SaveDocument::Read(copy);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Player().coins, 100);
  read->Apply();
  EXPECT_EQ(RewardsInFlight::Count(), 0);
  EXPECT_EQ(Coins(), 100);
  driver.Wait(3);  // the icons land on a book that holds nothing now
  EXPECT_EQ(Coins(), 100) << "paid twice";
}

TEST_F(GoalsScreenTest, WhileALevelUpWaitsTheClaimIsRefusedAndNothingIsStored) {
  Boot();
  ServeFirstCustomer();
  GameManager::SetTC(0);
  OpenGoalsFromCityMap();
  Global::isPlayerLevelUp.Set(true);
  Tap(ClaimOf(0));
  EXPECT_EQ(Coins(), 0);
  EXPECT_FALSE(Achievement(0).isClaimed);
  Global::isPlayerLevelUp.Set(false);
}

TEST_F(GoalsScreenTest, AMissionsClaimButtonNeverClaimsTheAchievementOfTheSameIndex) {
  BootOnLevelMap(0);
  ServeFirstCustomer();
  NewMissionManager::MissionUI done;
  done.isUnlocked = true;
  done.currentProgress = done.targetProgress = 5;
  done.title = "Serve five pastas";
  done.coins = 70;
  NewMissionManager::_newMissionLIst.assign(17, {});
  NewMissionManager::_newMissionLIst[0] = {done};
  GameManager::SetTC(0);
  Tap("GoalsButton");
  driver.Wait(0.4);
  ASSERT_EQ(Current(), StateID::AchievementState);
  EXPECT_TRUE(AchievementsState::comefromLevelSelection);
  Tap("GoalsScreen/Window/Content/Tabs/Tab2");
  EXPECT_FALSE(Visible("MissionsPage/MissionHideObject"));
  EXPECT_FALSE(Text("Mission_0/Title/Label").empty()) << "the mission's own title, in the chosen language";
  EXPECT_TRUE(Visible("GoalsScreen/Window/Content/Tabs/Tab2/Badge"));
  Tap("Mission_0/Claim");
  driver.Wait(2);  // the icons land
  // The mission pays its own reward; the achievement of index 0 stays as it was.
  EXPECT_TRUE(NewMissionManager::_newMissionLIst[0][0].isClaimed);
  EXPECT_FALSE(Achievement(0).isClaimed);
  EXPECT_EQ(Coins(), 70);
  EXPECT_EQ(Text("Mission_0/Status/Label"), "complete!");
  driver.Back();
  driver.Wait(0.3);
  EXPECT_EQ(Current(), StateID::LevelSelectionState);
}

// The chosen tab of the goals is plainly the chosen one: drawn from a picture of its own, in a colour of its
// own and with its word in full ink, by the player's taps on either tab.
TEST_F(GoalsScreenTest, TheChosenTabIsDrawnApartFromTheOther) {
  BootOnLevelMap(0);
  Tap("GoalsButton");
  driver.Wait(0.6);
  ASSERT_EQ(Current(), StateID::AchievementState);
  const auto* tabs = ScreenNode("Window/Content/Tabs")->GetComponent<kit::TabGroup>();
  ASSERT_NE(tabs, nullptr);
  for (int chosen : {2, 1}) {
    SCOPED_TRACE(chosen);
    Tap("GoalsScreen/Window/Content/Tabs/Tab" + std::to_string(chosen));
    const int other = 3 - chosen;
    const platform::UiImage& face = *tabs->faces[static_cast<std::size_t>(chosen)];
    const platform::UiImage& back = *tabs->faces[static_cast<std::size_t>(other)];
    EXPECT_NE(face.sprite->name, back.sprite->name);
    EXPECT_NE(face.color, back.color);
    EXPECT_GT(tabs->labels[static_cast<std::size_t>(chosen)]->style.color.a,
              tabs->labels[static_cast<std::size_t>(other)]->style.color.a);
  }
}

// Opened from a street's level map, the goals stand over that map, not over the kitchen the map covers; back
// on the map it is shown as before, and a screen opened from the goals leaves it behind.
TEST_F(GoalsScreenTest, TheGoalsOpenedFromTheLevelMapKeepTheMapBehindThem) {
  BootOnLevelMap(0);
  ASSERT_TRUE(Visible("Canvas_LevelSelect/LevelSelectScreen"));
  Tap("GoalsButton");
  driver.Wait(0.6);
  ASSERT_EQ(Current(), StateID::AchievementState);
  EXPECT_TRUE(Visible("Canvas_LevelSelect/LevelSelectScreen")) << "the map is drawn behind the goals' shade";
  EXPECT_TRUE(Visible("GoalsScreen/Window"));
  Tap("GoalsScreen/Window/Content/Tabs/Tab2");
  EXPECT_TRUE(Visible("Canvas_LevelSelect/LevelSelectScreen")) << "on every tab";
  driver.Back();
  driver.Wait(0.3);
  ASSERT_EQ(Current(), StateID::LevelSelectionState);
  EXPECT_TRUE(Visible("Canvas_LevelSelect/LevelSelectScreen"));
  EXPECT_FALSE(Visible("GoalsScreen/Window"));
  // Left for another screen, the goals take the map away with them.
  Tap("GoalsButton");
  driver.Wait(0.6);
  ASSERT_EQ(Current(), StateID::AchievementState);
  Menu().changeState(StateID::StoreMenuState, true);
  driver.Wait(0.3);
  ASSERT_EQ(Current(), StateID::StoreMenuState);
  EXPECT_FALSE(Visible("Canvas_LevelSelect/LevelSelectScreen"));
}

// Opened from the city map, the goals stand over the map as they do over a street's: the map is drawn
// behind their shade, which keeps its touches; back on the map it answers again.
TEST_F(GoalsScreenTest, TheGoalsOpenedFromTheCityMapKeepTheMapBehindThem) {
  Boot();
  ASSERT_EQ(Current(), StateID::CitySelectionState);
  ASSERT_TRUE(Visible("CityMapScreenCanvas/CityMapScreen"));
  OpenGoalsFromCityMap();
  ASSERT_EQ(Current(), StateID::AchievementState);
  EXPECT_TRUE(Visible("CityMapScreenCanvas/CityMapScreen")) << "the map is drawn behind the goals' shade";
  Tap("GoalsScreen/Window/Content/Tabs/Tab2");
  EXPECT_TRUE(Visible("CityMapScreenCanvas/CityMapScreen")) << "on every tab";
  // The map's store button beside the window, touched through the shade, does nothing.
  std::string error;
  const auto store = driver.Centre("CityMapScreenCanvas/CityMapScreen/StoreButton", &error);
  ASSERT_TRUE(store) << error;
  driver.TouchAt(*store, true);
  driver.Frames(2);
  driver.TouchAt(*store, false);
  driver.Wait(0.3);
  EXPECT_EQ(Current(), StateID::AchievementState);
  driver.Back();
  driver.Wait(0.3);
  ASSERT_EQ(Current(), StateID::CitySelectionState);
  EXPECT_TRUE(Visible("CityMapScreenCanvas/CityMapScreen"));
  EXPECT_FALSE(Visible("GoalsScreen/Window"));
  // Left for another screen, the goals take the map away with them.
  OpenGoalsFromCityMap();
  Menu().changeState(StateID::StoreMenuState, true);
  driver.Wait(0.3);
  ASSERT_EQ(Current(), StateID::StoreMenuState);
  EXPECT_FALSE(Visible("CityMapScreenCanvas/CityMapScreen"));
}

// A claim that cannot pay (the mission is not done) still brings the list up
// to date, as a paid one does; nothing is paid.
TEST_F(GoalsScreenTest, ARefusedMissionClaimStillBringsTheListUpToDate) {
  BootOnLevelMap(0);
  NewMissionManager::MissionUI open;
  open.targetProgress = 10;
  open.title = "Serve ten pastas";
  open.coins = 70;
  NewMissionManager::_newMissionLIst.assign(17, {});
  NewMissionManager::_newMissionLIst[0] = {open};
  Global::totalNoOfRedPastaServed.Set(2);
  GameManager::SetTC(0);
  Tap("GoalsButton");
  driver.Wait(0.4);
  ASSERT_EQ(Current(), StateID::AchievementState);
  Tap("GoalsScreen/Window/Content/Tabs/Tab2");
  EXPECT_EQ(Text("Mission_0/Progress/Label"), "2/10");
  Global::totalNoOfRedPastaServed.Set(6);
  EXPECT_FALSE(MissionSystemManager::ClaimMissionReward(0));
  EXPECT_EQ(Text("Mission_0/Progress/Label"), "6/10");
  EXPECT_EQ(driver.Pref("MissionCurrentProgress11"), "6");
  EXPECT_FALSE(NewMissionManager::_newMissionLIst[0][0].isClaimed);
  EXPECT_EQ(Coins(), 0);
}

TEST_F(GoalsScreenTest, TheGoalsButtonsSayWhenSomethingWaitsToBeClaimed) {
  Boot();
  EXPECT_FALSE(Visible("GoalsButton/Badge"));
  ServeFirstCustomer();
  OpenGoalsFromCityMap();
  EXPECT_TRUE(Visible("GoalsScreen/Window/Content/Tabs/Tab1/Badge"));
  Tap(ClaimOf(0));
  EXPECT_FALSE(Visible("GoalsScreen/Window/Content/Tabs/Tab1/Badge"));
  Tap("GoalsScreen/Window/CloseButton");
  driver.Wait(0.3);
  EXPECT_EQ(Current(), StateID::CitySelectionState);
  EXPECT_FALSE(Visible("GoalsButton/Badge"));
  // The level map counts on entry.
  Global::totalNoOfTimesLevelFailed.Set(3);
  EnterLevelMap(0);
  EXPECT_TRUE(Visible("GoalsButton/Badge"));
}

}  // namespace
}  // namespace kalvette::testing
