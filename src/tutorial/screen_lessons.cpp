/*
 * Turns what the screens report into guide steps started, ended and marked done. The state shared
 * by the functions is the OnBoarding singleton, whose onBoardingPlaying flag acts as a lock: Start
 * takes it and End releases it. Handlers for an opened screen get the guide through Free, so a
 * running step is not interrupted, while GoalsButtonPressed can start its follow-up directly
 * because End has just run. Stored flags in Global decide whether a lesson is still due.
 */
#include "tutorial/screen_lessons.h"

#include <algorithm>

#include "kitchen/street.h"
#include "shell/menu_system.h"
#include "shell/menu_system_link_sound.h"
#include "shell/sound_state.h"
#include "state/city_arrays.h"
#include "state/run_context.h"
#include "state/session_state.h"
#include "state/stored_guides.h"
#include "tutorial/first_screen_lessons.h"
#include "tutorial/lesson_flow.h"
#include "tutorial/level_reselection.h"
#include "tutorial/on_boarding.h"
#include "tutorial/step_table.h"

namespace kalvette::lessons {

namespace {

// Null both when there is no guide and when a step is playing, so callers need a single test.
OnBoarding* Free() {
  OnBoarding* guide = OnBoarding::Instance();
  return guide && !guide->onBoardingPlaying ? guide : nullptr;
}

void Start(OnBoarding& guide, InGameBoardingIDs step) {
  guide.onBoardingPlaying = true;
  guide.DisplayInGameOnBoarding(step);
}

// The guide must exist here. Clearing the fields after the hide call gives End the last word,
// since a row's hide action may write onBoardingPlaying itself.
void End(InGameBoardingIDs step) {
  OnBoarding& guide = *OnBoarding::Instance();
  guide.HideInGameOnBoarding(step);
  guide.onBoardingPlaying = false;
  guide.currentBoardingID = defaultID;
}

}  // namespace

void LevelMapOpened() {
  if (!Street::Here().FirstRoad()) return;
  OnBoarding* guide = Free();
  if (!guide) return;
  const bool firstWon = Global::starsAchievedPerLevel[0] > 0;
  // A player who has won the first level already knows the way to it.
  if (!Global::isWelcomingOnBoardingDone.Get() && firstWon) Global::isWelcomingOnBoardingDone.Set(true);
  // Read again because the lines above may have just set it: with 2 stars on the first level and
  // the flag unset, this call goes on to OfferMapLesson.
  if (!Global::isWelcomingOnBoardingDone.Get()) {
    Start(*guide, LevelSelectionTapLevel1);
  } else {
    OfferMapLesson();
  }
}

void LevelChosen(int index) {
  if (index == 0 && Showing(LevelSelectionTapLevel1Again)) {
    End(LevelSelectionTapLevel1Again);
    Global::isWelcomingOnBoardingDone.Set(true);
  } else if (index == 0 && Showing(LevelSelectionTapLevel1)) {
    // Chosen before the first words were tapped away: the lesson is over all the same.
    End(LevelSelectionTapLevel1);
    Global::isWelcomingOnBoardingDone.Set(true);
  } else if (index == 1 && Showing(LevelSelectionTapLevel2)) {
    End(LevelSelectionTapLevel2);
    Global::isLetsStartCookingOnBoardingDone.Set(true);
  }
}

void DemoResultLeft() {
  OnBoarding* guide = OnBoarding::Instance();
  if (!guide) return;
  for (InGameBoardingIDs step : {LevelResultHandOnBoarding, LevelResultHandOnBoardingRetry}) {
    if (guide->currentBoardingID == step) End(step);
  }
  // Reached even when neither step was current.
  MenuSystem::isBackDisabled = false;
}

void QuestMapOpened(bool eligible) {
  // The flag is set in GoalsButtonPressed, so the step is offered on each eligible visit until
  // that press.
  if (Street::Here().FirstRoad() || !eligible || Global::IsQuestActivatedOnBoardingDone.Get()) return;
  if (OnBoarding* guide = Free()) Start(*guide, YouWillGet3QuestsEveryday);
}

bool GoalsButtonPressed(bool fromLevelMap, bool online) {
  // The goals button the hand points at sounds as the lesson's tap.
  if (Showing(TapOnTheTrohpyToSeeYourQuests)) {
    SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP);
    End(TapOnTheTrohpyToSeeYourQuests);
    Global::IsQuestActivatedOnBoardingDone.Set(true);
    // Pressed from elsewhere, the lesson ends without a follow-up but still counts as done.
    if (fromLevelMap) Start(*OnBoarding::Instance(), online ? EachQuestBarShows : EachQuestBarShowsOffline);
    return true;
  }
  if (Showing(TapOnTheTrophyToClaimYour1stQuest)) {
    SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP);
    End(TapOnTheTrophyToClaimYour1stQuest);
    Global::IsQuestClaimedOnBoardingDone.Set(true);
    return true;
  }
  return false;
}

void QuestsTabOpened(bool fromLevelMap, bool online, bool eligible) {
  if (!online || !eligible || !fromLevelMap || Global::IsQuestActivatedOnBoardingDone1.Get()) return;
  if (OnBoarding* guide = Free()) Start(*guide, EachQuestBarShows);
}

bool AnyQuestUnlocked() {
  return std::any_of(Global::isQuestUnlocked.begin(), Global::isQuestUnlocked.end(), [](bool open) { return open; });
}

void QuestUnlockedOnResult(bool anyQuestUnlocked) {
  // The claim lesson waits until the activation lesson is done.
  if (!anyQuestUnlocked || !Global::IsQuestActivatedOnBoardingDone.Get() ||
      Global::IsQuestClaimedOnBoardingDone.Get()) {
    return;
  }
  if (OnBoarding* guide = Free()) Start(*guide, GreatWorkCompletedFirstQuest);
}

bool ResultBackTaken() {
  if (LevelReselection* talk = LevelReselection::instance(); talk && talk->IsOpen()) {
    talk->PressFromButton();
    return true;
  }
  OnBoarding* guide = OnBoarding::Instance();
  if (!guide || !guide->onBoardingPlaying) return false;
  const StepRow* row = StepTable::Find(guide->currentBoardingID);
  // Held with nothing on show, the game would keep the key for ever: the screen takes it.
  if (!row || !guide->PanelShown(row->id)) return false;
  // A tap cannot move such a step on. No done flag is stored, and false lets the same press leave
  // the screen.
  if (row->advance == StepAdvance::shownOnly) {
    End(static_cast<InGameBoardingIDs>(row->id));
    return false;
  }
  // Only records the tap; the step stays current until the flag is acted on.
  Global::isTapped = true;
  return true;
}

}  // namespace kalvette::lessons
