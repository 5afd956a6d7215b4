#pragma once
// Fills the file storage with the chef challenge's two documents: its level
// file (three levels for each street) and its balancing rows. They are what
// every edition of the event publishes. A file already there is kept, so it
// can be edited by hand.

#include <filesystem>
#include <string_view>

#include "platform/result.h"

namespace sandbox {

inline constexpr std::string_view kChefChallengeLevelPath = "Kalvette/Game+Config+Sheets/SuperChef/QA/SuperChef.txt";
inline constexpr std::string_view kChefChallengeVariantPath =
    "Kalvette/Game+Config+Sheets/SuperChef/QA/SuperChefVarientData.txt";

platform::Status StoreChefChallengeDocuments(const std::filesystem::path& filesDir, std::string_view levels,
                                             std::string_view variants);

}  // namespace sandbox
