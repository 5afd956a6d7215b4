#pragma once
// Calls from the stored state into features that live in other folders.
// The state layer sits below them all, so instead of including them it calls
// these; each feature installs its own when it starts, and an empty one does
// nothing.

#include <functional>
#include <string>
#include <string_view>

namespace kalvette {

struct StateHooks {
  // A daily-quest flag was stored: the daily quests copy it into their own
  // saved record.
  static inline std::function<void(std::string_view key, bool value)> dailyQuestFlagStored;
  // The first-launch date was stored: the save writes its properties block.
  static inline std::function<void()> savePropertiesBlock;
  // "mobiledata", "wifi" or "nonetwork"; without one the device counts as on
  // its local network.
  static inline std::function<std::string()> networkType;

  // The timed quests' own part of a quest-period reset: the city map's quest
  // callout, then (after the stored arrays are cleared) the quest counters.
  static inline std::function<void()> showQuestCallout;
  static inline std::function<void()> resetQuestCounters;
  // The quest data was loaded: the goals screen waits for it.
  static inline std::function<void()> questDataLoaded;

  // The deletion of a profile asks the missions to reset themselves.
  static inline std::function<void()> resetMissions;

  // A number was stored or a key deleted: the channel's plug-in keeps its own
  // copy of the account's values (typeCode 0 for a whole number, 2 for a fraction).
  static inline std::function<void(std::string_view key, std::string_view value, int typeCode)> accountValueStored;
  static inline std::function<void(std::string_view key)> accountValueDeleted;

  static void Reset() {
    dailyQuestFlagStored = nullptr;
    savePropertiesBlock = nullptr;
    networkType = nullptr;
    showQuestCallout = nullptr;
    resetQuestCounters = nullptr;
    questDataLoaded = nullptr;
    resetMissions = nullptr;
    accountValueStored = nullptr;
    accountValueDeleted = nullptr;
  }
};

}  // namespace kalvette
