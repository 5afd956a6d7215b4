/*
 * Watches the exterior installs of the current street with one coroutine per running item. Awake
 * loads the stored levels and copies them into the rows, unless the component only watches, then
 * hands each exterior row to StartTimer. That starts CalculateTime, which looks at the install
 * every tick and calls UpgradeDone when its time is up. A flag per street and item keeps a second
 * routine from following the same install.
 */
#include "startup/upgrade_manager.h"

#include "kitchen/street.h"
#include "kitchen/street_exterior.h"
#include "platform/scene.h"
#include "save/cloud_data_manager.h"
#include "shell/menu_system.h"
#include "state/city_arrays.h"
#include "state/run_context.h"
#include "state/stored_progress.h"
#include "title/main_menu_state.h"

namespace kalvette {
namespace {

constexpr double kTick = 0.2;  // seconds of game time between looks at an install

// A street whose exterior installs run even while it is not unlocked.
bool WatchedWhileLocked(int city) {
  // A street may have no exterior; it then counts as not watched.
  const StreetExterior* exterior = Street::At(city).Exterior();
  return exterior && exterior->watchedWhileLocked;
}

}  // namespace

UpgradeManager* UpgradeManager::instance() { return platform::Instance<UpgradeManager>::Get(); }

void UpgradeManager::Awake() {
  // The first component registered stays the shared instance; a later one still runs its own
  // timers.
  if (!platform::Instance<UpgradeManager>::Get()) platform::Instance<UpgradeManager>::Set(this);
  const int city = Global::cityID;
  if (!watchOnly) {
    // Must come before the three copies below, which read the arrays it fills.
    LoadUpgradeLevel();
    UpdateUpgradeLevelIngredients(city);
    UpdateUpgradeLevelProduct(city);
    UpdateUpgradeLevelAppliance(city);
    Global::LoadCityDetails();
  }
  const bool unlocked = city >= 0 && city < static_cast<int>(Global::citiesUnlocked.size()) &&
                        Global::citiesUnlocked[static_cast<std::size_t>(city)];
  if (!unlocked && !WatchedWhileLocked(city)) return;
  if (city < 0 || city >= static_cast<int>(exteriorUpgradePerCity.size())) return;
  const auto count = exteriorUpgradePerCity[static_cast<std::size_t>(city)].interiorUpgrade.size();
  for (int i = 0; i < static_cast<int>(count); ++i) StartTimer(city, i);
}

bool UpgradeManager::IsWatching(int cityID, int id) const {
  if (cityID < 0 || cityID >= kNewCityRows || id < 0 || id >= kExteriorItems) return false;
  return newCitiesisUpgradeTimerStarted[static_cast<std::size_t>(cityID)][static_cast<std::size_t>(id)];
}

// Items past the flags' room are not marked; the completion's own check keeps
// a second watcher of one from raising it twice.
void UpgradeManager::SetWatching(int cityID, int id, bool watching) {
  if (cityID < 0 || cityID >= kNewCityRows || id < 0 || id >= kExteriorItems) return;
  newCitiesisUpgradeTimerStarted[static_cast<std::size_t>(cityID)][static_cast<std::size_t>(id)] = watching;
}

void UpgradeManager::StartTimer(int cityID, int id) {
  if (IsWatching(cityID, id)) return;
  const InteriorUpgrade* row = Exterior(cityID, id);
  // An idle item gets no routine, so StartTimer has to be called again once its install begins.
  if (!row || !row->isUpgradeStarted) return;
  StartRoutine(CalculateTime(cityID, id));
}

platform::Routine UpgradeManager::CalculateTime(int cityID, int id) {
  SetWatching(cityID, id, true);
  while (true) {
    // The row is looked up afresh on each pass, since a new parse during the wait replaces the
    // tables and would leave an old pointer dangling.
    const InteriorUpgrade* row = Exterior(cityID, id);
    if (!row || !row->isUpgradeStarted) co_return;
    co_await platform::Seconds(kTick);
    if (TickInstall(cityID, id)) UpgradeDone(cityID, id, false);
  }
}

void UpgradeManager::UpgradeDone(int cityID, int id, bool gemSpent) {
  SetWatching(cityID, id, false);
  // False when the item was no longer installing, so a second finisher shows no level-up and saves
  // nothing.
  if (!CompleteInstall(cityID, id, gemSpent)) return;
  MenuSystem* menus = MenuSystem::instance();
  MainMenuState* title = MainMenuState::instance();
  if (Global::isPlayerLevelUp.Get() && menus && title && menus->CurrentStateID() == StateID::ExteriorUpgradeState) {
    StartRoutine(title->ShowPlayerLevelUp());
  }
  // An install finished with gems is not sent to the cloud from here.
  if (CloudDataManager* save = CloudDataManager::Instance(); save && !gemSpent) save->SaveAllDataToCloud();
}

}  // namespace kalvette
