/*
 * Turns one report of a serve, a finished customer or a discard into the counts that follow from
 * it. Report runs fixed stages over the same ServeReport: level and stored counters first, then
 * missions, quests, achievements and the values kept for analytics. The report itself is never
 * changed; the counters are global state that is raised before the missions are checked, so the
 * order of the stages matters. The profile and the report's kind are both optional, and the stages
 * test them before use.
 */
#include "kitchen/play_reporter.h"

#include <cstddef>

#include "analytics/analytics_manager.h"
#include "kitchen/kitchen.h"
#include "missions/mission_system_manager.h"
#include "quests/custom_achievements_manager.h"
#include "quests/custom_quest_manager.h"
#include "quests/gp_achievement_manager.h"
#include "shell/menu_system.h"
#include "state/analytics_context.h"
#include "state/level_counters.h"
#include "state/run_context.h"
#include "state/stored_counters.h"
#include "state/stored_guides.h"
#include "state/vx_data.h"

namespace kalvette {

using What = ServeReport::What;

// The stored level count must be above 5: 5 keeps the quests shut, 6 lets them open. The
// onboarding is not asked for here but in TimedQuestsCount.
bool TimedQuestsOpen() {
  return CustomQuestManager::isEligibleForQuest && MenuSystem::CheckInternetConnection() &&
         VX_Data::GetInt("levelCompletedForQuest", 0) > 5;
}

bool TimedQuestsCount() { return TimedQuestsOpen() && Global::IsQuestActivatedOnBoardingDone.Get(); }

bool TimedQuestHere() {
  const auto& places = CustomQuestManager::specificQuestLocation;
  const auto at = static_cast<std::size_t>(Global::specificQuestLocationIndex);
  return at < places.size() && places[at] == Global::cityID;
}

void PlayReporter::Report(const ServeReport& r) {
  // The listener hears of a stage before its work is done, so it still sees the old counters; a
  // stage without a method only notifies.
  const auto stage = [&](Stage s, void (PlayReporter::*run)(const ServeReport&)) {
    if (listener) listener(s, r);
    if (run) (this->*run)(r);
  };
  stage(Stage::kCounters, &PlayReporter::Counters);
  stage(Stage::kMissions, &PlayReporter::Missions);
  stage(Stage::kQuests, &PlayReporter::Quests);
  stage(Stage::kAchievements, &PlayReporter::Achievements);
  // The chef events react where a serve ends: a customer served in full gives its likes as it
  // leaves, a dish in the bin costs one there; this stage only tells the listener.
  stage(Stage::kEvents, nullptr);
  stage(Stage::kAnalytics, &PlayReporter::Analytics);
}

void PlayReporter::Counters(const ServeReport& r) {
  if (r.what == What::kDiscard) {
    if (!r.accepted) return;
    Global::discardDishesIntoDustbinInALevel += 1;
    if (r.broke) Global::isDishDumpInDustbinWhileEarningZero = true;
    return;
  }
  if (r.what == What::kCustomerDone) {
    Global::totalNoOfCustomersServed.Set(Global::totalNoOfCustomersServed.Get() + 1);
    Global::tipEarnedInCurrentLevel += r.tip;
    Global::noOfCustomersServedInCurrentLevel += 1;
    Global::totalTipsEarned.Set(Global::totalTipsEarned.Get() + r.tip);
    // Tips of 0 and 5 raise the served counts by 2, the tip sums by 5 and the number of tippers by
    // 1.
    if (r.tip > 0) Global::noOfCustomerWhoPayedTipInALevel += 1;
    Global::totalTipRecievedInALevel += r.tip;
    if (r.wearingGlasses)
      Global::noOfCustomerServedWearingGlasses.Set(Global::noOfCustomerServedWearingGlasses.Get() + 1);
    if (r.kind && r.kind->completed) r.kind->completed(r);
    return;
  }
  // A refused dessert is not counted; for a plain item the accepted flag is not looked at.
  if (r.what == What::kDessert && !r.accepted) return;
  if (r.kind && r.kind->counted) r.kind->counted(r);
}

void PlayReporter::Missions(const ServeReport& r) {
  if (r.what == What::kItem && r.kind)
    for (const ServeWindow& w : r.kind->windows)
      if (!w.takes || w.takes(r.productId)) Open(w);
  if (r.what == What::kCustomerDone && r.leaves && profile)
    for (const ServeWindow& w : profile->leaveWindows) Open(w);
  // The counters were raised in the stage before.
  MissionSystemManager::CheckMissions();
}

void PlayReporter::Open(const ServeWindow& window) {
  if (window.reachAt > 0) {
    *window.counter += 1;
    // No timer here: with reachAt 3 and a counter starting from 0, serves 1 and 2 only count,
    // while the 3rd and each later one run the check.
    if (*window.counter >= window.reachAt) window.check();
    return;
  }
  // The first serve opens the window; the check then finds every serve
  // counted. A check that completes leaves its counter standing, so no new
  // window opens until the level starts over.
  if (Kitchen* kitchen = node().GetComponent<Kitchen>()) {
    // Windows are kept by counter address, so two with the same counter share one TimedWindow,
    // made with the seconds and check of whichever came first.
    TimedWindow*& own = windows[window.counter];
    if (!own) own = &kitchen->Window(*window.counter, window.seconds, window.check);
    own->Count(*kitchen);
    return;
  }
  if (*window.counter == 0)
    StartRoutine([](double seconds, void (*check)()) -> platform::Routine {
      // The seconds and the check come in as parameters, copied into the coroutine's frame,
      // because the lambda itself is gone by the time the wait ends.
      co_await platform::Seconds(seconds);
      check();
    }(window.seconds, window.check));
  *window.counter += 1;
}

void PlayReporter::Quests(const ServeReport& r) {
  if (r.what == What::kDiscard) return;
  const bool counts = !profile || profile->countsTimedQuests;
  const bool timed = counts && TimedQuestsCount();
  // Some kinds count before the onboarding is done, but only towards the quick-serve and
  // angry-customer quests, which take either flag.
  const bool early = counts && r.kind && r.kind->questsBeforeLesson && TimedQuestsOpen();
  const bool here = TimedQuestHere();
  const auto add = [&](int& total, int& inLocation, bool open) {
    if (!open) return;
    total += 1;
    if (here) inLocation += 1;
  };
  using Q = CustomQuestManager;
  if (r.what == What::kCustomerDone) {
    add(Q::totalCustServed, Q::totalCustServedInLoc, timed);
    if (r.itemsOrdered >= 2) add(Q::served2orMoreOrder, Q::served2orMoreOrderInLoc, timed);
    // The limit comes from the profile, whatever number the counter's name carries, and a delay
    // equal to it still counts.
    if (r.kind && r.kind->countsQuickServe && profile && r.delay <= profile->quickServeSeconds)
      add(Q::servedWithin3Sec, Q::servedWithin3SecInLoc, timed || early);
    if (r.tip > 0) add(Q::noOfCustGaveTips, Q::noOfCustGaveTipsInLoc, timed);
    if (r.angry) add(Q::totalNoOfAngryCustServed, Q::totalNoOfAngryCustServedInLoc, timed || early);
    // The tips event goes out from here or from Achievements, chosen by this flag, so that one
    // customer's tip is not sent twice.
    if (!(r.kind && r.kind->tipsEventAfterAchievements)) TipsEvent(r);
    return;
  }
  if (!r.kind) return;
  if ((r.kind->kind == ProductKind::mainBeverage || r.kind->kind == ProductKind::sideBeverage))
    add(Q::totalDrinksServed, Q::totalDrinksServedInLoc, timed);
  // A kind that feeds no daily quest (a shop's goods) sends no event at all.
  if (r.kind->quest != QuestType::none) DailyQuestManager::OnEventForQuest(r.kind->quest, QuestSubType::None, -1, -1);
}

void PlayReporter::TipsEvent(const ServeReport& r) {
  DailyQuestManager::OnEventForQuest(QuestType::TipsCollect, QuestSubType::None, r.tip, -1);
}

void PlayReporter::Achievements(const ServeReport& r) {
  const auto check = [](const std::vector<int>& list) {
    for (int a : list)
      if (!GPAchievementManager::IsUnlocked(a)) GPAchievementManager::CheckGPAchievement(a);
  };
  // Only achievement 7 depends on the discard being accepted; the other two checks run for a
  // refused one as well.
  if (r.what == What::kDiscard) {
    if (r.accepted && r.broke) GPAchievementManager::CheckGPAchievement(7);  // thrown away with nothing earned
    CustomAchievementsManager::CheckAchievements(CustomAchievementsManager::discard10DishesIntoTheRecycleBinInOneLevel);
    GPAchievementManager::CheckGPAchievement(29);
  } else if (r.what == What::kCustomerDone && profile) {
    check(profile->servedAchievements);
    if (!r.kind || r.kind->checksTipAchievements) check(profile->tipAchievements);
    if (r.kind && r.kind->tipsEventAfterAchievements) TipsEvent(r);
  } else if (r.what == What::kItem && r.kind) {
    check(r.kind->achievements);
  }
}

void PlayReporter::Analytics(const ServeReport& r) {
  if (r.what == What::kDiscard) return;
  // A finished customer writes only its delay and tip; the item values from the last serve stay as
  // they were.
  if (r.what == What::kCustomerDone) {
    Global::delayInDelivery = r.delay;
    Global::tipAmount = r.tip;
    return;
  }
  if (r.what == What::kDessert) AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::special_item_sold);
  if (r.what == What::kDessert && !r.accepted) return;
  Global::totalItemsOrdered = r.itemsOrdered;
  Global::totalItemsServed = r.itemsServed;
  Global::orderedItemsList = r.orderedItems;
  // A negative id turns huge in the cast and fails the size test; a product without a report name
  // leaves itemServed at its earlier value.
  const auto id = static_cast<std::size_t>(r.productId);
  if (profile && id < profile->reportNames.size() && !profile->reportNames[id].empty())
    Global::itemServed = std::string(profile->reportNames[id]);
}

}  // namespace kalvette
