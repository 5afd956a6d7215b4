#pragma once
// The timed quests: a period of 24 hours with three running quests, one of
// each group of the timed-quest document, one of them tied to the current
// quest street; the counters the kitchens raise; the street rotation; and the
// check that completes a quest when its counter reaches the target. The
// whole system sleeps while the player's switch (shouldActivateQuestForPlayer)
// is off, which nothing in the game turns on.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "quests/timed_quest_document.h"
#include "state/quest_data.h"

namespace kalvette {

// A stored flag, integer or text of the timed quests, read from the store each time.
struct TimedFlag {
  std::string_view key;
  bool Get() const;
  void Set(bool value) const;
  explicit operator bool() const { return Get(); }
};
struct TimedInt {
  std::string_view key;
  int fallback = 0;
  int Get() const;
  void Set(int value) const;
};
struct TimedText {
  std::string_view key;
  std::string Get() const;
  void Set(std::string_view value) const;
};

class CustomQuestManager {
 public:
  static constexpr TimedFlag isEligibleForQuest{"isEligibleForQuest"};
  static constexpr TimedFlag isQuestStarted{"isQuestStarted"};
  static constexpr TimedFlag isQuestEnded{"isQuestEnded"};
  static constexpr TimedText startQuestTimer{"startQuestTimer"};
  static constexpr TimedFlag isQuestCalloutShown{"isQuestCalloutShown"};
  static constexpr TimedFlag questCleared1Fired{"questCleared1Fired"};  // Serve
  static constexpr TimedFlag questCleared2Fired{"questCleared2Fired"};  // Clear
  static constexpr TimedFlag questCleared3Fired{"questCleared3Fired"};  // Collect
  static constexpr TimedInt currentRunningQuestReward{"currentRunningQuestReward", -1};
  static constexpr TimedInt currentQuestXP{"currentQuestXP", 1};
  static constexpr int kMinimumStarredLevels = 6;

  // The current quest streets, per rotation place (shared with the stored arrays).
  static inline std::vector<int>& specificQuestLocation = Global::timedQuests.specificQuestLocation;

  // The counters the kitchens raise (kept here while the game runs, stored with each check).
  static inline int totalDrinksServed = 0, totalDrinksServedInLoc = 0;
  static inline int totalCustServed = 0, totalCustServedInLoc = 0;
  static inline int served2orMoreOrder = 0, served2orMoreOrderInLoc = 0;
  static inline int servedWithin3Sec = 0, servedWithin3SecInLoc = 0;
  static inline int noOfCustGaveTips = 0, noOfCustGaveTipsInLoc = 0;
  static inline int totalNoOfAngryCustServed = 0, totalNoOfAngryCustServedInLoc = 0;
  static inline int uniqueLevels = 0, uniqueLevelsInLoc = 0;
  static inline int anyLevel = 0, anyLevelInLoc = 0;
  static inline int uniqueLevelsWith2Stars = 0, uniqueLevelsWith2StarsInLoc = 0;
  static inline int uniqueLevelsWith3Stars = 0, uniqueLevelsWith3StarsInLoc = 0;
  static inline int uniqueLevelsCompletedWithoutMissingCust = 0, uniqueLevelsCompletedWithoutMissingCustInLoc = 0;
  static inline int tipsFromAllCustUniqueLevel = 0, tipsFromAllCustInLocUniqueLevel = 0;

  // The candidates of the next pick, per quest list (filled from the document).
  static inline std::array<std::vector<int>, 6> candidates;
  static inline int levelCompleted = 0;

  // The running quest of a slot: the document's own record, or none.
  static Quest* CurrentQuest(int slot);
  static bool Active();

  // Resumes the running period or starts a new one; false on a failure (the error notice shows).
  static bool CheckQuestUnlockCondition();
  static int CheckLevelsUnlocked();
  static void FetchQuest();
  static bool SetQuests();
  static bool AssignQuestData();
  static void LocationRoundRobin();
  static void AdvanceRotation();
  // Runs the condition of one running quest.
  static void CheckConditionsForQuest(int questId, std::string_view kind, int location, int target, int slot);
  // Checks every running quest against its counter (after the counters moved).
  static void CheckRunningQuests();
  static void resetQuestProgressVariables();
  static void StoreCounters();
  static void LoadCounters();
  static void InitQuest() {}

  static void ResetForTests();
};

}  // namespace kalvette
