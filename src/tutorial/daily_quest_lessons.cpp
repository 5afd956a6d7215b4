#include "tutorial/daily_quest_lessons.h"

#include "platform/world.h"
#include "quests/daily_quest_manager.h"
#include "shell/menu_system.h"
#include "state/stored_guides.h"
#include "tutorial/on_boarding.h"

namespace kalvette::lessons {

namespace {

constexpr double kTourDelay = 0.5;  // the panel has slid in before the tour speaks

bool tourWaiting = false;  // the panel opened and the tour's first word is on its way

OnBoarding* Guide() { return OnBoarding::Instance(); }

bool CurrentIn(int first, int last) {
  OnBoarding* g = Guide();
  return g && g->currentBoardingID >= first && g->currentBoardingID <= last;
}

// Each word of the tour and the one after it; the last ends the tour.
struct TourStep {
  InGameBoardingIDs step, next;
};
constexpr TourStep kTour[] = {{dailyQuestScroller, dailyQuestRewardSection},
                              {dailyQuestRewardSection, dailyQuestGrandRewardSection},
                              {dailyQuestGrandRewardSection, dailyQuestTimer},
                              {dailyQuestTimer, defaultID}};

platform::Routine TourLater(OnBoarding& g) {
  double waited = 0;
  while (waited < kTourDelay) {
    co_await platform::EndOfFrame();
    waited += platform::Time::unscaledDeltaTime();
  }
  // A panel closed meanwhile ended the lesson.
  if (!tourWaiting) co_return;
  tourWaiting = false;
  g.DisplayInGameOnBoarding(dailyQuestScroller);
}

void EndTour(OnBoarding& g, InGameBoardingIDs step) {
  g.HideInGameOnBoarding(step);
  g.onBoardingPlaying = false;
  g.currentBoardingID = defaultID;
}

}  // namespace

void OfferDailyQuestLesson(bool panelOpen) {
  OnBoarding* g = Guide();
  if (!g || g->onBoardingPlaying || panelOpen || Global::isDailyQuestGeneralOnBoardingDone.Get()) return;
  // Offline the panel has no quests to show.
  if (!MenuSystem::CheckInternetConnection()) return;
  DailyQuestManager::iDailyQuestPartyBusReward.Set(1);
  g->onBoardingPlaying = true;
  g->DisplayInGameOnBoarding(dailyQuestEnable);
}

void DailyQuestPanelOpened() {
  OnBoarding* g = Guide();
  if (!g || Global::isDailyQuestGeneralOnBoardingDone.Get() || !MenuSystem::CheckInternetConnection()) return;
  if (g->currentBoardingID == dailyQuestEnable) {
    g->HideInGameOnBoarding(dailyQuestEnable);
  } else if (g->onBoardingPlaying) {
    return;
  }
  // Found without the guide's help, the panel is toured all the same: the quests count once it is known.
  g->onBoardingPlaying = true;
  g->currentBoardingID = defaultID;
  tourWaiting = true;
  g->StartRoutine(TourLater(*g));
}

void DailyQuestPanelClosed() {
  OnBoarding* g = Guide();
  if (!g || Global::isDailyQuestGeneralOnBoardingDone.Get()) return;
  if (CurrentIn(dailyQuestEnable, dailyQuestTimer)) {
    EndTour(*g, static_cast<InGameBoardingIDs>(g->currentBoardingID));
  } else if (tourWaiting) {
    tourWaiting = false;  // closed before the tour spoke
    g->onBoardingPlaying = false;
  }
}

void DailyQuestTourClick() {
  OnBoarding* g = Guide();
  if (!g) return;
  for (const TourStep& t : kTour) {
    if (g->currentBoardingID != t.step) continue;
    if (t.next == defaultID) {
      EndTour(*g, t.step);
      Global::isDailyQuestGeneralOnBoardingDone.Set(true);
      return;
    }
    g->HideInGameOnBoarding(t.step);
    g->onBoardingPlaying = true;
    g->DisplayInGameOnBoarding(t.next);
    return;
  }
}

}  // namespace kalvette::lessons
