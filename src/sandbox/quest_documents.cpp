/*
 * Writes two quest documents below the files folder, each only when no file is there yet. The
 * daily document comes from the caller, while the timed one is the text compiled in here. Because
 * existing files are kept, a change to that text reaches only folders that do not hold the file
 * yet.
 */
#include "sandbox/quest_documents.h"

#include <system_error>

#include "platform/files.h"

namespace sandbox {

namespace {

// Two quests in each group, and one reward row per street kind.
constexpr std::string_view kTimedQuests = R"({
  "Clear": {
    "Common": [{"quest_id": 1, "quest_name": "Win different levels", "quest_description": "Win 3 different levels", "quest_target": "3,5,7", "quest_gc": "100,200,300", "quest_pc": "1,2,3", "quest_pc1": "2,3,4", "quest_cheatValue": 1},
               {"quest_id": 2, "quest_name": "Win levels", "quest_description": "Win 5 levels", "quest_target": "5,8,10", "quest_gc": "100,200,300", "quest_pc": "1,2,3", "quest_pc1": "2,3,4", "quest_cheatValue": 1}],
    "Specific": [{"quest_id": 7, "quest_name": "Win levels on the quest street", "quest_description": "Win 3 different levels there", "quest_target": "3,4,5", "quest_gc": "150,250,350", "quest_pc": "2,3,4", "quest_pc1": "3,4,5", "quest_cheatValue": 1}]
  },
  "Collect": {
    "Common": [{"quest_id": 13, "quest_name": "Tips", "quest_description": "Get tips from 20 customers", "quest_target": "20,30,40", "quest_gc": "100,200,300", "quest_pc": "1,2,3", "quest_pc1": "2,3,4", "quest_cheatValue": 1}],
    "Specific": [{"quest_id": 15, "quest_name": "Tips on the quest street", "quest_description": "Get tips from 15 customers there", "quest_target": "15,20,25", "quest_gc": "150,250,350", "quest_pc": "2,3,4", "quest_pc1": "3,4,5", "quest_cheatValue": 1}]
  },
  "Serve": {
    "Common": [{"quest_id": 16, "quest_name": "Serve customers", "quest_description": "Serve 30 customers", "quest_target": "30,45,60", "quest_gc": "100,200,300", "quest_pc": "1,2,3", "quest_pc1": "2,3,4", "quest_cheatValue": 1},
               {"quest_id": 17, "quest_name": "Serve drinks", "quest_description": "Serve 25 drinks", "quest_target": "25,35,50", "quest_gc": "100,200,300", "quest_pc": "1,2,3", "quest_pc1": "2,3,4", "quest_cheatValue": 1}],
    "Specific": [{"quest_id": 21, "quest_name": "Serve on the quest street", "quest_description": "Serve 20 customers there", "quest_target": "20,30,40", "quest_gc": "150,250,350", "quest_pc": "2,3,4", "quest_pc1": "3,4,5", "quest_cheatValue": 1}]
  },
  "SpecificQuestReward": [{"street_gc": "100,150,200"}, {"bonus_gc": "50,75,100"}]
}
)";

// Existence is the whole test: a file with other content, or even an empty one, counts as there
// and is never rewritten. If the test itself fails, exists returns false and the write is tried.
platform::Status StoreIfMissing(const std::filesystem::path& file, std::string_view text) {
  std::error_code ec;
  if (std::filesystem::exists(file, ec)) return platform::Status::Success();
  // An error here is left for the write below to report, since it cannot succeed without the
  // parent folder.
  std::filesystem::create_directories(file.parent_path(), ec);
  return platform::WriteFileAtomic(file, text);
}

}  // namespace

platform::Status StoreQuestDocuments(const std::filesystem::path& filesDir, std::string_view dailyQuestDocument) {
  // An empty daily document is skipped instead of stored, because an empty file would count as
  // present and stop a later call from filling it in.
  if (!dailyQuestDocument.empty()) {
    // A failed daily write returns at once, so the timed document is not attempted in that call.
    if (platform::Status s = StoreIfMissing(filesDir / kDailyQuestDocumentPath, dailyQuestDocument); !s) return s;
  }
  return StoreIfMissing(filesDir / kTimedQuestDocumentPath, kTimedQuests);
}

}  // namespace sandbox
