#pragma once
// How a street's levels, their result and its kitchen's framing differ from
// the rules most streets share. A street's descriptor hands one of these to the
// level screen, the result screen and the upgrade figures; the defaults below
// are what a street that says nothing gets.

#include <optional>
#include <span>
#include <string_view>

#include "state/stored.h"

namespace kalvette {

enum class AnalyticsEventName : int;

// When the dessert stand's plus button may show once its stock is used up.
enum class DessertRefillGate {
  kStocked,          // as soon as the stock is used up
  kUnlockedIsOne,    // only while the dessert's stored unlock reads exactly 1
  kUnlockedNotZero,  // once the dessert is unlocked at all
  kNever,            // the stand offers no refill
};

// The kitchen camera's half-height for a screen-ratio key ("1.77" for 16:9);
// 0 keeps the size the scene was built with. A street's framing lists the
// ratios where it differs from most kitchens'.
struct FramingRow {
  std::string_view ratio;
  float size;
};
struct KitchenFraming {
  std::span<const FramingRow> rows;
  std::optional<float> otherRatio;  // a ratio in no row of the shared table
};

struct StreetLevels {
  // Columns of the result screen's bonus line, when it is not one per bonus level.
  std::optional<int> bonusColumns;
  // The top goal is rounded down to tens where that still asks more than two stars.
  bool roundsTopGoal = false;
  // The demo's coin bar aims at the level's three-star target, not at the demo's picture goal.
  bool demoBarAimsAtTarget = false;
  // On the turns that open the exterior screen after a level, the kitchen upgrades open instead.
  bool kitchenUpgradesOnExteriorTurn = false;
  DessertRefillGate dessertRefill = DessertRefillGate::kStocked;
  // How the camera fits the kitchen to the screen; none frames it as most kitchens are.
  const KitchenFraming* framing = nullptr;
  // Reports sent once, in order, when the street's last level is first won.
  std::span<const AnalyticsEventName> completedReports;
  // Counts the street's won levels in a row with no customer lost; none: the counter most streets share.
  const Stored<ScrambledB>* noLossRun = nullptr;
  // Counts the street's levels ended, won or lost, with no customer lost; none: no such counter.
  const Stored<ScrambledB>* noLossEnds = nullptr;
  // Appliance rows left out of the kitchen's upgrade figures (rows the screen does not sell).
  std::span<const int> uncountedAppliances;
};

}  // namespace kalvette
