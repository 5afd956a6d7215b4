/*
 * This code runs the daily-quest day: it decides whether quests are on, starts and ends the day,
 * pays claims and keeps the stored counters mirrored. SetQuestDataOnGameStart has to run first,
 * since Update does nothing until it sets the countdown going. From then on each pass compares the
 * game clock with the end of the day, and an ended day goes through ResetQuestData, which pays
 * leftovers before it starts a new one. Setting a counter writes the store, refreshes the mirror
 * and saves the record in one go, so the order of the setters decides what each save contains.
 */
#include "quests/daily_quest_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "analytics/analytics_manager.h"
#include "level/game_manager.h"
#include "level/player_experience.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/world.h"
#include "quests/daily_quest_document.h"
#include "quests/daily_quest_row.h"
#include "quests/daily_quest_ui_handler.h"
#include "shell/menu_system.h"
#include "state/analytics_context.h"
#include "state/city_arrays.h"
#include "state/date_text.h"
#include "state/game_clock.h"
#include "state/remote_switches.h"
#include "state/state_hooks.h"
#include "state/stored_guides.h"
#include "state/stored_offers.h"
#include "state/vx_data.h"
#include "title/main_menu_state.h"
#include "tutorial/on_boarding.h"

namespace kalvette {

namespace {

constexpr platform::TimeSpan kDay{1, 0, 0, 0};
constexpr platform::TimeSpan kTestDay{0, 0, 5, 0};

platform::TimeSpan DayLength() { return DailyQuestManager::isDailyQuestCheatEnabled ? kTestDay : kDay; }

// The screens on which a finished day may start the next.
bool ResetAllowedHere() {
  MenuSystem* menu = MenuSystem::instance();
  // With no menu there is no screen to interrupt, so the reset is allowed.
  if (!menu) return true;
  const StateID id = menu->CurrentStateID();
  return (id == StateID::LevelSelectionState || id == StateID::CitySelectionState || id == StateID::PauseMenuState) &&
         !TutorialStepRunning();
}

void SetQuestContext(const DailyQuest& q, bool withRewards) {
  Global::dailyQuestName = q.m_strEnglishTitleForAnalytics;
  Global::dailyQuestSubTitle = std::string(SubTypeName(q.mDailyQuestSubType));
  // A city-levels quest reports 1 here whatever its target; the other types report their target.
  Global::dailyQuestID = q.mDailyQuestType == e_QUEST_TYPE::CityLevels ? 1 : q.m_iTarget;
  if (!withRewards) return;
  Global::gcSourcedDouble = q.m_iCoinRewards;
  Global::pcSourcedDouble = q.m_iGemRewards;
  Global::xpSourced = 0;
}

}  // namespace

int DailyQuestInt::Get() const { return VX_Data::GetInt(key, fallback); }

void DailyQuestInt::Set(int value) const {
  // The store is written first because the mirror reads the value back from there.
  VX_Data::SetInt(key, value);
  DailyQuestManager::SetPlayerPrefInDictionary(key, e_DailyQuest_PlayerPrefType::intVal);
}

DailyQuestManager* DailyQuestManager::Instance() { return platform::Instance<DailyQuestManager>::Get(); }

bool DailyQuestManager::isDailyQuestEnabled() { return VX_Data::GetInt(kEligibleKey, 0) != 0; }
std::string DailyQuestManager::str_QuestStartTimer() { return VX_Data::GetString(kStartTimeKey); }
std::string DailyQuestManager::str_QuestResetTimer() { return VX_Data::GetString(kResetTimeKey); }

void DailyQuestManager::Awake() {
  platform::Instance<DailyQuestManager>::Set(this);
  MirrorStoredFlags();
}

void DailyQuestManager::MirrorStoredFlags() {
  // The guide flags travel in the saved record like the counters, so a copy
  // restored on another device brings the quests' guides back as they were.
  StateHooks::dailyQuestFlagStored = [](std::string_view key, bool) {
    // The flag's value is not taken from the hook's argument but read again from the store, so the
    // flag must be stored before the hook is called.
    SetPlayerPrefInDictionary(key, e_DailyQuest_PlayerPrefType::BoolVal);
  };
}

void DailyQuestManager::OnDestroy() {
  // The countdown lives with the scene's manager; the next scene starts its own.
  countdownRunning = false;
}

void DailyQuestManager::Update() {
  if (!countdownRunning) return;
  // Unscaled time keeps the countdown going while the game's time scale is zero. The wait starts
  // at 0, so the first check comes on the first update after the countdown starts. The time left
  // is worked out from the clock on each pass, so uneven frames add no drift.
  secondWait_ -= platform::Time::unscaledDeltaTime();
  if (secondWait_ > 0) return;
  secondWait_ = 1;
  CheckForResettingQuestData();
}

platform::DateTime DailyQuestManager::Now() { return Global::GameNow(); }

void DailyQuestManager::checkQuestEnabledOrNot() {
  const auto unlock = static_cast<std::size_t>(iDailyQuestUnlockLevel);
  // Levels count from 1 and the list from 0: with unlock level 10, entry 9 needs at least one
  // star. The bounds checks come first, so a short list reads as not reached.
  bool on =
      unlock >= 1 && unlock <= Global::starsAchievedPerLevel.size() && Global::starsAchievedPerLevel[unlock - 1] >= 1;
  // The other way in is a latest unlocked level beyond the unlock level: 11 passes when the limit
  // is 10, while 10 itself does not.
  if (!on)
    on = std::any_of(Global::latestLevelUnlocked.begin(), Global::latestLevelUnlocked.end(),
                     [](int level) { return level > iDailyQuestUnlockLevel; });
  if (!Global::isDailyQuestEnabledFromServer || !Global::isDailyQuestEnabledFromSwrve) on = false;
  // Without a readable quest document there is nothing to deal: the quests stay hidden.
  if (DailyQuestServerHandler::lis_dailyQuestDatas.empty()) on = false;
  VX_Data::SetInt(kEligibleKey, on ? 1 : 0);
}

void DailyQuestManager::SetQuestDataOnGameStart() {
  // The document has to be loaded before the eligibility check, which turns the quests off when
  // there are no rows.
  DailyQuestServerHandler::EnsureLoaded();
  checkQuestEnabledOrNot();
  DailyQuestUIHandler* panel = DailyQuestUIHandler::Instance();
  if (panel) panel->EnableDailyQuest();
  // The running flag makes repeated calls harmless to the day: a second call refreshes eligibility
  // and the panel, then leaves here.
  if (!isDailyQuestEnabled() || countdownRunning || !Global::isDailyQuestEnabledFromSwrve || !panel) return;
  // An empty start time means no day has begun yet. If the first one cannot start offline, the
  // countdown stays off and a later call tries again.
  if (str_QuestStartTimer().empty() && !ResetQuestData()) return;
  SetResetTimerValue();
  countdownRunning = true;
}

// The day ends when it was set to, even under a clock put back: ending it
// sooner would hand out a second set of quests within the same real day.
void DailyQuestManager::SetResetTimerValue() { time_QuestResetTimer = Global::ConvertDate(str_QuestResetTimer()); }

std::string DailyQuestManager::TimeLeftText() {
  const platform::TimeSpan left = std::max(differenceInTime, platform::TimeSpan{});
  return fmt::format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds());
}

bool DailyQuestManager::CheckForResettingQuestData() {
  differenceInTime = time_QuestResetTimer - Now();
  DailyQuestUIHandler* panel = DailyQuestUIHandler::Instance();
  if (differenceInTime.TotalSeconds() > 0) {
    if (panel) panel->UpdateRefreshTimer(TimeLeftText());
    return false;
  }
  // On other screens the day stays over and nothing is changed, so the pass a second later asks
  // again.
  if (!ResetAllowedHere()) return false;
  differenceInTime = {};
  DailyQuestUIHandler::SetFlues(0);
  platform::LogInfo("daily quests: the day is over, a new one starts");
  // When this fails offline, the end time stays in the past and the next pass tries again.
  const bool picked = ResetQuestData();
  if (Global::isDailyQuestGeneralOnBoardingDone.Get()) isShowDailyQuestUIOnRefresh = true;
  if (panel && !panel->isUIActive && Global::isDailyQuestGeneralOnBoardingDone.Get() &&
      MenuSystem::CheckInternetConnection())
    showQuestUIOnRefresh.Raise();
  // The difference was cleared above and not worked out again, so this shows 00:00:00 until the
  // next pass measures the new day.
  if (panel) panel->UpdateRefreshTimer(TimeLeftText());
  return picked;
}

void DailyQuestManager::CheckForOldQuestClaimStatusOnResetting() {
  if (list_DailyQuest.empty()) return;
  b_isShowUnlockedPopUp = false;
  bool paid = false;
  for (DailyQuest& quest : list_DailyQuest) {
    if (quest.m_bIsCompleted && !quest.m_bIsClaimed) {
      // Raised before ClaimQuest runs, because that method holds back the grand-reward guide while
      // this flag is set.
      b_isShowUnlockedPopUp = true;
      paid = true;
      ClaimRewardforQuest(quest);
      ClaimQuest(quest);
    }
    // Clearing the completed mark also keeps a repeated reset from paying the same quest again,
    // which matters when an offline day is retried every second.
    quest.ResetDailyQuestData();
  }
  if (!paid) return;
  Global::showOnBoardingForDailyQuest.Set(false);
  if (MainMenuState* title = MainMenuState::instance()) title->UpdateTreasury();
  SetMileStoneReward();
  if (DailyQuestUIHandler* panel = DailyQuestUIHandler::Instance()) {
    panel->SetNotificationVisibility(false);
    panel->ShowUnclaimedQuestUI();
    panel->ResetTopProgressBar();
  }
}

bool DailyQuestManager::ResetQuestData() {
  // Runs before the connection check, so finished quests are paid even offline, and before the
  // day's claim count goes back to zero, so these late claims do not count toward the new day.
  CheckForOldQuestClaimStatusOnResetting();
  if (!MenuSystem::CheckInternetConnection()) {
    DailyQuestUIHandler* panel = DailyQuestUIHandler::Instance();
    if (panel && panel->isUIActive && panel->mCurrentPage == DailyQuestUIHandler::eQuestPage::DailyQuest) {
      isQuestPickedAfterRefresh.Set(0);
      panel->EnableQuestUI();
    }
    // The old quests have just been cleared, and this branch sets no new day, so the cleared state
    // is saved here.
    SerlizeDataAndSaveInPlayerPref();
    return false;
  }
  const platform::DateTime now = Now();
  // Both times come from the same reading of the clock, so they lie exactly one day length apart.
  // Texts have no setter that mirrors them, which is why each write is followed by its own mirror
  // call.
  VX_Data::SetString(kStartTimeKey, Global::DateText(now));
  SetPlayerPrefInDictionary(kStartTimeKey, e_DailyQuest_PlayerPrefType::StringVal);
  VX_Data::SetString(kResetTimeKey, Global::DateText(now + DayLength()));
  SetPlayerPrefInDictionary(kResetTimeKey, e_DailyQuest_PlayerPrefType::StringVal);
  iTotalQuestClaimedPerDay.Set(0);
  time_QuestResetTimer = now + DayLength();
  isQuestPickedAfterRefresh.Set(1);
  SetLatestUnlockedCity();
  return true;
}

bool DailyQuestManager::MarkClaimed(DailyQuest& quest) {
  // A second tap on the same quest stops here, so the lifetime count and the event go out once per
  // quest.
  if (!quest.m_bIsCompleted || quest.m_bIsClaimed) return false;
  // Marked before the counter is set, because that setter saves the record and the save should
  // already show the claim.
  quest.m_bIsClaimed = true;
  iDailyQuestClaimed_LifeTime.Set(iDailyQuestClaimed_LifeTime.Get() + 1);
  SetQuestContext(quest, true);
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::quest_reward_claimed);
  return true;
}

void DailyQuestManager::CreditFromIcon(int questId, bool gems) {
  const int quests = static_cast<int>(list_DailyQuest.size());
  if (questId < 1) return;
  // With three quests, ids 1 to 3 pick slots 0 to 2, and 4 or more falls through to the grand
  // reward.
  DailyQuest* quest = questId <= quests ? &list_DailyQuest[static_cast<std::size_t>(questId - 1)] : nullptr;
  int amount = 0;
  if (quest) {
    amount = gems ? quest->m_iGemRewards : quest->m_iCoinRewards;
  } else {
    const auto [coins, gemReward] = GrandReward();
    amount = gems ? gemReward : coins;
  }
  if (gems) {
    GameManager::AddTG(amount);
  } else {
    GameManager::AddTC(amount);
  }
  PlayerExperience::IncreaseXPForSourceAndSync();
  Global::sourceType = quest ? "Daily Quest Reward" : "Daily Quest Milestone Reward";
  // An icon carries one currency, so the other is reported as zero. A quest paying 100 coins and 2
  // gems sends two currency events, one per icon.
  Global::gcSourced = gems ? "0" : std::to_string(amount);
  Global::gcSourcedDouble = gems ? 0 : amount;
  Global::pcSourced = gems ? std::to_string(amount) : "0";
  Global::pcSourcedDouble = gems ? amount : 0;
  if (gems) {
    Global::monetizedPCCollection.Add(amount);
  } else {
    Global::monetizedGCCollection.Add(amount);
  }
  Global::xpSourced = quest ? quest->m_iXPRewards : 0;
  Global::sourceName = quest ? quest->m_strEnglishTitleForAnalytics : "null";
  Global::offerID = Global::pitchResult = Global::pitchID = "null";
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::currency_sourced);
  if (MainMenuState* title = MainMenuState::instance()) title->UpdateTreasury();
  if (!quest) return;
  // A quest that pays both flies its coins first: that icon counts the claim, the gems' does not again.
  if (gems && quest->m_iCoinRewards > 0) return;
  DailyQuestUIHandler* panel = DailyQuestUIHandler::Instance();
  const auto row = static_cast<std::size_t>(questId - 1);
  // The quest's row on the panel takes over when it exists; without one, the claim is counted
  // directly so that it is not lost.
  if (panel && row < panel->questUIObjects.size() && panel->questUIObjects[row]) {
    panel->questUIObjects[row]->OnClaimAfterAddingCoins();
  } else {
    ClaimQuest(*quest);
  }
}

// Pays coins and gems together without icons, for quests left over at the end of a day. It does
// not move the day and grand-reward counts, so the caller follows it with ClaimQuest.
void DailyQuestManager::ClaimRewardforQuest(DailyQuest& quest) {
  quest.m_bIsClaimed = true;
  GameManager::AddTC(quest.m_iCoinRewards);
  GameManager::AddTG(quest.m_iGemRewards);
  PlayerExperience::IncreaseXPForSourceAndSync();
  iDailyQuestClaimed_LifeTime.Set(iDailyQuestClaimed_LifeTime.Get() + 1);
  SetQuestContext(quest, true);
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::quest_reward_claimed);
  if (MainMenuState* title = MainMenuState::instance()) title->UpdateTreasury();
  Global::sourceType = "Daily Quest Reward";
  Global::gcSourced = std::to_string(quest.m_iCoinRewards);
  Global::pcSourced = std::to_string(quest.m_iGemRewards);
  Global::gcSourcedDouble = quest.m_iCoinRewards;
  Global::pcSourcedDouble = quest.m_iGemRewards;
  Global::monetizedGCCollection.Add(quest.m_iCoinRewards);
  Global::monetizedPCCollection.Add(quest.m_iGemRewards);
  // Set after SetQuestContext, which puts the XP value to zero for the claim event; the currency
  // event needs the quest's own XP.
  Global::xpSourced = quest.m_iXPRewards;
  Global::sourceName = quest.m_strEnglishTitleForAnalytics;
  Global::offerID = Global::pitchResult = Global::pitchID = "null";
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::currency_sourced);
}

void DailyQuestManager::ClaimQuest(DailyQuest&) {
  iTotalQuestClaimedOverAll.Set(iTotalQuestClaimedOverAll.Get() + 1);
  iTotalQuestClaimedPerDay.Set(iTotalQuestClaimedPerDay.Get() + 1);
  SerlizeDataAndSaveInPlayerPref();
  DailyQuestUIHandler* panel = DailyQuestUIHandler::Instance();
  // The guide is shown only to a player with the panel open, outside an end-of-day payout, whose
  // grand-reward flag is still unset and whose claims have reached the target.
  if (panel && panel->isUIActive && !b_isShowUnlockedPopUp && !Global::isDailyQuestClaimProgressReward.Get() &&
      IsGrandRewardDue()) {
    Global::showOnBoardingForDailyQuest.Set(true);
    panel->ShowOnBoardingForDailyQuest();
  }
}

std::pair<int, int> DailyQuestManager::GrandReward() {
  const auto& rows = DailyQuestServerHandler::lis_dailyQuestMilestoneData;
  if (rows.empty()) return {0, 0};
  const auto at = static_cast<std::size_t>(std::max(0, iDailyQuestMilestoneRepeatCount.Get()));
  // The coin and gem lists may differ in length, and a round past the end of one pays 0 of that
  // currency. With coins {100, 200} and gems {5}, round 1 gives 200 coins and 0 gems.
  const auto pick = [at](const std::vector<int>& list) { return at < list.size() ? list[at] : 0; };
  return {pick(rows[0].arr_iCoinRewards), pick(rows[0].arr_iGemRewards)};
}

bool DailyQuestManager::IsGrandRewardDue() {
  return iTotalQuestClaimedOverAll.Get() >= iTotalDailyQuesForMilestone.Get();
}

void DailyQuestManager::SetMileStoneReward() {
  const auto& rows = DailyQuestServerHandler::lis_dailyQuestMilestoneData;
  if (rows.empty() || rows[0].arr_iTargetCount.empty()) return;
  const auto& targets = rows[0].arr_iTargetCount;
  const int last = static_cast<int>(targets.size()) - 1;
  // Past the last round the count stays on the last target: with targets {5, 10, 15}, a count of 3
  // is put back to 2 and the target is 15.
  if (iDailyQuestMilestoneRepeatCount.Get() > last) iDailyQuestMilestoneRepeatCount.Set(last);
  // At least 1, since a target of 0 would make the reward due with no claims at all.
  iTotalDailyQuesForMilestone.Set(
      std::max(1, targets[static_cast<std::size_t>(iDailyQuestMilestoneRepeatCount.Get())]));
}

bool DailyQuestManager::ClaimGrandReward() {
  if (!IsGrandRewardDue()) return false;
  // Read before the repeat count goes up, otherwise the next round's amounts would be paid.
  const auto [coins, gems] = GrandReward();
  GameManager::AddTC(coins);
  GameManager::AddTG(gems);
  iDailyQuestMilestoneClaimed_LifeTime.Set(iDailyQuestMilestoneClaimed_LifeTime.Get() + 1);
  Global::gcSourcedDouble = coins;
  Global::pcSourcedDouble = gems;
  Global::xpSourced = 0;
  Global::dailyQuestName = std::string();
  Global::dailyQuestSubTitle = std::string();
  Global::dailyQuestID = iTotalDailyQuesForMilestone.Get();
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::quest_weekly_reward_claimed);
  iDailyQuestMilestoneRepeatCount.Set(iDailyQuestMilestoneRepeatCount.Get() + 1);
  // Surplus claims carry over: 6 claims against a target of 5 leave 1. This has to come before
  // SetMileStoneReward, which replaces the target being subtracted.
  iTotalQuestClaimedOverAll.Set(std::max(0, iTotalQuestClaimedOverAll.Get() - iTotalDailyQuesForMilestone.Get()));
  SetMileStoneReward();
  SerlizeDataAndSaveInPlayerPref();
  return true;
}

// Copies the stored value as text, so the caller must have written the store first. The type must
// match how the key was stored, because it selects the getter.
void DailyQuestManager::SetPlayerPrefInDictionary(std::string_view key, e_DailyQuest_PlayerPrefType type) {
  DailyQuestPlayerPrefData data{.mType = type};
  switch (type) {
    case e_DailyQuest_PlayerPrefType::intVal:
      data.str_SavedValue = std::to_string(VX_Data::GetInt(key));
      break;
    case e_DailyQuest_PlayerPrefType::BoolVal:
      data.str_SavedValue = VX_Data::GetInt(key) == 1 ? "True" : "False";
      break;
    case e_DailyQuest_PlayerPrefType::floatVal:
      data.str_SavedValue = fmt::format("{}", VX_Data::GetFloat(key));
      break;
    case e_DailyQuest_PlayerPrefType::StringVal:
      data.str_SavedValue = VX_Data::GetString(key);
      break;
  }
  // A known key is replaced in place, which keeps the order of first recording and leaves one
  // entry per key.
  auto it =
      std::find_if(playerPrefValues.begin(), playerPrefValues.end(), [&](const auto& e) { return e.first == key; });
  if (it == playerPrefValues.end()) {
    playerPrefValues.emplace_back(std::string(key), std::move(data));
  } else {
    it->second = std::move(data);
  }
  SerlizeDataAndSaveInPlayerPref();
}

void DailyQuestManager::SerlizeDataAndSaveInPlayerPref() { DailyQuestServerHandler::SaveDailyQuestData(); }

// Clears what is held in memory and leaves the account's stored values alone. The values set here
// repeat the initializers in the class, so a changed default has to be changed in both places.
void DailyQuestManager::ResetRunStatics() {
  list_DailyQuest.clear();
  playerPrefValues.clear();
  showQuestUIOnRefresh.Clear();
  isShowDailyQuestUIOnRefresh = false;
  iCurrentCustomerServed = -1;
  isDisableOnboardingAfterDataConflict = false;
  b_isShowUnlockedPopUp = false;
  iLatestCityForQuest = -1;
  iTotalRemainingStarsToCollect = 0;
  isSpecialItemUnlocked = false;
  currentDayDailyQuestList.clear();
  iDailyQuestUnlockLevel = 10;
  isDailyQuestCheatEnabled = false;
  time_QuestResetTimer = {};
  differenceInTime = {};
  countdownRunning = false;
  showToastEvent = {};
  isQuestPresentInCurrentSet = {};
  StateHooks::dailyQuestFlagStored = nullptr;  // until the quests start again
}

void DailyQuest::ResetDailyQuestData() {
  m_bIsCompleted = m_bIsClaimed = m_bIsCoinReward = m_bIsGemReward = m_bIsCitySpecific = false;
  // An emptied slot is locked and has no type. Its city and array ids become -1, since 0 could be
  // a real position, and its analytics title is left as it was.
  m_bIsLocked = true;
  mDailyQuestType = e_QUEST_TYPE::none;
  mDailyQuestSubType = e_QUEST_SUB_TYPE::None;
  m_iTarget = m_iProgression = m_iCoinRewards = m_iGemRewards = m_iXPRewards = m_iRepeatCount = 0;
  m_cityID = m_iDailyQuestArrayID = m_iDailyQuestSubArrayID = -1;
  m_sPlayerPrefToChange.clear();
  m_iLevelNumberForContinuousLevelCount.clear();
}

}  // namespace kalvette
