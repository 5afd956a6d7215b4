#pragma once
// The cycling starter pack's document: twelve pack lists, one per day of a
// run, for a first run and for later ones, in an escalating and a large set.
// Every value is written as text, numbers and flags too.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dates.h"

namespace kalvette {

struct PersistentPackCycleData {
  std::string id, type, skuName, coinRewarded, gemRewarded, offerCoinMultipier, offerGemMultipier, coinDisplay,
      gemDisplay, price, usdPrice, primaryTag, secondaryTag, popUpId, isEnabled, offerEndPopup, showTimer, priority,
      startDate, validDays, endDate, minLevel, maxCount, frequency, showPopUp, showCount, offerPercent,
      increaseCoinMultiplierAfter, increaseGemMultiplierAfter, offerCoinRewarded, offerGemRewarded;
};

// The current table; its value indexes `PersistentStarterPack::lists`.
enum class PersistentPackCycle {
  EscalateCycle1Day1,
  EscalateCycle1Day2,
  EscalateCycle1Day3,
  LargeCycle1Day1,
  LargeCycle1Day2,
  LargeCycle1Day3,
  EscalateCycle2Day1,
  EscalateCycle2Day2,
  EscalateCycle2Day3,
  LargeCycle2Day1,
  LargeCycle2Day2,
  LargeCycle2Day3,
};

struct PersistentStarterPack {
  // The document's list names, in the order of the tables above.
  static constexpr std::array<std::string_view, 12> kListNames = {
      "Escalate_Cycle1_Day1", "Escalate_Cycle1_Day2", "Escalate_Cycle1_Day3", "Large_Cycle1_Day1",
      "Large_Cycle1_Day2",    "Large_Cycle1_Day3",    "Escalate_Cycle2_Day1", "Escalate_Cycle2_Day2",
      "Escalate_Cycle2_Day3", "Large_Cycle2_Day1",    "Large_Cycle2_Day2",    "Large_Cycle2_Day3"};
  std::array<std::vector<PersistentPackCycleData>, 12> lists;

  // A list missing from the text stays empty, a field missing keeps "".
  // Nothing when the text is empty or is not a JSON object.
  static std::optional<PersistentStarterPack> Parse(std::string_view text);
};

// The table for run day `days` (whole days since the run began, truncated), the
// run count and the set: true for the large set.
PersistentPackCycle ChoosePackCycle(int days, int runCount, bool largeSet);

// "2d:5h:7m": the tiles' and the floating button's countdown.
std::string PackCountdownText(platform::TimeSpan left);

// The popup's countdown: `pattern` with [HH], [MM] and [SS] filled; the
// hours count the days in while one to four whole days are left.
std::string PackPopupCountdown(std::string pattern, platform::TimeSpan left, bool rightToLeft);

// The ten products a cycling pack may sell.
inline constexpr std::array<std::string_view, 10> kPersistentStarterPackSkus = {
    "starter_v3_gem_pack3",      "starter_v3_coin_pack2",    "starter_v3_coin_pack1",    "starter_v3_gem_pack5",
    "starter_v3_coin_pack3",     "starter_v3_combo_pack_20", "starter_v3_combo_pack_10", "starter_v3_combo_pack_5",
    "starter_v3_combo_pack_100", "starter_v3_gem_pack2"};

}  // namespace kalvette
