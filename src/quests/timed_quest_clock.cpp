/*
 * Runs the timed quests' period: a clock stepped by Tick, the time left worked out from a stored
 * start, and the settlement when that time is gone. TryStartClock must succeed before Tick has an
 * effect. The tab calls CountdownPass while game time runs and runTimerWhenTimeScaleZero while it
 * stands still; both end in Settle, which pays, resets and opens the next period. Output goes
 * through the callbacks in view, which may be unset. State is static and shared with the tab and
 * the claim code.
 */
#include "quests/timed_quest_clock.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "level/game_manager.h"
#include "level/player_experience.h"
#include "quests/custom_quest_manager.h"
#include "shell/main_menu_links.h"
#include "shell/menu_system.h"
#include "state/analytics_context.h"
#include "state/date_text.h"
#include "state/remote_switches.h"
#include "state/run_context.h"
#include "state/session_state.h"
#include "state/stored_offers.h"
#include "state/vx_data.h"

namespace kalvette {

namespace {

using Q = CustomQuestManager;
constexpr platform::TimeSpan kPeriod{1, 0, 0, 0};
constexpr int kGiftBoxCoins = 500;

bool Active() { return Global::shouldActivateQuestForPlayer.Get(); }

// An empty startQuestTimer means no period has begun, so there is nothing to subtract from.
// Callers test this before Remaining().
bool Measurable() {
  return MenuSystem::CheckInternetConnection() && !Global::serverTimeForQuest.empty() &&
         !Q::startQuestTimer.Get().empty();
}

void Show(platform::TimeSpan left) {
  // Without a goalsScreenCurrent callback the screen counts as shown.
  if (TimedQuestClock::view.showTime &&
      (!TimedQuestClock::view.goalsScreenCurrent || TimedQuestClock::view.goalsScreenCurrent()))
    TimedQuestClock::view.showTime(TimedQuestClock::TimeText(left));
}

}  // namespace

platform::TimeSpan TimedQuestClock::Remaining() {
  // With a start at 10:00 and the clock at 15:30 the same day, 18h30m are left. The result turns
  // negative once more than a day has passed.
  return kPeriod - (currentServerDateTimeForQuest - Global::ConvertDate(Q::startQuestTimer.Get()));
}

std::string TimedQuestClock::TimeText(platform::TimeSpan left) {
  // Folding days into hours makes a full period read "24h:00m:00s" and not "00h:00m:00s".
  const int hours = left.Hours() + 24 * left.Days();
  return fmt::format("{:02}h:{:02}m:{:02}s", hours, left.Minutes(), left.Seconds());
}

// Once started, the clock stays running and later calls return true at once. Starting uses up
// waitForInitialization.
bool TimedQuestClock::TryStartClock() {
  if (isRunningForTimer) return true;
  if (Global::serverTimeForQuest.empty() || !waitForInitialization) return false;
  isRunningForTimer = true;
  waitForInitialization = false;
  return true;
}

void TimedQuestClock::Tick() {
  if (!isRunningForTimer) return;
  tick += 1;
  currentServerDateTimeForQuest = currentServerDateTimeForQuest + platform::TimeSpan(0, 0, 0, 1);
}

bool TimedQuestClock::CountdownPass() {
  if (!Active() || !Q::isQuestStarted.Get()) {
    isQuestTimerRunning = false;
    return false;
  }
  isQuestTimerRunning = true;
  if (Measurable()) {
    const platform::TimeSpan left = Remaining();
    // Stops at 5. Settle reads it to tell a period that was already over soon after the start from
    // one that ran out during play.
    if (counterForAnalyticsEvent <= 4) counterForAnalyticsEvent += 1;
    Show(left);
    // Anything under one second settles, negative values included, so a period that ended long ago
    // is closed on the first measurable pass.
    if (left.TotalSeconds() < 1) {
      Settle(false);
      return true;
    }
  }
  if (!MenuSystem::CheckInternetConnection() && view.showNoInternet) view.showNoInternet(true);
  return false;
}

bool TimedQuestClock::runTimerWhenTimeScaleZero() {
  if (!Active()) return false;
  // Sets the waiting totals aside so that Settle counts from zero; they are put back below.
  const int savedCoins = std::exchange(coins, 0), savedGems = std::exchange(gems, 0);
  bool settled = false;
  if (Q::isQuestStarted.Get() && Measurable()) {
    const platform::TimeSpan left = Remaining();
    Show(left);
    if (left.TotalSeconds() < 1) {
      Settle(true);
      settled = true;
      sendEventNewQuestLoadAtTimeScaleZero = true;
    }
  }
  coins = savedCoins;
  gems = savedGems;
  return settled;
}

// Redraws the time left without ticking or settling.
void TimedQuestClock::UpdateTimer() {
  if (!Active() || !Measurable()) return;
  Show(Remaining());
}

void TimedQuestClock::AssignServerTime() {
  // A period that already has a start keeps it. Otherwise both texts get the same time, so the
  // count begins at a full day.
  if (!MenuSystem::CheckInternetConnection() || !Q::startQuestTimer.Get().empty()) return;
  const std::string now = Global::DateText(currentServerDateTimeForQuest);
  Global::serverTimeForQuest = now;
  Q::startQuestTimer.Set(now);
}

void TimedQuestClock::Settle(bool pausedPass) {
  Global::autoEnableQuestPopup.Set(true);
  Show({});
  Q::isQuestEnded.Set(true);
  Q::isQuestStarted.Set(false);
  Q::isQuestCalloutShown.Set(false);
  // Cleared first and set again further down if there is a connection. Without one it stays empty,
  // and the countdown is not measurable until AssignServerTime sets a start.
  Q::startQuestTimer.Set("");
  Q::AdvanceRotation();
  for (int slot = 0; slot < 3; ++slot) {
    const auto at = static_cast<std::size_t>(slot);
    Quest* quest = Q::CurrentQuest(slot);
    const bool done =
        quest ? quest->isUnlocked && !quest->isClaimed : Global::isQuestUnlocked[at] && !Global::isQuestClaimed[at];
    if (!done) continue;
    const int amount = currentQuestRewardAmount[at];
    (amount < 10 ? gems : coins) += amount;
    if (quest) {
      quest->isClaimed = true;
      quest->isUnlocked = false;
    }
  }
  // The exact comparison works because three claimed quests of three divide to exactly 1. The box
  // then adds 500 coins and 2 gems, or 1 gem in the low payout bucket.
  if (giftBoxFill == 1 && !Global::isGiftBoxClaimed.Get()) {
    coins += kGiftBoxCoins;
    gems += Global::isLowPayoutQuestBucket.Get() ? 1 : 2;
    Global::isGiftBoxClaimed.Set(true);
    giftBoxFill = 0;
  }
  // Off the goals screen nothing is credited here, and coins and gems keep their totals when
  // Settle returns.
  if (view.goalsScreenCurrent && view.goalsScreenCurrent()) {
    GameManager::AddTC(coins);
    GameManager::AddTG(gems);
    PlayerExperience::IncreaseXPForSourceAndSync();
    if ((coins > 0 || gems > 0) && view.tellEarned) {
      view.tellEarned(fmt::format("{}\n{} {} {}, {} {}", TitleLinks::Localize("questClaimed"),
                                  TitleLinks::Localize("youEarned"), coins, TitleLinks::Localize("coins"), gems,
                                  TitleLinks::Localize("gems")));
    }
    coins = gems = 0;
  }
  Global::ResetQuestData();
  // The amounts are cleared after the payout loop, which still needs them.
  for (int slot = 0; slot < 3; ++slot) {
    VX_Data::SetInt("currentQuestRewardAmount" + std::to_string(slot), 0);
    currentQuestRewardAmount[static_cast<std::size_t>(slot)] = 0;
  }
  if (MenuSystem::CheckInternetConnection()) {
    tick = 0;
    const std::string now = Global::DateText(currentServerDateTimeForQuest);
    Global::serverTimeForQuest = now;
    Q::startQuestTimer.Set(now);
  }
  isQuestTimerRunning = false;
  // A settlement on one of the first four measured passes counts as a boot-up refresh, from the
  // fifth on as a runtime one.
  Global::questLoadReason = counterForAnalyticsEvent < 5 ? "bootup_newday_refresh" : "runtime_refresh";
  counterForAnalyticsEvent = 0;
  (void)pausedPass;
  // Comes last, when the old quests' state is cleared and the new start is set.
  Q::InitQuest();
}

void TimedQuestClock::ResetForTests() {
  currentServerDateTimeForQuest = {};
  tick = 0;
  waitForInitialization = isRunningForTimer = isQuestTimerRunning = false;
  currentQuestRewardAmount = {};
  coins = gems = counterForAnalyticsEvent = 0;
  giftBoxFill = 0;
  sendEventNewQuestLoadAtTimeScaleZero = false;
  view = {};
}

}  // namespace kalvette
