/*
 * Declares the saved flags of each street's automatic cooker and gathers them, with the offer's
 * numbers, into one table searched by city. Code that knows its street can use a flag by name,
 * while code that works for any street calls AutoCookerOf and goes through the row it returns. The
 * rows refer to the flags instead of holding their values, so a Get or Set through a row reaches
 * the same saved value as the named flag. Nothing here enforces an order between the four flags;
 * the code that sets them has to keep them consistent.
 */
#pragma once
// Stored state of the automatic cookers, four flags for each of the twelve
// streets that have one: the offer is open (Unlocked), the cooker is owned
// (Purchased), it is switched on (Enabled), and the offer ran out unbought
// (TimerEnd). The offer's start time is a date text the upgrade screen keeps
// under the street's date key.

#include <array>
#include <string_view>

#include "state/stored.h"

namespace kalvette::Global {

// clang-format off: one stored value, one line.

// Pasta street.
inline constexpr Stored<Flag> isAutoCookerUnlockedForPasta{"isAutoCookerUnlockedForPasta", false};
// Neither this name nor its key carries a street, but the value belongs to the pasta street alone,
// as the city 0 row of kAutoCookers shows. The key text is what finds the saved value: change it
// and existing saves read as false, so a bought cooker would look unbought.
inline constexpr Stored<Flag> isAutoCookerPurchased{"isAutoCookerPurchased", false};
inline constexpr Stored<Flag> isAutoCookerEnabledForPasta{"isAutoCookerEnabledForPasta", false};
inline constexpr Stored<Flag> isAutoCookerPurchasedTimerEnd{"isAutoCookerPurchasedTimerEnd", false};

// Tex-Mex street.
inline constexpr Stored<Flag> isAutoCookerUnlockedForMaxicon{"isAutoCookerUnlockedForMaxicon", false};
inline constexpr Stored<Flag> isAutoCookerPurchasedForMaxicon{"isAutoCookerPurchasedForMaxicon", false};
inline constexpr Stored<Flag> isAutoCookerEnabledForMaxicon{"isAutoCookerEnabledForMaxicon", false};
// This street's flags end in Maxicon except this one, which ends in TexMex. Both endings mean city
// 2, so a key can't be built by joining a prefix and a street name.
inline constexpr Stored<Flag> isAutoCookerPurchasedTimerEndTexMex{"isAutoCookerPurchasedTimerEndTexMex", false};

// Asian street.
inline constexpr Stored<Flag> isAutoCookerUnlockedForAsian{"isAutoCookerUnlockedForAsian", false};
inline constexpr Stored<Flag> isAutoCookerPurchasedForAsian{"isAutoCookerPurchasedForAsian", false};
inline constexpr Stored<Flag> isAutoCookerEnabledForAsian{"isAutoCookerEnabledForAsian", false};
inline constexpr Stored<Flag> isAutoCookerPurchasedTimerEndAsian{"isAutoCookerPurchasedTimerEndAsian", false};

// Barbecue street (the mac-and-cheese oven).
inline constexpr Stored<Flag> isAutoOvenUnlockedForBBQ{"isAutoOvenUnlockedForBBQ", false};
inline constexpr Stored<Flag> isAutoOvenPurchasedForBBQ{"isAutoOvenPurchasedForBBQ", false};
inline constexpr Stored<Flag> isAutoOvenEnabledForBBQ{"isAutoOvenEnabledForBBQ", false};
inline constexpr Stored<Flag> isAutoOvenPurchasedTimerEndBBQ{"isAutoOvenPurchasedTimerEndBBQ", false};

// Breakfast street.
inline constexpr Stored<Flag> isAutoCookerUnlockedForBreakFast{"isAutoCookerUnlockedForBreakFast", false};
inline constexpr Stored<Flag> isAutoCookerPurchasedForBreakFast{"isAutoCookerPurchasedForBreakFast", false};
// Spelled Breakfast here but BreakFast in the other three flags. The spelling is part of the saved
// key, so evening it out would lose the stored setting.
inline constexpr Stored<Flag> isAutoCookerEnabledForBreakfast{"isAutoCookerEnabledForBreakfast", false};
inline constexpr Stored<Flag> isAutoCookerPurchasedTimerEndBreakFast{"isAutoCookerPurchasedTimerEndBreakFast", false};

// Ice-cream street (the candy-floss maker).
inline constexpr Stored<Flag> isAutoCookerUnlockedForIceCream{"isAutoCookerUnlockedForIceCream", false};
inline constexpr Stored<Flag> isAutoCookerPurchasedForIceCream{"isAutoCookerPurchasedForIceCream", false};
inline constexpr Stored<Flag> isAutoCookerEnabledForIceCream{"isAutoCookerEnabledForIceCream", false};
inline constexpr Stored<Flag> isAutoCookerPurchasedTimerEndIceCream{"isAutoCookerPurchasedTimerEndIceCream", false};

// Bubble-tea street (the boba steamer).
inline constexpr Stored<Flag> isAutoCookerUnlockedForBubbleTea{"isAutoCookerUnlockedForBubbleTea", false};
inline constexpr Stored<Flag> isAutoCookerPurchasedForBubbleTea{"isAutoCookerPurchasedForBubbleTea", false};
inline constexpr Stored<Flag> isAutoCookerEnabledForBubbleTea{"isAutoCookerEnabledForBubbleTea", false};
inline constexpr Stored<Flag> isAutoCookerPurchasedTimerEndBubbleTea{"isAutoCookerPurchasedTimerEndBubbleTea", false};

// Alpine street (the sausage maker).
inline constexpr Stored<Flag> isAutoCookerUnlockedForAlpine{"isAutoCookerUnlockedForAlpine", false};
// For Alpine and the streets after it, CookerRecordOf also uses the unlocked, purchased and
// enabled flags for the city's block of the save document. A change to one of their keys therefore
// affects that record as well as the table below.
inline constexpr Stored<Flag> isAutoCookerPurchasedForAlpine{"isAutoCookerPurchasedForAlpine", false};
inline constexpr Stored<Flag> isAutoCookerEnabledForAlpine{"isAutoCookerEnabledForAlpine", false};
inline constexpr Stored<Flag> isAutoCookerPurchasedTimerEndAlpine{"isAutoCookerPurchasedTimerEndAlpine", false};

// Tapas street (the croquette fryer).
inline constexpr Stored<Flag> isAutoCookerUnlockedForTapas{"isAutoCookerUnlockedForTapas", false};
inline constexpr Stored<Flag> isAutoCookerPurchasedForTapas{"isAutoCookerPurchasedForTapas", false};
inline constexpr Stored<Flag> isAutoCookerEnabledForTapas{"isAutoCookerEnabledForTapas", false};
inline constexpr Stored<Flag> isAutoCookerPurchasedTimerEndTapas{"isAutoCookerPurchasedTimerEndTapas", false};

// Space street.
inline constexpr Stored<Flag> isAutoCookerUnlockedForSpaceStreet{"isAutoCookerUnlockedForSpaceStreet", false};
inline constexpr Stored<Flag> isAutoCookerPurchasedForSpaceStreet{"isAutoCookerPurchasedForSpaceStreet", false};
inline constexpr Stored<Flag> isAutoCookerEnabledForSpaceStreet{"isAutoCookerEnabledForSpaceStreet", false};
inline constexpr Stored<Flag> isAutoCookerPurchasedTimerEndSpaceStreet{"isAutoCookerPurchasedTimerEndSpaceStreet", false};

// Ramen street (the gyoza oven).
inline constexpr Stored<Flag> isAutoOvenUnlockedForRamenStreet{"isAutoOvenUnlockedForRamenStreet", false};
// The unlocked flag of this street ends in RamenStreet, while this one and the next two end in
// Ramen; all four are city 15.
inline constexpr Stored<Flag> isAutoOvenPurchasedForRamen{"isAutoOvenPurchasedForRamen", false};
inline constexpr Stored<Flag> isAutoOvenEnabledForRamen{"isAutoOvenEnabledForRamen", false};
inline constexpr Stored<Flag> isAutoOvenPurchasedTimerEndRamen{"isAutoOvenPurchasedTimerEndRamen", false};

// Taco street.
inline constexpr Stored<Flag> isAutoCookerUnlockedForTaco{"isAutoCookerUnlockedForTaco", false};
inline constexpr Stored<Flag> isAutoCookerPurchasedForTaco{"isAutoCookerPurchasedForTaco", false};
// Begins with a capital I, unlike the other flags, both in the name and in the key.
inline constexpr Stored<Flag> IsAutoCookerEnabledForTacoStreet{"IsAutoCookerEnabledForTacoStreet", false};
inline constexpr Stored<Flag> isAutoCookerPurchasedTimerEndTaco{"isAutoCookerPurchasedTimerEndTaco", false};

// clang-format on

// One street's cooker: its flags, the key of its offer's start time, the
// starred levels that open the offer, its gem price and the experience it
// gives.
struct AutoCooker {
  // The street's number, counted as in kDesserts: 0 is pasta and 16 is taco. It is the search key
  // of AutoCookerOf and not the row's position, since streets without a cooker are left out.
  int city;
  // The four flags are references to the constants above, so a row must not outlive them; those
  // constants last for the whole program. They share one type, so the compiler can't notice two of
  // them swapped in a row. Keep the order unlocked, purchased, enabled, timerEnd.
  const Stored<Flag>& unlocked;
  const Stored<Flag>& purchased;
  const Stored<Flag>& enabled;
  const Stored<Flag>& timerEnd;
  // Only the key, not a Stored value: whoever needs the start time reads and writes the text under
  // this key.
  std::string_view dateKey;
  // A count of starred levels, from 15 (space street) to 31 (Asian street) in the table.
  int threshold;
  int gemPrice;
  int experience;
};

// One row per street with a cooker, in ascending city order; cities 1, 3, 4, 8 and 11 have none.
// The size must match the rows: an extra row doesn't compile, and neither does a missing one,
// because the reference members can't be left unset. The date keys follow no single pattern, so
// each is written out in full.
inline constexpr std::array<AutoCooker, 12> kAutoCookers = {{
    {0, isAutoCookerUnlockedForPasta, isAutoCookerPurchased, isAutoCookerEnabledForPasta, isAutoCookerPurchasedTimerEnd,
     "startDateAutoCookerTimer", 17, 15, 100},
    {2, isAutoCookerUnlockedForMaxicon, isAutoCookerPurchasedForMaxicon, isAutoCookerEnabledForMaxicon,
     isAutoCookerPurchasedTimerEndTexMex, "startDateAutoCookerTimerTexMex", 21, 30, 200},
    {5, isAutoCookerUnlockedForAsian, isAutoCookerPurchasedForAsian, isAutoCookerEnabledForAsian,
     isAutoCookerPurchasedTimerEndAsian, "startDateAutoCookerTimerAsian", 31, 30, 200},
    {6, isAutoOvenUnlockedForBBQ, isAutoOvenPurchasedForBBQ, isAutoOvenEnabledForBBQ, isAutoOvenPurchasedTimerEndBBQ,
     "startDateAutoOvenTimerBBQ", 29, 15, 125},
    {7, isAutoCookerUnlockedForBreakFast, isAutoCookerPurchasedForBreakFast, isAutoCookerEnabledForBreakfast,
     isAutoCookerPurchasedTimerEndBreakFast, "startDateAutoCookerBreakFast", 27, 50, 400},
    {9, isAutoCookerUnlockedForIceCream, isAutoCookerPurchasedForIceCream, isAutoCookerEnabledForIceCream,
     isAutoCookerPurchasedTimerEndIceCream, "startDateAutoCookerAvailableForIceCream", 28, 30, 600},
    {10, isAutoCookerUnlockedForBubbleTea, isAutoCookerPurchasedForBubbleTea, isAutoCookerEnabledForBubbleTea,
     isAutoCookerPurchasedTimerEndBubbleTea, "startDateAutoCookerAvailableForBubbleTea", 28, 40, 600},
    {12, isAutoCookerUnlockedForAlpine, isAutoCookerPurchasedForAlpine, isAutoCookerEnabledForAlpine,
     isAutoCookerPurchasedTimerEndAlpine, "startDateAutoCookerAvailableForAlpine", 28, 30, 600},
    {13, isAutoCookerUnlockedForTapas, isAutoCookerPurchasedForTapas, isAutoCookerEnabledForTapas,
     isAutoCookerPurchasedTimerEndTapas, "startDateAutoCookerAvailableForTapas", 29, 40, 600},
    {14, isAutoCookerUnlockedForSpaceStreet, isAutoCookerPurchasedForSpaceStreet, isAutoCookerEnabledForSpaceStreet,
     isAutoCookerPurchasedTimerEndSpaceStreet, "startDateAutoCookerTimerSpaceStreet", 15, 20, 200},
    {15, isAutoOvenUnlockedForRamenStreet, isAutoOvenPurchasedForRamen, isAutoOvenEnabledForRamen,
     isAutoOvenPurchasedTimerEndRamen, "startDateAutoOvenTimerRamen", 17, 20, 125},
    {16, isAutoCookerUnlockedForTaco, isAutoCookerPurchasedForTaco, IsAutoCookerEnabledForTacoStreet,
     isAutoCookerPurchasedTimerEndTaco, "startDateAutoCookerTimerTaco", 26, 40, 250},
}};

// The cooker of a street, or nothing for the streets without one.
constexpr const AutoCooker* AutoCookerOf(int city) {
  // Iterates by reference because the address of the element is returned; a copy would be gone
  // after the loop. City 2 fails against the pasta row, matches the second row and yields
  // threshold 21, price 30 and experience 200.
  for (const AutoCooker& cooker : kAutoCookers) {
    if (cooker.city == city) return &cooker;
  }
  // Reached for city 1, for example, and for any number outside the table, negative ones included.
  // Callers must check for null before using the row.
  return nullptr;
}

}  // namespace kalvette::Global
