#pragma once
// The timed quests and their counters. TODO(quests): the quests; no player is
// eligible yet, so the counters never move.

#include <vector>

namespace kalvette {

class CustomQuestManager {
 public:
  static inline bool isEligibleForQuest = false;
  static inline std::vector<int> specificQuestLocation;  // the city of each timed quest
  static inline int totalDrinksServed = 0, totalDrinksServedInLoc = 0;
  static inline int totalCustServed = 0, totalCustServedInLoc = 0;
  static inline int served2orMoreOrder = 0, served2orMoreOrderInLoc = 0;
  static inline int servedWithin3Sec = 0, servedWithin3SecInLoc = 0;
  static inline int noOfCustGaveTips = 0, noOfCustGaveTipsInLoc = 0;
  static inline int totalNoOfAngryCustServed = 0, totalNoOfAngryCustServedInLoc = 0;
};

}  // namespace kalvette
