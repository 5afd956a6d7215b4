// The guide steps every kitchen shares: collecting every coin at once.

#include "state/run_context.h"
#include "tutorial/on_boarding.h"
#include "tutorial/steps.h"

namespace kalvette {

void AddKitchenSteps() {
  // Three piles wait: any tap takes them all.
  StepRow coins{.id = collectAllCoins, .text = "guideAllCoins", .advance = StepAdvance::anyTap};
  coins.show = [](OnBoarding& g) {
    Global::isTapped = false;
    g.onBoardingIsSkippable = true;
  };
  coins.advanced = [](OnBoarding& g) { g.CollectAllCoins(); };
  coins.hide = [](OnBoarding& g) { g.onBoardingIsSkippable = false; };
  std::vector<StepRow> rows;
  rows.push_back(std::move(coins));
  StepTable::Add(std::move(rows));
}

}  // namespace kalvette
