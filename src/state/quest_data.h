#pragma once
// The stored state of the timed quests: their arrays, kept here for the quest
// manager, and the operations that save, load and reset them. All three do
// nothing unless the quests are switched on for the player
// (shouldActivateQuestForPlayer) and the player qualifies (isEligibleForQuest).
// Element i of an array is stored under the array's name followed by i.

#include <vector>

#include "state/global_tables.h"

namespace kalvette::Global {

inline constexpr int kQuestSlots = 3;
inline constexpr int kQuestCities = totalCitiesImplemented + 1;
inline constexpr int kCompletedQuestIds = 10;

struct TimedQuestArrays {
  // The player qualifies for the timed quests (set by the quest manager).
  bool isEligibleForQuest = false;
  // The running quest of each slot and its kind (0 clear, 1 clear in a city,
  // 2 collect, 3 collect in a city, 4 serve, 5 serve in a city); scrambled.
  std::vector<int> currentRunningQuests = std::vector<int>(kQuestSlots, -1);
  std::vector<int> currentRunningQuestType = std::vector<int>(kQuestSlots, -1);
  // Per city: levels with a star (plain), unlocked for quests (flag), and
  // the cities chosen for city quests (plain, -1 none).
  std::vector<int> levelUnlocked;
  std::vector<bool> locationUnlockedForQuest;
  std::vector<int> specificQuestLocation = std::vector<int>(kQuestCities, -1);
  // Quests already completed, so that a new set avoids them; scrambled.
  std::vector<int> completedClearCommonQuestID = std::vector<int>(kCompletedQuestIds);
  std::vector<int> completedClearSpecificQuestID = std::vector<int>(kCompletedQuestIds);
  std::vector<int> completedCollectCommonQuestID = std::vector<int>(kCompletedQuestIds);
  std::vector<int> completedCollectSpecificQuestID = std::vector<int>(kCompletedQuestIds);
  std::vector<int> completedServeCommonQuestID = std::vector<int>(kCompletedQuestIds);
  std::vector<int> completedServeSpecificQuestID = std::vector<int>(kCompletedQuestIds);
};

inline TimedQuestArrays timedQuests;

// Stores every array but the claimed and unlocked slots, then writes the
// store to disk.
void SaveQuestData();
// Reads the arrays back (a missing element reads -1, or false), the claimed
// and unlocked slots and specificQuestLocationIndex.
void LoadQuestData();
// Empties the arrays at the end of a quest period and stores the cleared
// locations and slots; the next save stores the rest.
void ResetQuestData();

}  // namespace kalvette::Global
