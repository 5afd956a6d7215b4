// The pasta street's levels: a new player's first street, whose levels carry
// the first lessons and the first-run reports.

#include "analytics/analytics_event_name.h"
#include "analytics/analytics_manager.h"
#include "kitchens/pasta/pasta_street.h"
#include "startup/upgrade_manager.h"
#include "state/run_context.h"
#include "state/stored_account.h"
#include "state/stored_ftue.h"
#include "state/stored_guides.h"
#include "state/stored_progress.h"
#include "state/stored_upgrades.h"
#include "tutorial/on_boarding.h"

namespace kalvette {

namespace {

constexpr int kLastLevel = 40;
constexpr AnalyticsEventName kCompleted[] = {pasta_street_level_40_completed, street_completed_pasta_street};

void ArmTutorial() {
  if (OnBoarding* guide = OnBoarding::Instance()) guide->onBoardingPlaying = true;
}

// The sent-once engagement reports of levels 6, 9 and 16.
struct Engagement {
  int level;
  const Stored<Flag>* sent;
  AnalyticsEventName event;
};
const Engagement kEngagements[] = {
    {6, &Global::ow_engagement_1, AnalyticsEventName::ow_engagement_1},
    {9, &Global::ow_engagement_2, AnalyticsEventName::ow_engagement_2},
    {16, &Global::ow_engagement_3, AnalyticsEventName::ow_engagement_3},
};

}  // namespace

const StreetLevels& PastaStreet::Levels() const {
  static const StreetLevels kLevels{.roundsTopGoal = true, .completedReports = kCompleted};
  return kLevels;
}

// The street's upgrade keys are older than the numbered ones: "IUL3", "interior2".
void PastaStreet::Join() const {
  AddPastaSteps();
  Global::UseUpgradeKeyForm(City(),
                            {.ingredient = "IUL", .product = "PUL", .appliance = "AUL", .exterior = "interior"});
}

void PastaStreet::ArmLevelLessons() const {
  // The first lessons; the garlic bread's comes with the level that unlocks it.
  if (!Global::isPastaOnBoardingDone.Get() && !Global::isCoffeeOnBoardingDone.Get()) ArmTutorial();
  const auto& streets = UpgradeManager::productUpgradePerCity;
  const auto city = static_cast<std::size_t>(City());
  const bool garlicBreadLevel = streets.size() > city && streets[city].productUpgrade.size() > 1 &&
                                Global::levelNumber == streets[city].productUpgrade[1].unlockLevel;
  if (!Global::isGarlicBreadOnBoardingDone.Get() && garlicBreadLevel) ArmTutorial();
}

void PastaStreet::MarkLevelWon(int levelNumber) const {
  if (!Global::isQDGameProgressionFiredForPastaLocationCompleted.Get() && levelNumber >= kLastLevel) {
    Global::isQDGameProgressionFiredForPastaLocationCompleted.Set(true);
  }
  for (const Engagement& e : kEngagements) {
    if (e.level != levelNumber || e.sent->Get()) continue;
    e.sent->Set(true);
    AnalyticsManager::SendAnalyticsEvent(e.event);
  }
}

}  // namespace kalvette
