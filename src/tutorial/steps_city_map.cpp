// Guide steps of the city map: the welcome, the first street's card, its
// statistics screen, the daily earnings bonus and the casino's ship. What
// starts and ends them is in city_map_lessons.cpp and, for the ship, in the
// map's city_map_casino.cpp.

#include "shell/menu_system.h"
#include "state/run_context.h"
#include "state/session_state.h"
#include "state/stored_account.h"
#include "state/stored_guides.h"
#include "tutorial/lesson_aims.h"
#include "tutorial/on_boarding.h"
#include "tutorial/steps.h"

namespace kalvette {

namespace {

HandAim TapOn(std::string name) { return {HandKind::tap, aims::Named(std::move(name)), {}}; }

void ClearTap(OnBoarding&) { Global::isTapped = false; }

bool CasinoSwitchedOn() { return Global::ZBK_Feature_Enabled.Get() != 0; }

std::vector<StepRow> CityMapRows() {
  std::vector<StepRow> rows;
  StepRow welcome{
      .id = welcomeToKalvette, .text = "guideWelcome", .advance = StepAdvance::tapReal, .next = ourFirstStop};
  // The player's first words from the guide: nothing on screen to press, so they say how to go on.
  welcome.tapHint = true;
  welcome.keepClear = aims::StreetCards();  // the streets it speaks of stay in view
  welcome.show = [](OnBoarding& g) {
    ClearTap(g);
    g.onBoardingIsSkippable = true;
  };
  welcome.hide = [](OnBoarding& g) {
    g.onBoardingIsSkippable = false;
    g.onBoardingPlaying = true;
  };
  rows.push_back(std::move(welcome));
  rows.push_back({.id = ourFirstStop, .text = "guideFirstStop", .hand = TapOn("City_1"), .show = ClearTap});
  StepRow stats{.id = statsOnBoarding, .text = "guideStats", .hand = TapOn("StatPlayButton")};
  // The words point out the levels by stars and the upgrades' bars.
  for (const char* row : {"StarRow0", "StarRow1", "StarRow2", "StarRow3", "Kitchen", "PriceIncrease", "TimeDecrease",
                          "Missions", "Achievements", "Exterior", "ExtraCustomer", "WaitTime", "TipTime", "TipAmount"})
    stats.keepClear.push_back(aims::AtPath(std::string("Canvas_StatScreen/StatScreen/Window/Content/") + row));
  // The statistics screen stays until its play button is pressed.
  stats.show = [](OnBoarding& g) {
    ClearTap(g);
    MenuSystem::isBackDisabled = true;
  };
  stats.hide = [](OnBoarding&) { MenuSystem::isBackDisabled = false; };
  rows.push_back(std::move(stats));
  StepRow bonus{.id = statsEarningInfo, .text = "guideDailyBonus"};
  bonus.hand = TapOn("DailyBonusClaimButton");
  bonus.show = [](OnBoarding& g) {
    Global::playSuperChefGirlAnimator = true;
    ClearTap(g);
  };
  bonus.hide = [](OnBoarding&) {
    Global::playSuperChefGirlAnimator = false;
    Global::isStatEarningInfoOnBoardingDone.Set(true);
  };
  rows.push_back(std::move(bonus));
  // The casino's ship opened: the guide points at it until it is tapped, and the back key waits.
  // Switched off, the party bus's button stands in for the ship.
  StepRow cruise{.id = takeATripOnCruiseRoyaleMsg, .text = "onboarding27"};
  cruise.textFor = [] { return std::string(CasinoSwitchedOn() ? "onboarding27" : "onboarding249"); };
  cruise.hand = {
      HandKind::tap, [] { return aims::Named(CasinoSwitchedOn() ? "CasinoPlayButton" : "PartyBusButton")(); }, {}};
  cruise.show = [](OnBoarding&) {
    MenuSystem::isBackDisabled = true;
    Global::playSuperChefGirlAnimator = true;
  };
  cruise.hide = [](OnBoarding&) {
    MenuSystem::isBackDisabled = false;
    Global::isCruiseRoyaleOnBoardingDone.Set(true);
    Global::playSuperChefGirlAnimator = false;
  };
  rows.push_back(std::move(cruise));
  return rows;
}

}  // namespace

void AddCityMapSteps() { StepTable::Add(CityMapRows()); }

}  // namespace kalvette
