// The pasta street's level map leads to the first level, and once it is won,
// to the second; the hand points at the stop to tap.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/inspect.h"
#include "platform/scene.h"
#include "platform/ui_label.h"
#include "platform/ui_rect.h"
#include "quests/daily_quest_ui_handler.h"
#include "shell/widgets/style.h"
#include "state/run_context.h"
#include "state/stored_progress.h"
#include "title/owed_level_up.h"
#include "tutorial/level_map_fixture.h"

namespace kalvette::testing {
namespace {

class LevelMapLessons : public LevelMapFixture {};

TEST_F(LevelMapLessons, ANewPlayerIsShownTheRoadAndTheFirstStop) {
  OpenLevelMap();
  ASSERT_EQ(Step(), LevelSelectionTapLevel1);
  std::string error;
  ASSERT_TRUE(driver.Tap("Canvas_OnBoarding/TapAnywhere", &error)) << error;
  driver.Wait(1.5);
  ASSERT_EQ(Step(), LevelSelectionTapLevel1Again);
  const auto hand = GuideFigure::Instance()->Pointer();
  ASSERT_TRUE(hand.has_value());
  const platform::Node* stop = driver.Find("Canvas_LevelSelect/LevelSelectScreen/Board/Level_1");
  ASSERT_NE(stop, nullptr);
  const glm::vec4 r = platform::inspect::Inspect(*stop).rect;
  EXPECT_TRUE(hand->from.x > r.x && hand->from.x < r.x + r.z && hand->from.y > r.y && hand->from.y < r.y + r.w)
      << "the hand points at the first stop";
  FollowHand();
  EXPECT_TRUE(Global::isWelcomingOnBoardingDone.Get());
}

TEST_F(LevelMapLessons, AfterTheFirstWinTheHandPointsAtTheSecondStop) {
  Global::starsAchievedPerLevel[0] = 2;
  OpenLevelMap();
  ASSERT_EQ(Step(), LevelSelectionTapLevel2);
  EXPECT_TRUE(Global::isWelcomingOnBoardingDone.Get()) << "the first stop is known by now";
  FollowHand();
  EXPECT_TRUE(Global::isLetsStartCookingOnBoardingDone.Get());
}

// Where the board stands, from the first stop's place on screen.
float BoardAt(const playtest::Driver& driver) {
  const platform::Node* stop = driver.Find("Canvas_LevelSelect/LevelSelectScreen/Board/Level_1");
  return stop ? platform::inspect::Inspect(*stop).rect.x : -1e9f;
}

// While the hand points at a stop the board does not scroll it away; on the way to the second stop the
// back key waits too, and the stop the hand shows still starts its level.
TEST_F(LevelMapLessons, WhileTheHandPointsAtAStopTheBoardStandsStillAndTheBackKeyWaits) {
  const auto dragTheBoard = [&] {
    const float before = BoardAt(driver);
    driver.DragBetween({900, 420}, {300, 420}, 0.2);
    driver.Wait(0.5);
    return BoardAt(driver) - before;
  };
  OpenLevelMap();
  ASSERT_EQ(Step(), LevelSelectionTapLevel1);
  TapAnywhere();
  driver.Wait(1.2);
  ASSERT_EQ(Step(), LevelSelectionTapLevel1Again);
  EXPECT_EQ(dragTheBoard(), 0) << "the first stop stays where the hand is";
  driver.Stop();
  ResetRun();
  StartGame();

  Global::isWelcomingOnBoardingDone.Set(true);
  Global::starsAchievedPerLevel[0] = 2;
  OpenLevelMap();
  ASSERT_EQ(Step(), LevelSelectionTapLevel2);
  EXPECT_EQ(dragTheBoard(), 0) << "the second stop stays where the hand is";
  driver.Back();
  driver.Wait(1);
  EXPECT_EQ(Step(), LevelSelectionTapLevel2);
  EXPECT_EQ(Screen(), StateID::LevelSelectionState) << "the key leaves the lesson's map";
  Global::levelNumber = 0;
  FollowHand();
  EXPECT_EQ(Global::levelNumber, 2);
}

// A level-up owed while the hand points at the second stop waits for the lesson; until its popup is in
// view it holds no tap, so the stop the hand shows starts its level.
TEST_F(LevelMapLessons, ALevelUpWaitingBehindTheLessonLeavesTheStopWorking) {
  Global::starsAchievedPerLevel[0] = 2;
  OpenLevelMap();
  ASSERT_EQ(Step(), LevelSelectionTapLevel2);
  Global::isPlayerLevelUp.Set(true);
  driver.Frames(2);
  ASSERT_FALSE(LevelUpOnShow()) << "the lesson holds the popup back";
  Global::levelNumber = 0;
  FollowHand();
  EXPECT_EQ(Global::levelNumber, 2) << "the stop the hand points at starts its level";
  Global::isPlayerLevelUp.Set(false);
}

bool Overlaps(glm::vec4 a, glm::vec4 b) {
  return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w;
}

// The bubbles over the stops on screen, which show what a stop brings.
std::vector<const platform::Node*> StopBubbles() {
  std::vector<const platform::Node*> bubbles;
  for (int level = 1; level <= 20; ++level) {
    const std::string name =
        "Canvas_LevelSelect/LevelSelectScreen/Board/Level_" + std::to_string(level) + "/ItemMarker";
    const platform::Node* bubble = platform::FindNode(name);
    if (bubble && bubble->ActiveInHierarchy() && platform::inspect::Inspect(*bubble).visible) bubbles.push_back(bubble);
  }
  return bubbles;
}

// Neither the words nor the guide beside them stand on a stop's bubble.
void ExpectStopBubblesInView(const platform::Node& panel) {
  const glm::vec4 words = panel.GetComponent<platform::UiRect>()->ScreenRect();
  const platform::Node* girl = panel.Find("Girl Object_Left");
  ASSERT_TRUE(girl && girl->ActiveInHierarchy());
  const glm::vec4 guide = girl->GetComponent<platform::UiRect>()->ScreenRect();
  const std::vector<const platform::Node*> bubbles = StopBubbles();
  ASSERT_FALSE(bubbles.empty()) << "a stop ahead shows what it brings";
  for (const platform::Node* bubble : bubbles) {
    const glm::vec4 r = bubble->GetComponent<platform::UiRect>()->ScreenRect();
    EXPECT_FALSE(Overlaps(words, r)) << "the words cover the bubble of " << bubble->Parent()->name;
    EXPECT_FALSE(Overlaps(guide, r)) << "the guide stands on the bubble of " << bubble->Parent()->name;
  }
}

// The road's two first words, on a wide, a squarer and a very wide screen: the
// panel keeps the counters along the top, the street's heading and the first
// stop in view (the road starts there, and the second words point at it), and
// the bubbles over the stops ahead.
TEST_F(LevelMapLessons, TheGuidesPanelLeavesTheCountersTheHeadingAndTheStopInView) {
  for (glm::ivec2 screen : {glm::ivec2{1280, 720}, glm::ivec2{960, 720}, glm::ivec2{1680, 720}}) {
    SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
    driver.Stop();
    ResetRun();
    size = screen;
    StartGame();
    OpenLevelMap();
    std::vector<std::string> kept = {"Canvas_MenuHUD/PlayerXp",
                                     "Canvas_MenuHUD/NextReward",
                                     "Canvas_MenuHUD/Treasury/Coins",
                                     "Canvas_MenuHUD/Treasury/Gems",
                                     "Canvas_LevelSelect/LevelSelectScreen/Heading",
                                     "Canvas_LevelSelect/LevelSelectScreen/Board/Level_1"};
    for (int step : {LevelSelectionTapLevel1, LevelSelectionTapLevel1Again}) {
      ASSERT_EQ(Step(), step);
      const platform::Node* panel = OnBoarding::Instance()->inGameOnBoardingObjs[static_cast<std::size_t>(step)].Get();
      ASSERT_TRUE(panel && panel->ActiveInHierarchy());
      const glm::vec4 words = panel->GetComponent<platform::UiRect>()->ScreenRect();
      for (const std::string& name : kept) {
        const platform::Node* node = platform::FindNode(name);
        ASSERT_TRUE(node && node->ActiveInHierarchy()) << name;
        const glm::vec4 r = node->GetComponent<platform::UiRect>()->ScreenRect();
        EXPECT_FALSE(Overlaps(words, r)) << "step " << step << " covers " << name;
      }
      ExpectStopBubblesInView(*panel);
      if (step == LevelSelectionTapLevel1) TapAnywhere();
      driver.Wait(1.2);
    }
  }
}

// The lessons that point along the road or at the map's buttons, shown on a wide, a squarer and a very
// wide screen: neither the words nor the guide stand on what the hand points at, on a stop's number, on
// a stop's bubble, on the counters along the top or on the heading; where the panel is drawn smaller to
// find that place, its words stay legible.
TEST_F(LevelMapLessons, TheLessonsOverTheMapLeaveTheirTargetAndTheRoadInView) {
  for (glm::ivec2 screen : {glm::ivec2{1280, 720}, glm::ivec2{960, 720}, glm::ivec2{1680, 720}}) {
    SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
    driver.Stop();
    ResetRun();
    size = screen;
    StartGame();
    for (const auto* done : {&Global::isWelcomingOnBoardingDone, &Global::isLetsStartCookingOnBoardingDone,
                             &Global::isLevelUpOnBoardingDone, &Global::isAchievementOnBoardingDone,
                             &Global::isUpgradeScreenOnBoardingDone, &Global::isExteriorUpgradeOnBoardingDone})
      done->Set(true);
    OpenLevelMap();
    OnBoarding& guide = *OnBoarding::Instance();
    for (InGameBoardingIDs step : {LevelSelectionTapLevel2, achievementTapOnMissionBtn, missionTapHereMsg1,
                                   tapHereForUpgrade, tapHereForExteriorUpgrade}) {
      SCOPED_TRACE("step " + std::to_string(step));
      guide.onBoardingPlaying = true;
      guide.DisplayInGameOnBoarding(step);
      driver.Frames(3);
      const platform::Node* panel = guide.inGameOnBoardingObjs[static_cast<std::size_t>(step)].Get();
      ASSERT_TRUE(panel && panel->ActiveInHierarchy());
      const glm::vec4 words = panel->GetComponent<platform::UiRect>()->ScreenRect();
      const glm::vec4 girl = panel->Find("Girl Object_Left")->GetComponent<platform::UiRect>()->ScreenRect();
      const auto hand = GuideFigure::Instance()->Pointer();
      ASSERT_TRUE(hand.has_value());
      for (glm::vec4 r : {words, girl})
        EXPECT_FALSE(hand->from.x > r.x && hand->from.x < r.x + r.z && hand->from.y > r.y && hand->from.y < r.y + r.w)
            << "the panel stands on what the hand points at";
      for (int level = 1; level <= 10; ++level) {
        const platform::Node* number =
            platform::FindNode("Canvas_LevelSelect/LevelSelectScreen/Board/Level_" + std::to_string(level) + "/Number");
        if (!number || !platform::inspect::Inspect(*number).visible) continue;
        const glm::vec4 r = number->GetComponent<platform::UiRect>()->ScreenRect();
        EXPECT_FALSE(Overlaps(words, r) || Overlaps(girl, r)) << "the panel stands on stop " << level;
      }
      ExpectStopBubblesInView(*panel);
      for (const char* name : {"Canvas_MenuHUD/PlayerXp", "Canvas_MenuHUD/NextReward", "Canvas_MenuHUD/Treasury/Coins",
                               "Canvas_MenuHUD/Treasury/Gems", "Canvas_LevelSelect/LevelSelectScreen/Heading"}) {
        const platform::Node* node = platform::FindNode(name);
        ASSERT_TRUE(node && node->ActiveInHierarchy()) << name;
        const glm::vec4 r = node->GetComponent<platform::UiRect>()->ScreenRect();
        EXPECT_FALSE(Overlaps(words, r) || Overlaps(girl, r)) << "the panel stands on " << name;
      }
      auto* text = panel->Find("Bubble/Text")->GetComponent<platform::UiLabel>();
      EXPECT_GE(text->UsedSize() * panel->LocalScale().x, kit::kMinTextSize - 0.01f) << "the words shrank too far";
      guide.HideInGameOnBoarding(step);
      driver.Frames(2);
    }
  }
}

// The upgrade lesson may come up while the goals panel shows the street's missions. Where her words must lie
// over some of their lines, the guide stands at the panel's end away from them, on the map.
TEST_F(LevelMapLessons, OverTheMissionsTheGuideKeepsOffTheirLines) {
  for (glm::ivec2 screen : {glm::ivec2{1280, 720}, glm::ivec2{960, 720}}) {
    SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
    driver.Stop();
    ResetRun();
    size = screen;
    StartGame();
    for (const auto* done :
         {&Global::isWelcomingOnBoardingDone, &Global::isLetsStartCookingOnBoardingDone,
          &Global::isLevelUpOnBoardingDone, &Global::isAchievementOnBoardingDone, &Global::isMissionOnBoardingDone})
      done->Set(true);
    OpenLevelMap();
    DailyQuestUIHandler* goals = DailyQuestUIHandler::Instance();
    ASSERT_TRUE(goals);
    goals->OnClickShowUIButton();
    goals->OnClickMissions();
    driver.Wait(1);
    const platform::Node* missions = platform::FindNode("MissionsPage");
    ASSERT_TRUE(missions && missions->ActiveInHierarchy()) << driver.Tree();
    OnBoarding& guide = *OnBoarding::Instance();
    guide.onBoardingPlaying = true;
    guide.DisplayInGameOnBoarding(tapHereForUpgrade);
    driver.Frames(3);
    const platform::Node* panel = guide.inGameOnBoardingObjs[tapHereForUpgrade].Get();
    ASSERT_TRUE(panel && panel->ActiveInHierarchy());
    const glm::vec4 girl = panel->Find("Girl Object_Left")->GetComponent<platform::UiRect>()->ScreenRect();
    int lines = 0;
    for (platform::UiLabel* label : missions->GetComponentsInChildren<platform::UiLabel>()) {
      if (label->text.empty() || !label->node().ActiveInHierarchy()) continue;
      const glm::vec4 r = label->node().GetComponent<platform::UiRect>()->ScreenRect();
      if (r.y + r.w > static_cast<float>(screen.y)) continue;  // scrolled past the panel's foot
      ++lines;
      EXPECT_FALSE(Overlaps(girl, r)) << "the guide stands on \"" << label->text << "\"";
    }
    EXPECT_GE(lines, 6) << "two missions' lines at least show";
  }
}

}  // namespace
}  // namespace kalvette::testing
