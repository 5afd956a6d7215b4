// Guide steps of the celebrity-chef event on the city map: the chef's
// greeting, her welcome, the recipe book, and the reminder on the event's
// level start. None of them runs out: each waits for a tap anywhere, which
// the menu takes as its lesson tap.

#include "state/run_context.h"
#include "tutorial/on_boarding.h"
#include "tutorial/steps.h"

namespace kalvette {

namespace {

StepRow ChefWord(int id, std::string text, int next) {
  StepRow row{.id = id,
              .text = std::move(text),
              .advance = StepAdvance::tapRealNoTimeout,
              .pose = Pose::hello,
              .next = next,
              .menuTap = true};
  row.show = [](OnBoarding& g) {
    g.onBoardingPlaying = true;
    Global::isTapped = false;
    g.onBoardingIsSkippable = true;
  };
  row.hide = [](OnBoarding& g) {
    g.onBoardingPlaying = false;
    g.onBoardingIsSkippable = false;
  };
  return row;
}

std::vector<StepRow> ChefEventRows() {
  std::vector<StepRow> rows;
  rows.push_back(ChefWord(quilloHelloChef, "guideChefHello", QuilloWelcome2ZBK));
  rows.push_back(ChefWord(QuilloWelcome2ZBK, "guideChefWelcome", Quillocookbook));
  // TODO(events): the step after the book points at the event's icon, which comes with the event's screen.
  StepRow book = ChefWord(Quillocookbook, "guideChefCookbook", QuilloTapOnMyIcon);
  const StepAction wordShow = book.show;
  book.show = [wordShow](OnBoarding& g) {
    wordShow(g);
    g.Invoke(&OnBoarding::EnableCookbookIcon, 1);
  };
  // A tap before the book shows is kept until it does.
  book.ready = [] { return OnBoarding::Instance() && OnBoarding::Instance()->cookbookIconEnbled; };
  const StepAction wordHide = book.hide;
  book.hide = [wordHide](OnBoarding& g) {
    wordHide(g);
    if (platform::Node* icon = g.CookbookIconforOnboarding.Get()) icon->SetActive(false);
    g.cookbookIconEnbled = false;
  };
  rows.push_back(std::move(book));
  StepRow reminder = ChefWord(QuilloReminder, "guideChefReminder", defaultID);
  reminder.show = [](OnBoarding& g) {
    g.onBoardingPlaying = true;
    Global::isTapped = false;
    g.onBoardingIsSkippable = true;
    if (platform::Node* chef = g.quilloObj.Get()) chef->SetActive(false);
  };
  const StepAction reminderHide = reminder.hide;
  reminder.hide = [reminderHide](OnBoarding& g) {
    reminderHide(g);
    if (platform::Node* chef = g.quilloObj.Get()) chef->SetActive(true);
  };
  rows.push_back(std::move(reminder));
  return rows;
}

}  // namespace

void AddChefEventSteps() { StepTable::Add(ChefEventRows()); }

}  // namespace kalvette
