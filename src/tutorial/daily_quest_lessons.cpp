#include "tutorial/daily_quest_lessons.h"

#include <algorithm>

#include "platform/world.h"
#include "quests/daily_quest_manager.h"
#include "shell/menu_system.h"
#include "state/stored_guides.h"
#include "state/stored_offers.h"
#include "tutorial/on_boarding.h"

namespace kalvette::lessons {

namespace {

constexpr double kPanelDelay = 0.5;   // the panel has slid in before the lesson speaks inside it
constexpr double kAfterClaim = 0.01;  // the claimed row has redrawn

// The panel opened and the lesson's first word inside it is on its way.
InGameBoardingIDs waiting = defaultID;

OnBoarding* Guide() { return OnBoarding::Instance(); }

bool CurrentIn(int first, int last) {
  OnBoarding* g = Guide();
  return g && g->currentBoardingID >= first && g->currentBoardingID <= last;
}

// The steps that talk and move on by a tap or their time-out, and what follows
// each; the last of a lesson ends it.
struct TalkStep {
  InGameBoardingIDs step, next;
};
constexpr TalkStep kTalks[] = {{dailyQuestScroller, dailyQuestRewardSection},
                               {dailyQuestRewardSection, dailyQuestGrandRewardSection},
                               {dailyQuestGrandRewardSection, dailyQuestTimer},
                               {dailyQuestTimer, defaultID},
                               {dailyQuestClaim_ins1, dailyQuestClaim_ins2},
                               {dailyQuestClaim_ins2, defaultID},
                               {dailyQuestGrandRewardInstruction, dailyQuestGrandRewardIns_2},
                               {dailyQuestGrandRewardIns_2, defaultID}};

// The steps that point at the panel's button, and the step each goes on to once it is open.
struct ButtonStep {
  InGameBoardingIDs button, inside;
};
constexpr ButtonStep kButtonSteps[] = {{dailyQuestEnable, dailyQuestScroller},
                                       {dailyQuestClaimEnable, dailyQuestClaim},
                                       {dailyQuestProgressRewardClaimOpen, dailyQuestProgressRewardClaim}};

bool AnyClaimable() {
  const auto& list = DailyQuestManager::list_DailyQuest;
  return std::any_of(list.begin(), list.end(), [](const DailyQuest& q) { return q.m_bIsCompleted && !q.m_bIsClaimed; });
}

bool ClaimLessonDue() { return !Global::isDailyQuestClaimOnBoardingDone.Get() && AnyClaimable(); }

bool GrandRewardLessonDue() {
  return Global::isDailyQuestClaimOnBoardingDone.Get() && !Global::isDailyQuestClaimProgressReward.Get() &&
         DailyQuestManager::IsGrandRewardDue();
}

platform::Routine ShowLater(OnBoarding& g, double delay) {
  double waited = 0;
  while (waited < delay) {
    co_await platform::EndOfFrame();
    waited += platform::Time::unscaledDeltaTime();
  }
  // A panel closed meanwhile ended the lesson.
  if (waiting == defaultID) co_return;
  const InGameBoardingIDs step = waiting;
  waiting = defaultID;
  g.DisplayInGameOnBoarding(step);
}

void Later(OnBoarding& g, InGameBoardingIDs step, double delay) {
  g.onBoardingPlaying = true;
  g.currentBoardingID = defaultID;
  waiting = step;
  g.StartRoutine(ShowLater(g, delay));
}

void End(OnBoarding& g, InGameBoardingIDs step) {
  g.HideInGameOnBoarding(step);
  g.onBoardingPlaying = false;
  g.currentBoardingID = defaultID;
}

// Ends whatever daily-quest lesson runs or waits; its done flag stays as it
// was, so an unfinished lesson is offered again.
void EndAny() {
  OnBoarding* g = Guide();
  if (!g) return;
  if (CurrentIn(dailyQuestEnable, dailyQuestGrandRewardInstruction)) {
    End(*g, static_cast<InGameBoardingIDs>(g->currentBoardingID));
  } else if (waiting != defaultID) {
    waiting = defaultID;
    g->onBoardingPlaying = false;
  }
}

}  // namespace

void OfferDailyQuestLesson(bool panelOpen) {
  OnBoarding* g = Guide();
  if (!g || g->onBoardingPlaying) return;
  if (!Global::isDailyQuestGeneralOnBoardingDone.Get()) {
    // Offline the panel has no quests to show.
    if (panelOpen || !MenuSystem::CheckInternetConnection()) return;
    DailyQuestManager::iDailyQuestPartyBusReward.Set(1);
    g->onBoardingPlaying = true;
    g->DisplayInGameOnBoarding(dailyQuestEnable);
    return;
  }
  if (!Global::showOnBoardingForDailyQuest.Get()) return;
  // A request that outlived its quest (paid at the day's end) shows nothing.
  InGameBoardingIDs button = defaultID, inside = defaultID;
  if (ClaimLessonDue()) {
    button = dailyQuestClaimEnable;
    inside = dailyQuestClaim;
  } else if (GrandRewardLessonDue()) {
    button = dailyQuestProgressRewardClaimOpen;
    inside = dailyQuestProgressRewardClaim;
  } else {
    return;
  }
  g->onBoardingPlaying = true;
  // With the panel open its button would close it: the lesson starts inside.
  g->DisplayInGameOnBoarding(panelOpen ? inside : button);
}

void DailyQuestPanelOpened() {
  OnBoarding* g = Guide();
  if (!g) return;
  if (!Global::isDailyQuestGeneralOnBoardingDone.Get()) {
    if (!MenuSystem::CheckInternetConnection()) return;
    if (g->currentBoardingID == dailyQuestEnable) {
      g->HideInGameOnBoarding(dailyQuestEnable);
    } else if (g->onBoardingPlaying) {
      return;
    }
    // Found without the guide's help, the panel is toured all the same: the quests count once it is known.
    Later(*g, dailyQuestScroller, kPanelDelay);
    return;
  }
  for (const ButtonStep& s : kButtonSteps) {
    if (g->currentBoardingID != s.button) continue;
    g->HideInGameOnBoarding(s.button);
    Later(*g, s.inside, kPanelDelay);
    return;
  }
  // A lesson broken off by closing the panel goes on with the next opening.
  if (g->onBoardingPlaying || !Global::showOnBoardingForDailyQuest.Get()) return;
  if (ClaimLessonDue()) {
    Later(*g, dailyQuestClaim, kPanelDelay);
  } else if (GrandRewardLessonDue()) {
    Later(*g, dailyQuestProgressRewardClaim, kPanelDelay);
  }
}

// The panel closed while its tour speaks: the player has seen the panel, and the tour, which runs out by
// itself step by step, is over as if it had run to its end. The quests count from now, and the
// button's "New" bubble does not come back. Any other lesson broken off here is offered again.
void DailyQuestPanelClosed() {
  OnBoarding* g = Guide();
  const bool touring = CurrentIn(dailyQuestScroller, dailyQuestTimer) || waiting == dailyQuestScroller;
  EndAny();
  if (g && touring) Global::isDailyQuestGeneralOnBoardingDone.Set(true);
}

void DailyQuestMapLeft() { EndAny(); }

void DailyQuestTourClick() {
  OnBoarding* g = Guide();
  if (!g) return;
  for (const TalkStep& t : kTalks) {
    if (g->currentBoardingID != t.step) continue;
    if (t.next == defaultID) {
      End(*g, t.step);
      if (t.step == dailyQuestTimer) Global::isDailyQuestGeneralOnBoardingDone.Set(true);
      return;
    }
    g->HideInGameOnBoarding(t.step);
    g->onBoardingPlaying = true;
    g->DisplayInGameOnBoarding(t.next);
    return;
  }
}

void DailyQuestClaimTapped() {
  OnBoarding* g = Guide();
  if (g && g->currentBoardingID == dailyQuestClaim) End(*g, dailyQuestClaim);
  if (!Global::isDailyQuestClaimOnBoardingDone.Get()) {
    Global::isDailyQuestClaimOnBoardingDone.Set(true);
    Global::showOnBoardingForDailyQuest.Set(false);
  }
  // The first claim is explained; held from now, so the claim's count starts no other lesson first.
  if (g && !Global::isDailyQuestAfterClaimInstructionOnBoardingDone.Get() && !g->onBoardingPlaying) {
    Global::isDailyQuestAfterClaimInstructionOnBoardingDone.Set(true);
    g->onBoardingPlaying = true;
    waiting = dailyQuestClaim_ins1;
  }
}

void DailyQuestClaimPaid() {
  OnBoarding* g = Guide();
  if (g && waiting == dailyQuestClaim_ins1) g->StartRoutine(ShowLater(*g, kAfterClaim));
}

void DailyQuestGrandRewardClaimed() {
  OnBoarding* g = Guide();
  if (g && g->currentBoardingID == dailyQuestProgressRewardClaim) End(*g, dailyQuestProgressRewardClaim);
  Global::showOnBoardingForDailyQuest.Set(false);
}

void DailyQuestGrandRewardClosed() {
  OnBoarding* g = Guide();
  if (!g || Global::isDailyQuestGrandRewardInstruction.Get() || g->onBoardingPlaying) return;
  Global::isDailyQuestGrandRewardInstruction.Set(true);
  g->onBoardingPlaying = true;
  g->DisplayInGameOnBoarding(dailyQuestGrandRewardInstruction);
}

void DailyQuestGoToTapped() {
  OnBoarding* g = Guide();
  if (g && g->currentBoardingID == dailyQuestGoto) End(*g, dailyQuestGoto);
  if (!Global::isDailyQuestGeneralOnBoardingDone.Get()) {
    Global::isDailyQuestGeneralOnBoardingDone.Set(true);
    Global::showOnBoardingForDailyQuest.Set(false);
  }
}

}  // namespace kalvette::lessons
