// The small panels beside the level map's board: the space street's star
// count, the "!" on the truck's upgrade button when the player can pay for
// an exterior item, and the lesson the level map opens with.

#include "level/game_manager.h"
#include "map/level_selection.h"
#include "map/map_tables.h"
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
namespace {

constexpr int kSpaceStreetStarGoal = 90;

int PriceAt(const std::vector<int>& prices, int level) {
  return level >= 0 && level < static_cast<int>(prices.size()) ? prices[static_cast<std::size_t>(level)] : 0;
}

// An exterior item whose next level the wallet pays for, coins and gems both.
bool Affordable(const InteriorUpgrade& item) {
  if (item.upgradeLevel >= item.maxUpgradeLevel) return false;
  const int next = item.upgradeLevel + 1;
  return PriceAt(item.upgradeCostCoins, next) <= GameManager::TC() &&
         PriceAt(item.upgradeCostGolds, next) <= GameManager::TG();
}

}  // namespace

int LevelSelection::SpaceStreetStars() {
  int stars = 0;
  for (int i = 0; i < Global::kLevelsPerCity; ++i) {
    const int s = Global::starsAchievedPerLevel[MapTables::kSpaceStreet * Global::kLevelsPerCity + i];
    if (s > 0) stars += s;
  }
  return stars;
}

void LevelSelection::SetToolTipValue() {
  platform::UiLabel* text = spaceStreetStarsText.Get();
  if (!text) return;
  const int stars = SpaceStreetStars();
  const bool onSpaceStreet = Global::cityID == MapTables::kSpaceStreet;
  SetShown(spaceStreetToolTip, onSpaceStreet && stars < kSpaceStreetStarGoal);
  TitleLinks::Present(*text, std::to_string(stars) + "/" + std::to_string(kSpaceStreetStarGoal));
}

void LevelSelection::ShowToolTip() {
  if (!spaceStreetToolTip || Global::IsSpaceStreetAllLevelsCompleted.Get()) return;
  // The tip bounces to say it heard the tap.
  if (platform::Node* tip = spaceStreetToolTip.Get()) {
    tip->SetLocalScale({0.8f, 0.8f, 1});
    platform::ScaleTo(*tip, {1, 1, 1}, 0.3f).SetEase(platform::Ease::kOutBack);
  }
  SetToolTipValue();
}

void LevelSelection::SetExteriorUpgradeButtonIndicator() {
  bool any = false;
  const int city = Global::cityID;
  if (city >= 0 && city < static_cast<int>(UpgradeManager::exteriorUpgradePerCity.size())) {
    for (const InteriorUpgrade& item : UpgradeManager::exteriorUpgradePerCity[city].interiorUpgrade) {
      any = Affordable(item);
      if (any) break;
    }
  }
  SetShown(exteriorUpgradeButtonHighlightObject, any);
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
