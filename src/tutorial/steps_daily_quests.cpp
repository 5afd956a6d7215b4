// Guide steps of the daily-quest panel: the button that opens it, then a tour
// of the list, the rewards, the grand reward and the day's timer; later the
// first claim, what follows it, the grand reward's claim and what follows
// that. What starts and moves them on is in daily_quest_lessons.cpp.

#include "analytics/analytics_manager.h"
#include "platform/ui_image.h"
#include "quests/daily_quest_row.h"
#include "quests/daily_quest_ui_handler.h"
#include "state/analytics_context.h"
#include "state/run_context.h"
#include "state/session_state.h"
#include "tutorial/lesson_aims.h"
#include "tutorial/on_boarding.h"
#include "tutorial/steps.h"

namespace kalvette {

namespace {

HandAim TapOn(NodeFinder target) { return {HandKind::tap, std::move(target), {}}; }

// The panel's parts, found through the panel itself.
// The first quest row the panel shows.
platform::Node* FirstRow() {
  DailyQuestUIHandler* panel = DailyQuestUIHandler::Instance();
  platform::Node* grid = panel ? panel->go_DailyQuestGrid.Get() : nullptr;
  for (int i = 0; grid && i < grid->ChildCount(); ++i) {
    if (grid->Child(i)->ActiveSelf()) return grid->Child(i);
  }
  return nullptr;
}
// The first quest's picture: the hand comes down from above whatever it points at, and over the row's
// middle it hid the quest's reward and its bar.
platform::Node* FirstRowPicture() {
  platform::Node* row = FirstRow();
  auto* quest = row ? row->GetComponent<UIForDailyQuest>() : nullptr;
  platform::UiImage* icon = quest ? quest->questIcon.Get() : nullptr;
  return icon ? &icon->node() : row;
}
platform::Node* FirstReward() {
  platform::Node* row = FirstRow();
  auto* quest = row ? row->GetComponent<UIForDailyQuest>() : nullptr;
  platform::UiImage* icon = quest ? quest->questRewardImageType.Get() : nullptr;
  return icon ? &icon->node() : nullptr;
}
// The first row whose quest waits to be claimed, and its claim button.
UIForDailyQuest* FirstClaimable() {
  DailyQuestUIHandler* panel = DailyQuestUIHandler::Instance();
  if (!panel) return nullptr;
  for (const auto& row : panel->questUIObjects) {
    if (row && row->node().ActiveInHierarchy() && row->claimButton && row->claimButton->ActiveSelf()) return row.Get();
  }
  return nullptr;
}
platform::Node* FirstClaimButton() {
  UIForDailyQuest* row = FirstClaimable();
  return row ? row->claimButton.Get() : nullptr;
}
platform::Node* FirstGoTo() {
  platform::Node* row = FirstRow();
  auto* quest = row ? row->GetComponent<UIForDailyQuest>() : nullptr;
  return quest && quest->goToButton && quest->goToButton->ActiveSelf() ? quest->goToButton.Get() : nullptr;
}
platform::Node* PanelPart(platform::Ref<platform::Node> DailyQuestUIHandler::* part) {
  DailyQuestUIHandler* panel = DailyQuestUIHandler::Instance();
  return panel ? (panel->*part).Get() : nullptr;
}

void Cheering(OnBoarding&) { Global::playSuperChefGirlAnimator = true; }
void Calm(OnBoarding& g) {
  Global::playSuperChefGirlAnimator = false;
  g.onBoardingIsSkippable = false;
}

// A word of the tour: a tap on the guide, or the time-out, moves it on. The panel's red X
// still closes the panel at the first tap, breaking the tour off as the back key does.
StepRow TourWord(int id, std::string text, NodeFinder about) {
  StepRow row{.id = id, .text = std::move(text), .advance = StepAdvance::timeoutClick, .hand = TapOn(std::move(about))};
  row.passThrough = {aims::AtPath("Canvas_DailyQuest/DailyQuestPanel/Close")};
  row.show = [](OnBoarding& g) {
    Cheering(g);
    g.onBoardingIsSkippable = true;
  };
  row.hide = Calm;
  return row;
}

// A step the player moves on by doing what the hand shows.
StepRow Pointing(int id, std::string text, NodeFinder at) {
  StepRow row{.id = id, .text = std::move(text), .hand = TapOn(std::move(at))};
  row.show = [](OnBoarding& g) {
    Cheering(g);
    Global::isTapped = false;
  };
  row.hide = Calm;
  return row;
}

NodeFinder Part(platform::Ref<platform::Node> DailyQuestUIHandler::* part) {
  return [part] { return PanelPart(part); };
}

// The grand reward's bar itself: aimed at the whole section, the hand went beside its words and hung
// over the section's Claim and the first row's claim.
platform::Node* GrandBar() {
  DailyQuestUIHandler* panel = DailyQuestUIHandler::Instance();
  platform::Node* fill = panel ? panel->img_HUDProgressBar.Get() : nullptr;
  return fill ? fill->Parent() : nullptr;
}

// A step that sends the panel's opening to it: the opening is then counted as the lesson's.
StepRow OpeningThePanel(StepRow row) {
  row.show = [show = std::move(row.show)](OnBoarding& g) {
    if (show) show(g);
    Global::isDailyQuestOpenFromOnBoarding = true;
  };
  return row;
}

// A step whose showing is reported.
StepRow Reported(StepRow row, AnalyticsEventName event) {
  row.show = [show = std::move(row.show), event](OnBoarding& g) {
    if (show) show(g);
    AnalyticsManager::SendAnalyticsEvent(event);
  };
  return row;
}

std::vector<StepRow> DailyQuestRows() {
  std::vector<StepRow> rows;
  StepRow open{.id = dailyQuestEnable, .text = "guideDailyQuestOpen", .hand = TapOn(aims::Named("DailyQuestButton"))};
  open.show = [](OnBoarding& g) {
    Cheering(g);
    Global::isTapped = false;
  };
  open.hide = Calm;
  rows.push_back(Reported(OpeningThePanel(std::move(open)), AnalyticsEventName::quest_ftue_introduction));
  rows.push_back(TourWord(dailyQuestScroller, "guideDailyQuestList", FirstRowPicture));
  rows.push_back(TourWord(dailyQuestRewardSection, "guideDailyQuestReward", FirstReward));
  rows.push_back(TourWord(dailyQuestGrandRewardSection, "guideDailyQuestGrand", GrandBar));
  // The countdown itself: the footer's middle is empty space beside its caption.
  rows.push_back(TourWord(dailyQuestTimer, "guideDailyQuestTimer",
                          [] { return PanelPart(&DailyQuestUIHandler::txt_QuestRefreshTimer); }));
  // Nothing shows the go-to and the grand reward's opening step yet; their rows keep them ready.
  rows.push_back(Pointing(dailyQuestGoto, "guideDailyQuestGoto", FirstGoTo));
  rows.push_back(
      OpeningThePanel(Pointing(dailyQuestClaimEnable, "guideDailyQuestClaimOpen", aims::Named("DailyQuestButton"))));
  rows.push_back(Reported(Pointing(dailyQuestClaim, "guideDailyQuestClaim", FirstClaimButton),
                          AnalyticsEventName::quest_ftue_first_quest_completed));
  rows.push_back(TourWord(dailyQuestClaim_ins1, "guideDailyQuestClaimBar", GrandBar));
  rows.push_back(TourWord(dailyQuestClaim_ins2, "guideDailyQuestClaimNext", FirstRowPicture));
  rows.push_back(OpeningThePanel(
      Pointing(dailyQuestProgressRewardClaimOpen, "guideDailyQuestGrandOpen", aims::Named("DailyQuestButton"))));
  rows.push_back(Reported(Pointing(dailyQuestProgressRewardClaim, "guideDailyQuestGrandClaim",
                                   Part(&DailyQuestUIHandler::go_HUDClaimButton_Green)),
                          AnalyticsEventName::quest_ftue_weekly_reward_qualified));
  rows.push_back(OpeningThePanel(
      Pointing(dailyQuestGrandRewardClaimOpen, "guideDailyQuestGrandOpen", aims::Named("DailyQuestButton"))));
  rows.push_back(TourWord(dailyQuestGrandRewardInstruction, "guideDailyQuestGrandAgain", GrandBar));
  StepRow every = TourWord(dailyQuestGrandRewardIns_2, "guideDailyQuestGrandEvery", {});
  every.hand = {};
  rows.push_back(std::move(every));
  return rows;
}

}  // namespace

void AddDailyQuestSteps() { StepTable::Add(DailyQuestRows()); }

}  // namespace kalvette
