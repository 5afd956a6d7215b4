// What play reports to the daily quests, and how each kind of quest counts it.

#include <algorithm>

#include "analytics/analytics_manager.h"
#include "map/city_selection_state.h"
#include "quests/daily_quest_manager.h"
#include "quests/daily_quest_ui_handler.h"
#include "state/analytics_context.h"
#include "state/run_context.h"
#include "state/stored_guides.h"
#include "state/vx_data.h"

namespace kalvette {

namespace {

using T = e_QUEST_TYPE;
using S = e_QUEST_SUB_TYPE;

// The result points into the manager's list, so it must not be kept across a refill of that list.
// With two quests of one type, the earlier one is returned.
DailyQuest* FirstOfType(T type) {
  auto& list = DailyQuestManager::list_DailyQuest;
  auto it = std::find_if(list.begin(), list.end(), [type](const DailyQuest& q) { return q.mDailyQuestType == type; });
  return it == list.end() ? nullptr : &*it;
}

bool Counting(const DailyQuest* q) { return q && !q->m_bIsLocked && !q->m_bIsCompleted; }

void SetContext(const DailyQuest& q) {
  Global::dailyQuestName = q.m_strEnglishTitleForAnalytics;
  Global::dailyQuestSubTitle = std::string(SubTypeName(q.mDailyQuestSubType));
  // A city-level quest keeps a level number in m_iTarget, not an amount, so 1 is reported for it
  // instead.
  Global::dailyQuestID = q.mDailyQuestType == T::CityLevels ? 1 : q.m_iTarget;
}

// Reports the start while progression is still 0, so callers must run it before they add progress;
// afterwards the event would be skipped.
void FireQuestStartedEvent(const DailyQuest& q) {
  if (q.m_iProgression != 0) return;
  SetContext(q);
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::quest_started);
}

void CallEventForProgression() { DailyQuestManager::isQuestPresentInCurrentSet.Raise(true); }

void RaiseTier(const DailyQuest& q) {
  // A key not stored yet reads as 1, so the first completion writes 2.
  VX_Data::SetInt(q.m_sPlayerPrefToChange, VX_Data::GetInt(q.m_sPlayerPrefToChange, 1) + 1);
}

bool DailyQuestsListening() {
  return DailyQuestManager::isDailyQuestEnabled() && Global::isDailyQuestGeneralOnBoardingDone.Get();
}

}  // namespace

void DailyQuestManager::UnlockNextQuest(const DailyQuest& quest) {
  // The quest's id serves as the index of the entry to open: in a list of three, id 1 opens index
  // 1, the second entry, and id 3 opens nothing.
  if (quest.m_iQuestID >= 1 && quest.m_iQuestID < static_cast<int>(list_DailyQuest.size()))
    list_DailyQuest[static_cast<std::size_t>(quest.m_iQuestID)].m_bIsLocked = false;
}

void DailyQuestManager::ProgressionUpdate(DailyQuest& quest) {
  if (quest.m_iProgression < quest.m_iTarget) return;
  SetContext(quest);
  Global::gcSourcedDouble = quest.m_iCoinRewards;
  Global::pcSourcedDouble = quest.m_iGemRewards;
  Global::xpSourced = 0;
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::quest_cleared);
  quest.m_bIsCompleted = true;
  // One event can overshoot: at 90 of 100, a gain of 25 gives 115, which is cut back to 100.
  quest.m_iProgression = quest.m_iTarget;
  RaiseTier(quest);
  showToastEvent.Raise(true);
  UnlockNextQuest(quest);
}

// Passes one play event to the quests it fits. The type and subtype choose the branch, and value
// is an amount or a level number depending on that branch. An event that gets past the two gates
// also refreshes the badge and saves, even if no quest moved.
void DailyQuestManager::OnEventForQuest(T type, S subType, int value, int stars) {
  if (!DailyQuestsListening()) return;
  if ((type == T::StarsCollect || type == T::CityLevels) && !CitySelectionState::isPlayButtonClicked) return;
  const auto add = [](DailyQuest& q, int amount) {
    FireQuestStartedEvent(q);
    q.m_iProgression += amount;
    CallEventForProgression();
    ProgressionUpdate(q);
  };
  const auto countLevel = [](DailyQuest* q, int level) {
    // Levels reported without the play button are kept as negatives, so 5 and -5 count as two
    // different levels.
    if (!CitySelectionState::isPlayButtonClicked) level = -level;
    if (!Counting(q)) return;
    auto& seen = q->m_iLevelNumberForContinuousLevelCount;
    if (std::find(seen.begin(), seen.end(), level) != seen.end()) return;
    seen.push_back(level);
    FireQuestStartedEvent(*q);
    // Progress is the number of distinct levels in the list, not a running sum, so the list and
    // the figure must change together.
    q->m_iProgression = static_cast<int>(seen.size());
    CallEventForProgression();
    ProgressionUpdate(*q);
  };
  if (subType != S::None) {
    if (type == T::CompleteLevels) {
      for (DailyQuest& q : list_DailyQuest) {
        if (q.mDailyQuestType != T::CompleteLevels || q.mDailyQuestSubType != subType) continue;
        if (subType == S::Levels && Counting(&q)) add(q, 1);
        if (subType == S::Unique_Levels || subType == S::Levels_Without_Losing_Customers) countLevel(&q, value);
      }
    } else if (type == T::ServeCustomers) {
      for (DailyQuest& q : list_DailyQuest)
        if (q.mDailyQuestType == T::ServeCustomers && q.mDailyQuestSubType == subType && Counting(&q)) add(q, 1);
    } else if (type == T::Upgrades) {
      DailyQuest* q = FirstOfType(T::Upgrades);
      if (Counting(q) && q->mDailyQuestSubType == subType) add(*q, value);
    } else if (type == T::StarsCollect) {
      DailyQuest* q = FirstOfType(T::StarsCollect);
      if (Counting(q) && q->mDailyQuestSubType == S::Stars && subType == S::Stars && stars > 0) add(*q, stars);
    }
  } else if (type == T::CoinsCollect || type == T::TipsCollect) {
    DailyQuest* q = FirstOfType(type);
    if (Counting(q) && value > 0) add(*q, value);
  } else if (type == T::CityLevels) {
    DailyQuest* q = FirstOfType(type);
    // Here the target names a level of one street, so a progress of 1 is the whole quest.
    // ProgressionUpdate cannot finish it: with level 12 as the target, 1 would fall short of 12.
    if (Counting(q) && q->m_iTarget == Global::levelNumber && q->m_cityID == Global::cityID) {
      FireQuestStartedEvent(*q);
      q->m_iProgression = 1;
      CallEventForProgression();
      q->m_bIsCompleted = true;
      RaiseTier(*q);
      UnlockNextQuest(*q);
      showToastEvent.Raise(true);
      Global::gcSourcedDouble = q->m_iCoinRewards;
      Global::pcSourcedDouble = q->m_iGemRewards;
      Global::xpSourced = 0;
      Global::dailyQuestName = q->m_strEnglishTitleForAnalytics;
      AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::quest_cleared);
    }
  } else if (type == T::UniqueLevels) {
    countLevel(FirstOfType(type), value);
  } else if (type != T::ServeCustomers && type != T::StarsCollect) {
    // Without a subtype the event counts as 1 whatever value holds, while ServeCustomers and
    // StarsCollect count nothing.
    DailyQuest* q = FirstOfType(type);
    if (Counting(q)) add(*q, 1);
  }
  if (DailyQuestUIHandler* panel = DailyQuestUIHandler::Instance()) panel->checkForEnablingNotificationBasedOnQuest();
  SerlizeDataAndSaveInPlayerPref();
  if (!Global::isDailyQuestClaimOnBoardingDone.Get() &&
      std::any_of(list_DailyQuest.begin(), list_DailyQuest.end(), [](const DailyQuest& q) { return q.m_bIsCompleted; }))
    Global::showOnBoardingForDailyQuest.Set(true);
}

void DailyQuestManager::ClearContinuousLevelArray(int n) {
  if (!DailyQuestsListening()) return;
  if (n != -1 && !CitySelectionState::isPlayButtonClicked) n = -n;
  DailyQuest* q = nullptr;
  if (n == -1) {
    q = FirstOfType(T::UniqueLevels);
  } else {
    auto it = std::find_if(list_DailyQuest.begin(), list_DailyQuest.end(), [](const DailyQuest& d) {
      return d.mDailyQuestType == T::CompleteLevels && d.mDailyQuestSubType == S::Unique_Levels;
    });
    if (it != list_DailyQuest.end()) q = &*it;
  }
  if (!q || q->m_bIsCompleted || q->m_bIsClaimed) return;
  auto& seen = q->m_iLevelNumberForContinuousLevelCount;
  // A level outside the run leaves it alone: with 3 and 4 seen, 4 clears the run and 7 does not.
  if (n != -1 && std::find(seen.begin(), seen.end(), n) == seen.end()) return;
  seen.clear();
  // Progress goes back with the list it is counted from. At 0, the next level counted reports the
  // quest as started again.
  q->m_iProgression = 0;
}

}  // namespace kalvette
