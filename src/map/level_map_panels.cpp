// The small panels beside the level map's board: a street's stars toward its
// star goal, the "!" on the kitchen and truck upgrade buttons when the player can
// pay for a level there, and the lesson the level map opens with.

#include "level/game_manager.h"
#include "map/level_selection.h"
#include "map/map_tables.h"
#include "map/upgrade_marks.h"
#include "platform/tween_presets.h"
#include "quests/daily_quest_ui_handler.h"
#include "shell/main_menu_links.h"
#include "shell/menu_system_nodes.h"
#include "startup/upgrade_manager.h"
#include "state/city_arrays.h"
#include "state/run_context.h"
#include "state/stored_guides.h"
#include "state/stored_progress.h"
#include "tutorial/first_screen_lessons.h"
#include "tutorial/on_boarding.h"

namespace kalvette {
// Stars earned on every level of the street's board.
int LevelSelection::StarsOn(int city) {
  int stars = 0;
  for (int i = 0; i < Global::kLevelsPerCity; ++i) {
    const int s = Global::starsAchievedPerLevel[city * Global::kLevelsPerCity + i];
    if (s > 0) stars += s;
  }
  return stars;
}

// A street with a star goal shows its stars toward all it can earn until it has them.
void LevelSelection::SetToolTipValue() {
  platform::UiLabel* text = starGoalText.Get();
  if (!text) return;
  const int city = Global::cityID;
  if (!MapTables::IsStreet(city)) return SetShown(starGoalTip, false);
  const int stars = StarsOn(city);
  const int goal = MapTables::MaxStars(city);
  SetShown(starGoalTip, MapTables::Look(city).starGoalTip && stars < goal);
  TitleLinks::Present(*text, std::to_string(stars) + "/" + std::to_string(goal));
}

void LevelSelection::ShowToolTip() {
  const Stored<Flag>* reached = MapTables::Look(Global::cityID).starGoalReached;
  if (!starGoalTip || (reached && reached->Get())) return;
  // The tip bounces to say it heard the tap.
  if (platform::Node* tip = starGoalTip.Get()) {
    tip->SetLocalScale({0.8f, 0.8f, 1});
    platform::ScaleTo(*tip, {1, 1, 1}, 0.3f).SetEase(platform::Ease::kOutBack);
  }
  SetToolTipValue();
}

void LevelSelection::SetUpgradeButtonIndicators() {
  SetShown(exteriorUpgradeButtonHighlightObject, upgrade_marks::ExteriorAffordable(Global::cityID));
  SetShown(kitchenUpgradeButtonHighlightObject, upgrade_marks::KitchenAffordable(Global::cityID));
}

// The lesson the level map opens with, first come first served.
void LevelSelection::CheckForOnBoarding() {
  if (Global::isPlayerLevelUp.Get()) return;
  // The pasta street's own lessons (the goals button for an achievement won, then the missions,
  // the next stop, the kitchen and truck buttons) start as the map opens; the quests' waits for them.
  if (lessons::MapLessonDue()) return;
  if (DailyQuestUIHandler* panel = DailyQuestUIHandler::Instance()) panel->ShowOnBoardingForDailyQuest();
}

}  // namespace kalvette
