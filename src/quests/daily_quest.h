#pragma once
// One daily quest and the kinds of quest. The field names are also the names
// in the saved record, so they stay as they are.

#include <string>
#include <string_view>
#include <vector>

namespace kalvette {

// What a quest counts; the numbers are stored.
enum class e_QUEST_TYPE : int {
  none = 0,
  Dishes = 1,
  Beverages = 2,
  SpecialItems = 3,
  CompleteLevels = 4,
  ServeCustomers = 5,
  CoinsCollect = 6,
  TipsCollect = 7,
  StarsCollect = 8,
  CityLevels = 9,
  UniqueLevels = 10,
  Upgrades = 11,
};

// How a quest of a type counts; the numbers are stored.
enum class e_QUEST_SUB_TYPE : int {
  None = 0,
  Levels = 1,
  Unique_Levels = 2,
  Levels_Without_Losing_Customers = 3,
  Customers = 4,
  Customer_1 = 5,
  Customer_2 = 6,
  Customer_3 = 7,
  Customer_4 = 8,
  Customer_5 = 9,
  Customer_6 = 10,
  Stars = 11,
  Kitchen_Items = 12,
  Kitchen_Appliances = 13,
  Kitchen_Ingredents = 14,
  Exterior_Items = 15,
};

using QuestType = e_QUEST_TYPE;
using QuestSubType = e_QUEST_SUB_TYPE;

// The document's keyword for a type or subtype; any other text reads as none.
e_QUEST_TYPE QuestTypeFromKeyword(std::string_view keyword);
e_QUEST_SUB_TYPE QuestSubTypeFromKeyword(std::string_view keyword);
// The member's own name, sent with the quest reports ("Kitchen_Items").
std::string_view SubTypeName(e_QUEST_SUB_TYPE subType);

struct DailyQuest {
  std::string m_strTitleKey;
  std::string m_strDescriptionKey;
  std::string m_sPlayerPrefToChange;  // the tier key of the quest's kind
  std::string m_strEnglishTitleForAnalytics;
  bool m_bIsCompleted = false;
  bool m_bIsClaimed = false;
  bool m_bIsCoinReward = false;
  bool m_bIsGemReward = false;
  bool m_bIsLocked = true;
  bool m_bIsCitySpecific = false;
  e_QUEST_TYPE mDailyQuestType = e_QUEST_TYPE::none;
  e_QUEST_SUB_TYPE mDailyQuestSubType = e_QUEST_SUB_TYPE::None;
  int m_iQuestID = 0;  // slot of the day, 1 to 3
  int m_iTarget = 0;
  int m_iProgression = 0;
  int m_cityID = -1;
  int m_iCoinRewards = 0;
  int m_iGemRewards = 0;
  int m_iXPRewards = 0;
  int m_iDailyQuestArrayID = -1;     // 1-based place of the quest's row among the first rows
  int m_iDailyQuestSubArrayID = -1;  // 1-based place among its type's rows, -1 for the first row
  int m_iRepeatCount = 0;            // the tier of the rewards and target
  std::vector<int> m_iLevelNumberForContinuousLevelCount;

  // Clears the record for another day; titles and slot stay.
  void ResetDailyQuestData();
};

// One row of the quest document.
struct DailyQuestDataFromServer {
  std::string str_Title;
  std::string str_Description;
  std::string str_AnalyticsTitle;
  std::vector<int> arr_iTargetCount;
  std::vector<int> arr_iLevelCountForStars;
  std::vector<int> arr_iCoinReward;
  std::vector<int> arr_iGemReward;
  std::vector<int> arr_iABVariantMultiplier;
  bool m_bIsCitySpecific = false;
  e_QUEST_TYPE mDailyQuestType = e_QUEST_TYPE::none;
  e_QUEST_SUB_TYPE mDailyQuestSubType = e_QUEST_SUB_TYPE::None;
};

// The grand reward: one entry per reward in turn.
struct DailyQuestMilestoneData {
  std::vector<int> arr_iTargetCount;
  std::vector<int> arr_iCoinRewards;
  std::vector<int> arr_iGemRewards;
};

enum class e_DailyQuest_PlayerPrefType : int { intVal = 0, StringVal = 1, BoolVal = 2, floatVal = 3 };

struct DailyQuestPlayerPrefData {
  std::string str_SavedValue;
  e_DailyQuest_PlayerPrefType mType = e_DailyQuest_PlayerPrefType::intVal;
};

}  // namespace kalvette
