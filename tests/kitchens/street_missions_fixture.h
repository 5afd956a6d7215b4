#pragma once
// What a street's mission tests share: a mission by its number, rows bought
// and decorations put up for the street, levels won with three stars, and a
// table of missions each brought one step short of its target and then
// completed.

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <span>

#include "missions/mission_system_manager.h"
#include "missions/new_mission_manager.h"
#include "startup/upgrade_manager.h"
#include "state/city_arrays.h"
#include "state/global_tables.h"

namespace kalvette::testing {

// What brings a mission one short of its target, what then completes it, and
// (when given) the progress it shows one short.
struct MissionCase {
  int mission;
  std::function<void()> short_, reach;
  std::optional<int> shortProgress;
};

template <int City>
struct StreetMissionSteps {
  using Kind = KitchenUpgradeKind;

  static const NewMissionManager::MissionUI& Mission(int number) { return *NewMissionManager::Find(City, number - 1); }

  static void Buy(Kind kind, int row, int level) {
    *UpgradeManager::StoredLevel(kind, City, row) = level;
    UpgradeManager::UpdateUpgradeLevelIngredients();
    UpgradeManager::UpdateUpgradeLevelProduct();
    UpgradeManager::UpdateUpgradeLevelAppliance();
  }
  static void BuyAll(Kind kind, int level) {
    for (int row = 0; UpgradeManager::StoredLevel(kind, City, row); ++row) Buy(kind, row, level);
  }
  static void Decorate(int item, int level) { UpgradeManager::Exterior(City, item)->upgradeLevel = level; }
  static void DecorateFirst(int items, int level) {
    for (int i = 0; i < items; ++i) Decorate(i, level);
  }
  // One level of the street, counted in forties, won with three stars.
  static void ThreeStarsAt(int level) {
    Global::starsAchievedPerLevel[static_cast<std::size_t>(City * 40 + level)] = 3;
  }
  // The street's first levels, as many as given, won with three stars.
  static void ThreeStarsFirst(int levels) {
    for (int i = 0; i < levels; ++i)
      Global::starsAchievedPerLevel[static_cast<std::size_t>(City * Global::totalLevelsPerCity[City] + i)] = 3;
  }

  // Each mission stays open one short of its target and completes at it.
  static void ExpectEachCompletesAtItsTarget(std::span<const MissionCase> cases) {
    for (const MissionCase& c : cases) {
      c.short_();
      MissionSystemManager::CheckMissions();
      EXPECT_FALSE(Mission(c.mission).isUnlocked) << "mission " << c.mission << " one short";
      if (c.shortProgress) EXPECT_EQ(Mission(c.mission).currentProgress, *c.shortProgress) << "mission " << c.mission;
      c.reach();
      MissionSystemManager::CheckMissions();
      EXPECT_TRUE(Mission(c.mission).isUnlocked) << "mission " << c.mission;
    }
  }
};

}  // namespace kalvette::testing
