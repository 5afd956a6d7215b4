#pragma once
// Stored state of the star collection that the save document does not carry:
// what the live-operations service asked for, what is on the device, and the
// last level's stars still to be shown landing in the jar. The run itself (its
// times, jar count, gems and milestones) is in save/pending_feature_values.h,
// beside the save document's block that carries it.

#include "state/stored.h"

namespace kalvette::Global {

// clang-format off: one stored value, one line.

inline constexpr Stored<Int> starCollectEventAssetVersion{"starCollectEventAssetVersion", 0};
inline constexpr Stored<Int> starCollectEventAssetVersion_Saved{"starCollectEventAssetVersion_Saved", -1};
inline constexpr Stored<Int> starCollectEventVersion{"starCollectEventVersion", 0};
inline constexpr Stored<Int> starCollectEventVersion_Saved{"starCollectEventVersion_Saved", -1};
inline constexpr Stored<Text> starCollectEventStartDateFromServer{"starCollectEventStartDateFromServer", ""};
inline constexpr Stored<Text> starCollectEventEndDateFromServer{"starCollectEventEndDateFromServer", ""};
inline constexpr Stored<Int> starCollectEventDurationDay{"starCollectEventDurationDay", -1};
inline constexpr Stored<Int> ParticipatedEventVersionNumber{"ParticipatedEventVersionNumber", -1};
inline constexpr Stored<Int> LastCollectedNumOfStars{"LastCollectedNumOfStars", 0};
inline constexpr Stored<Flag> StarAddAnimationDisplayed{"StarAddAnimationDisplayed", false};
inline constexpr Stored<Int> TempTotalStarsCollected{"TempTotalStarsCollected", 0};

// clang-format on

}  // namespace kalvette::Global
