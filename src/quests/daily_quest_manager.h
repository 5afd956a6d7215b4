#pragma once
// The daily quests: three a day drawn from the quest document, opened one
// after another, a new day every 24 hours of the game clock, a grand reward
// every few claims, and the play events that move them. The day's quests and
// counters outlive scenes; the manager component of a scene runs the day's
// countdown once a real second.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/dates.h"
#include "platform/event.h"
#include "quests/daily_quest.h"
#include "shell/menu_system_update.h"

namespace kalvette {

// A stored integer of the daily quests that is also mirrored into their saved record.
struct DailyQuestInt {
  std::string_view key;
  int fallback = 0;
  int Get() const;
  void Set(int value) const;
};

class DailyQuestManager : public platform::Component {
 public:
  static DailyQuestManager* Instance();

  // Stored values (plain integers and texts of the account).
  static constexpr std::string_view kEligibleKey = "Quest_IsEligible_v3";
  static constexpr std::string_view kStartTimeKey = "Quest_StartTime_v3";
  static constexpr std::string_view kResetTimeKey = "Quest_ResetTime_v3";
  static constexpr DailyQuestInt iTotalQuestClaimedPerDay{"Quest_ClaimedTodayQuest_v3", 0};
  static constexpr DailyQuestInt iTotalQuestClaimedOverAll{"Quest_ClaimedTotalQuest_v3", 0};
  static constexpr DailyQuestInt iTotalDailyQuesForMilestone{"Quest_TotalMilestone_v3", 5};
  static constexpr DailyQuestInt iDailyQuestMilestoneRepeatCount{"dailyQuest_MilestoneRepeatCount_v3", 0};
  static constexpr DailyQuestInt isQuestPickedAfterRefresh{"dailyQuest_QuestPickedAfterRefresh_v3", 0};
  static constexpr DailyQuestInt iDailyQuestMilestoneClaimed_LifeTime{"DailyQuestMilestoneClaimed_LifeTime_v3", 0};
  static constexpr DailyQuestInt iDailyQuestClaimed_LifeTime{"DailyQuestClaimed_LifeTime_v3", 0};
  static constexpr DailyQuestInt iDailyQuestPartyBusReward{"str_DailyQuestPartyBusReward", 0};
  static constexpr DailyQuestInt isDay1DailyQuestCompleted{"dailyQuest_Day1DailyQuest_v3", 0};
  static constexpr std::string_view kPoolKey = "str_RemainigDailyQuestToPick_v3";
  static constexpr std::string_view kDrawnKey = "str_PreviouslyPickedDailyQuestStatus_v3";
  static constexpr std::string_view kSubPickKey = "DailyQuest_SubQuestPickCount_v3";

  static bool isDailyQuestEnabled();
  static std::string str_QuestStartTimer();
  static std::string str_QuestResetTimer();

  // Today's quests, slot order.
  static inline std::vector<DailyQuest> list_DailyQuest;
  // The mirror of stored values, in the order first recorded.
  static inline std::vector<std::pair<std::string, DailyQuestPlayerPrefData>> playerPrefValues;

  static inline UpdateHandler showQuestUIOnRefresh;  // a new day began: open the panel
  static inline bool isShowDailyQuestUIOnRefresh = false;
  static inline int iCurrentCustomerServed = -1;  // the kind of the customer served last
  static inline bool isDisableOnboardingAfterDataConflict = false;
  static inline bool b_isShowUnlockedPopUp = false;  // the last reset paid quests left unclaimed
  static inline int iLatestCityForQuest = -1;
  static inline int iTotalRemainingStarsToCollect = 0;
  static inline bool isSpecialItemUnlocked = false;
  static inline std::vector<int> currentDayDailyQuestList;
  static inline int iDailyQuestUnlockLevel = 10;
  static inline bool isDailyQuestCheatEnabled = false;  // a five-minute day on the device clock
  static inline platform::DateTime time_QuestResetTimer;
  static inline platform::TimeSpan differenceInTime;
  static inline bool countdownRunning = false;

  // Listeners of a completed quest (the toast) and of any progress (the result screen).
  static inline platform::Event<bool> showToastEvent;
  static inline platform::Event<bool> isQuestPresentInCurrentSet;

  // The day: enable rule, then the first day or the running countdown.
  static void SetQuestDataOnGameStart();
  static void checkQuestEnabledOrNot();
  // Ends the day: pays what was done and left, draws a new set. False when offline.
  static bool ResetQuestData();
  // One pass of the countdown; true when the day was over and a reset ran.
  static bool CheckForResettingQuestData();
  static platform::DateTime Now();
  // "HH:MM:SS" of the time left, never below zero.
  static std::string TimeLeftText();

  // The player claims a completed quest: it is marked claimed and reported
  // at once; its reward is paid by its icons as they are made (CreditFromIcon).
  // False when it was not claimable.
  static bool MarkClaimed(DailyQuest& quest);
  // A quest icon's reward, paid as the icon is made: questId counts from 1; one above the
  // day's quests stands for the grand reward at its current round.
  static void CreditFromIcon(int questId, bool gems);
  // Counts a paid claim for the day and toward the grand reward, and saves.
  static void ClaimQuest(DailyQuest& quest);
  // The grand reward, when due: paid and counted at once. False when not due.
  static bool ClaimGrandReward();
  static bool IsGrandRewardDue();
  static std::pair<int, int> GrandReward();  // coins, gems
  static void SetMileStoneReward();
  static void SetResetTimerValue();

  // Play reports (see the progress rules).
  static void OnEventForQuest(e_QUEST_TYPE type, e_QUEST_SUB_TYPE subType, int iValueFromGame, int iStars);
  static void ClearContinuousLevelArray(int levelNumber);

  // The pick of a new day.
  static void SetLatestUnlockedCity();
  static void SelectDailyQuestBasedOnPickLogic();
  static int GetPickedDailyQuestForDay();
  static void SetDailyQuestPickedDetails(DailyQuest& quest, const DailyQuestDataFromServer& row);

  // Mirror and save.
  static void SetPlayerPrefInDictionary(std::string_view key, e_DailyQuest_PlayerPrefType type);
  // From now on the daily-quest guide flags stored in the account are also mirrored.
  static void MirrorStoredFlags();
  static void SerlizeDataAndSaveInPlayerPref();

  // Back to a fresh run (tests).
  static void ResetRunStatics();

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  static void ClaimRewardforQuest(DailyQuest& quest);
  static void CheckForOldQuestClaimStatusOnResetting();
  static void ProgressionUpdate(DailyQuest& quest);
  static void UnlockNextQuest(const DailyQuest& quest);
  double secondWait_ = 0;
};

}  // namespace kalvette
