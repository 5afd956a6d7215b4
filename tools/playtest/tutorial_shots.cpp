#include "playtest/tutorial_shots.h"

#include <string>

#include "level/game_manager.h"
#include "playtest/level_open.h"
#include "tutorial/on_boarding.h"
#include "tutorial/step_table.h"

namespace playtest {

namespace {

// The step over the first pasta level, with a customer waiting, so the hands have their targets.
bool ShowStep(Driver& d, int id, std::string* error) {
  if (!OpenLevel(d, {.street = 0, .level = 1}, error)) return false;
  d.Wait(5);
  kalvette::OnBoarding* guide = kalvette::OnBoarding::Instance();
  if (!guide) {
    if (error) *error = "the level has no guide";
    return false;
  }
  guide->onBoardingPlaying = true;
  guide->DisplayInGameOnBoarding(static_cast<kalvette::InGameBoardingIDs>(id));
  d.Frames(3);
  return true;
}

}  // namespace

std::vector<ShotPlan> TutorialShots() {
  kalvette::RegisterTutorialSteps();
  std::vector<ShotPlan> plans;
  for (int id : kalvette::StepTable::Ids()) {
    const kalvette::StepRow* row = kalvette::StepTable::Find(id);
    if (!row || row->text.empty()) continue;
    plans.push_back({"tutorial_" + std::to_string(id), [id](Driver& d, std::string* e) { return ShowStep(d, id, e); }});
  }
  return plans;
}

}  // namespace playtest
