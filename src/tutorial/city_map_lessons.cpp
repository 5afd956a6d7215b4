#include "tutorial/city_map_lessons.h"

#include "kitchen/street.h"
#include "platform/world.h"
#include "shell/menu_system.h"
#include "state/remote_switches.h"
#include "state/run_context.h"
#include "state/stored_guides.h"
#include "tutorial/on_boarding.h"

namespace kalvette::lessons {

namespace {

constexpr double kStatsDelay = 1.2;  // the screen has opened before the guide speaks

OnBoarding* Guide() { return OnBoarding::Instance(); }

bool Current(int step) {
  OnBoarding* g = Guide();
  return g && g->currentBoardingID == step;
}

void End(InGameBoardingIDs step) {
  OnBoarding& g = *Guide();
  g.HideInGameOnBoarding(step);
  g.onBoardingPlaying = false;
  if (g.currentBoardingID == step) g.currentBoardingID = defaultID;
}

// The statistics words wait for the screen to open; a screen closed meanwhile
// ended the lesson, and nothing shows.
platform::Routine StatsLater(OnBoarding& g) {
  double waited = 0;
  while (waited < kStatsDelay) {
    co_await platform::EndOfFrame();
    waited += platform::Time::unscaledDeltaTime();
  }
  if (g.currentBoardingID == ourFirstStop) g.DisplayInGameOnBoarding(statsOnBoarding);
}

}  // namespace

void CityMapOpened(bool dailyRewardShowing) {
  if (Global::isWelcomingOnBoardingDone.Get() || dailyRewardShowing) return;
  // The demo level was the welcome.
  if (Global::isDemoLevelEnabled) {
    Global::isWelcomingOnBoardingDone.Set(true);
    return;
  }
  OnBoarding* g = Guide();
  if (!g || g->onBoardingPlaying) return;
  g->onBoardingPlaying = true;
  g->DisplayInGameOnBoarding(welcomeToKalvette);
}

bool CityCardAllowed(int city) {
  return !TutorialStepRunning() || (Current(ourFirstStop) && Street::At(city).FirstRoad());
}

void StatScreenShown(int city, bool bonusClaimable) {
  OnBoarding* g = Guide();
  if (!g) return;
  if (Current(ourFirstStop) && Street::At(city).FirstRoad()) {
    // The welcome is done only once the street is reached: a player who closes
    // this screen first is welcomed again on the next visit to the map.
    g->HideInGameOnBoarding(ourFirstStop);
    MenuSystem::isBackDisabled = true;  // until the words show and the play button lets go
    g->StartRoutine(StatsLater(*g));
    return;
  }
  if (bonusClaimable && !g->onBoardingPlaying && !Global::isStatEarningInfoOnBoardingDone.Get() &&
      Global::dailyEarningsFactorFromSwrve != 0) {
    g->onBoardingPlaying = true;
    g->DisplayInGameOnBoarding(statsEarningInfo);
  }
}

void StatPlayPressed(int city) {
  if (Street::At(city).FirstRoad() && Current(statsOnBoarding)) End(statsOnBoarding);
}

void DailyBonusClaimed() {
  if (Current(statsEarningInfo)) End(statsEarningInfo);
}

void StatScreenClosed() {
  for (InGameBoardingIDs step : {ourFirstStop, statsOnBoarding, statsEarningInfo}) {
    if (!Current(step)) continue;
    End(step);
    MenuSystem::isBackDisabled = false;
  }
}

}  // namespace kalvette::lessons
