// Guide steps over screens: the demo's result, the first two levels on the
// pasta street's level map, and the quests on the goals screen.

#include "analytics/analytics_manager.h"
#include "analytics/swrve_manager.h"
#include "level/level_result_state.h"
#include "shell/menu_system.h"
#include "state/run_context.h"
#include "state/stored_guides.h"
#include "tutorial/lesson_aims.h"
#include "tutorial/on_boarding.h"
#include "tutorial/steps.h"

namespace kalvette {

namespace {

void BackOff(OnBoarding&) { MenuSystem::isBackDisabled = true; }
void BackOn(OnBoarding&) { MenuSystem::isBackDisabled = false; }

void TapWaitShow(OnBoarding& g) {
  Global::isTapped = false;
  g.onBoardingIsSkippable = true;
}

void LeaveDemo(OnBoarding&) {
  if (LevelResultState* result = LevelResultState::instance()) result->ExitInGame();
}

HandAim TapOn(std::string name) { return {HandKind::tap, aims::Named(std::move(name)), {}}; }

// The level's bar of coins and stars, which tells the player how the demo went while the
// guide cheers them on (the room kept round it takes in its coin at the left end).
NodeFinder StarBar() { return aims::Named("CoinBar"); }

std::vector<StepRow> ResultAndMapRows() {
  std::vector<StepRow> rows;
  // The demo has no result screen of its own: the guide's button leaves it.
  rows.push_back({.id = LevelResultHandOnBoarding,
                  .text = "guideDemoDone",
                  .hand = TapOn("GuideButton260"),
                  .show = BackOff,
                  .hide = BackOn,
                  .buttonText = "guideDemoGo",
                  .pressed = LeaveDemo,
                  .keepClear = {StarBar()}});
  rows.push_back({.id = LevelResultHandOnBoardingRetry,
                  .text = "guideDemoRetry",
                  .hand = TapOn("GuideButton264"),
                  .buttonText = "guideDemoGo",
                  .pressed = LeaveDemo,
                  .keepClear = {StarBar()}});
  StepRow first{.id = LevelSelectionTapLevel1,
                .text = "guideLevelMap",
                .advance = StepAdvance::tapGame,
                .next = LevelSelectionTapLevel1Again,
                .hide = BackOn,
                .keepClear = aims::RoadStops()};
  first.show = [](OnBoarding& g) {
    BackOff(g);
    TapWaitShow(g);
  };
  rows.push_back(std::move(first));
  StepRow again{.id = LevelSelectionTapLevel1Again,
                .text = "guideTapLevel1",
                .hand = TapOn("Level_1"),
                .keepClear = aims::RoadStops()};
  // The live service hears, with nothing more, that the hand shows the way into the first level.
  again.show = [](OnBoarding&) {
    if (SwrveManager* live = SwrveManager::Existing())
      live->LogEvent(AnalyticsManager::GetSwrveEventName(AnalyticsEventName::swrve_first_level_entry_from_map));
  };
  rows.push_back(std::move(again));
  rows.push_back({.id = LevelSelectionTapLevel2,
                  .text = "guideTapLevel2",
                  .hand = TapOn("Level_2"),
                  .keepClear = aims::RoadStops()});
  return rows;
}

StepRow QuestTapWait(int id, std::string text, int next) {
  StepRow row{.id = id, .text = std::move(text), .advance = StepAdvance::tapReal, .next = next};
  row.show = TapWaitShow;
  row.hide = [](OnBoarding& g) { g.onBoardingIsSkippable = false; };
  return row;
}

std::vector<StepRow> QuestRows() {
  std::vector<StepRow> rows;
  rows.push_back(QuestTapWait(YouWillGet3QuestsEveryday, "guideQuests", TapOnTheTrohpyToSeeYourQuests));
  rows.push_back({.id = TapOnTheTrohpyToSeeYourQuests, .text = "guideQuestTrophy", .hand = TapOn("GoalsButton")});
  rows.push_back(QuestTapWait(EachQuestBarShows, "guideQuestBar", QuestResetsAfter24hr));
  StepRow resets = QuestTapWait(QuestResetsAfter24hr, "guideQuestReset", defaultID);
  resets.advanced = [](OnBoarding& g) {
    g.HideInGameOnBoarding(QuestResetsAfter24hr);
    Global::IsQuestActivatedOnBoardingDone1.Set(true);
    Global::IsQuestActivatedOnBoardingDone.Set(true);
    g.SwitchOffBoardingAndStartLevel();
  };
  rows.push_back(std::move(resets));
  rows.push_back(QuestTapWait(GreatWorkCompletedFirstQuest, "guideQuestDone", TapOnTheTrophyToClaimYour1stQuest));
  rows.push_back({.id = TapOnTheTrophyToClaimYour1stQuest, .text = "guideQuestClaim", .hand = TapOn("GoalsButton")});
  // Offline: the step ends with its tap or time-out, and with it the lesson.
  StepRow offline = QuestTapWait(EachQuestBarShowsOffline, "guideQuestOffline", defaultID);
  offline.hide = [](OnBoarding& g) {
    g.onBoardingIsSkippable = false;
    g.onBoardingPlaying = false;
  };
  rows.push_back(std::move(offline));
  return rows;
}

}  // namespace

void AddScreenSteps() {
  StepTable::Add(ResultAndMapRows());
  StepTable::Add(QuestRows());
}

void RegisterTutorialSteps() {
  // A street's own rows join the table when its descriptor is made.
  if (StepTable::Find(collectAllCoins)) return;
  AddKitchenSteps();
  AddScreenSteps();
  AddFirstScreenSteps();
  AddCityMapSteps();
  AddChefEventSteps();
  AddDailyQuestSteps();
}

}  // namespace kalvette
