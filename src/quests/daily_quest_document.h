#pragma once
// The daily-quest document and the saved daily-quest state. The document
// (quest rows and grand-reward rows) comes from the cached copy in the
// account's folder, from the copy shipped with the game, or once per account
// from the file storage; a fetched text replaces the cached copy only when it
// reads as a whole document. The saved state is today's quests plus the
// mirrored daily-quest values, kept in the store and in the save document.

#include <string>
#include <string_view>
#include <vector>

#include "quests/daily_quest.h"

namespace kalvette {

class DailyQuestServerHandler {
 public:
  static constexpr std::string_view kCacheFile = "dailyQuestServerDataV3.txt";
  static constexpr std::string_view kShippedResource = "data/DailyQuestServerData.json";
  static constexpr std::string_view kMarker = "Quest_Variant_A";
  static constexpr std::string_view kSavedKey = "str_DailyQuestCurrentQuestData_v3";
  static constexpr std::string_view kLocalVersionKey = "DailyQuestDataVersion";

  // Set by the run: where the file storage answers.
  static inline std::string storageHost;
  // The network version; nothing sets it, so the path's version part is empty.
  static inline std::string str_DailyQuestServerVersionNumber;

  // The rows read from the document.
  static inline std::vector<DailyQuestDataFromServer> lis_dailyQuestDatas;     // first row of each type
  static inline std::vector<DailyQuestDataFromServer> lis_dailyQuestSubDatas;  // every row of the types with sub rows
  static inline std::vector<DailyQuestMilestoneData> lis_dailyQuestMilestoneData;

  static inline bool isDownloadStarted = false;
  static inline bool isDataLoadedFromPB = false;

  // Loads and parses the document once a run (cached copy, else the shipped
  // one), then starts the day and, once, restores the saved state.
  static void EnsureLoaded();
  // Parses a document text into the row lists; false (with a log line) when
  // it is no document, leaving the lists as they were.
  static bool ParseDailyQuestData(std::string_view text);
  // Whether a fetched text may replace the cached copy.
  static bool IsWholeDocument(std::string_view text);
  // A fetched text: cached when whole, otherwise logged and dropped.
  static bool AcceptFetchedText(std::string_view text);

  // Once a run, when the remote switch turns daily quests on: fetches the
  // document when the stored link differs from the network path. A fetch
  // that loses its connection or runs past the limit starts again.
  static void DownloadDataFromServer();
  static constexpr int kStalledSeconds = 100;
  static constexpr double kRestartPause = 0.1;  // real seconds between a dropped fetch and the next
  static std::string NetworkPath();

  // The saved record of today's quests and the mirror, as JSON.
  static std::string BuildRecord();
  // Stores the record and hands it to the save document.
  static void SaveDailyQuestData();
  // Restores from a record text; false when it cannot be read (then the day
  // ends at once so that a new set is drawn).
  static bool ReadFromStringAndUpendOnList(std::string_view text, bool fromServer);
  // A server copy of the save carried this block.
  static void LoadFromSaveDocument(std::string_view text);

  // The settings' progress reset.
  static void DeleteDatasOnResetGame();

  // Back to a fresh run (tests).
  static void ResetForTests();

 private:
  static inline bool loaded_ = false;
};

}  // namespace kalvette
