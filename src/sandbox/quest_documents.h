#pragma once
// Fills the file storage with the quest documents the game asks for: the
// daily quests' document (the copy the game ships) and a timed-quest
// document. A file already there is kept, so it can be edited by hand.

#include <filesystem>
#include <string_view>

#include "platform/result.h"

namespace sandbox {

inline constexpr std::string_view kDailyQuestDocumentPath =
    "Kalvette/Game+Config+Sheets/DailyQuest/V_/DailyQuestServerData.txt";
inline constexpr std::string_view kTimedQuestDocumentPath = "Kalvette/QuestData1.txt";

platform::Status StoreQuestDocuments(const std::filesystem::path& filesDir, std::string_view dailyQuestDocument);

}  // namespace sandbox
