#pragma once
// The timed-quest document: three groups of quests ("Clear", "Collect",
// "Serve"), each with quests counted anywhere and quests tied to the current
// quest street, plus a reward table. Fetched from the file storage when the
// cached copy is missing or a day old; a fetch that fails or brings no
// document leaves the cached copy as it was.

#include <string>
#include <string_view>
#include <vector>

namespace kalvette {

struct Quest {
  int id = 0;
  std::string name;
  std::string description;
  int currentProgress = 0;
  std::vector<int> targetProgress = std::vector<int>(4);
  std::vector<int> gc = std::vector<int>(4);
  std::vector<int> pc = std::vector<int>(4);
  std::vector<int> pc1 = std::vector<int>(4);
  int cheatValue = 0;
  bool isCompleted = false;
  bool isClaimed = false;
  bool isUnlocked = false;
};

class QuestHandler {
 public:
  static constexpr std::string_view kCacheFile = "QuestData.txt";
  static constexpr std::string_view kDownloadPath = "/Kalvette/QuestData1.txt";

  static inline std::string storageHost;
  static inline std::vector<Quest> ClearCommon, ClearSpeciific, CollectCommon, CollectSpecific, ServeCommon,
      ServeSpecific;
  static inline std::vector<std::vector<std::string>> cityQuestGC;
  // The last parse operation failed: the goals screen shows its error notice.
  static inline bool errorShown = false;
  // The document text of this run, once loaded.
  static inline std::string questData;

  // The list of a quest list number (0 ClearCommon ... 5 ServeSpecific), or none.
  static std::vector<Quest>* List(int number);

  // Fetches the document when the cache is missing or a day old, then loads it.
  static void ReadGameDataFromServer();
  // Loads the cached text when none is held, then parses it.
  static void ReadGameData();
  // Parses a whole document; false when any part of it failed.
  static bool ParseQuestData(std::string_view text);
  // Whether a fetched text may replace the cache.
  static bool IsDocument(std::string_view text);

  static void ResetForTests();
};

}  // namespace kalvette
