// The barbecue street's lessons that come with a level: grilled corn is
// announced the first time a level starts with it on the menu.

#include "kitchens/barbecue/bbq_lessons.h"

#include "kitchens/barbecue/bbq_kitchen_manager.h"
#include "platform/world.h"
#include "startup/server_data_handler.h"
#include "startup/upgrade_manager.h"
#include "state/run_context.h"
#include "state/stored_guides.h"
#include "tutorial/on_boarding.h"
#include "tutorial/step_ids.h"
#include "tutorial/step_table.h"

namespace kalvette {
namespace {

constexpr int kStreet = 6;
constexpr int kGrilledCornRow = 3;

StepRow GrilledCornRow() {
  StepRow row{.id = grilledCornIntro,
              .text = "guideGrilledCorn",
              .advance = StepAdvance::tapGame,
              .screen = StepScreen::level,
              .pose = Pose::cheer};
  row.show = [](OnBoarding& g) {
    Global::isTapped = false;
    g.onBoardingIsSkippable = true;
  };
  row.advanced = [](OnBoarding& g) { g.HideInGameOnBoarding(grilledCornIntro); };
  row.hide = [](OnBoarding& g) {
    g.onBoardingIsSkippable = false;
    g.onBoardingPlaying = false;
    Global::isGrilledCornOnBoardingDone.Set(true);
  };
  return row;
}

int GrilledCornLevel() {
  const auto& all = UpgradeManager::ingredientUpgardePerCity;
  if (kStreet >= static_cast<int>(all.size())) return -1;
  const auto& rows = all[kStreet].ingredientUpgrade;
  return kGrilledCornRow < static_cast<int>(rows.size()) ? rows[kGrilledCornRow].unlockLevel : -1;
}

}  // namespace

void bbq_lessons::AddSteps() { StepTable::Add({GrilledCornRow()}); }

void BBQKitchenManager::OnPlayStarted() {
  if (Global::cityID != kStreet || Global::isSuperChefGameMode || Global::isQuilloEventGameMode ||
      ServerDataHandler::OpenDemoLevel())
    return;
  const int cornLevel = GrilledCornLevel();
  OnBoarding* guide = OnBoarding::Instance();
  if (!guide || Global::isGrilledCornOnBoardingDone.Get() || cornLevel < 0 || Global::levelNumber < cornLevel) return;
  guide->DisplayInGameOnBoarding(grilledCornIntro);
}

}  // namespace kalvette
