// The bakery street's levels and the lessons its early levels teach.

#include <cstddef>

#include "analytics/analytics_event_name.h"
#include "kitchens/bakery/bakery_street.h"
#include "state/city_arrays.h"
#include "state/stored_guides.h"

namespace kalvette {

namespace {

constexpr AnalyticsEventName kCompleted[] = {street_completed_bakers_street};

// A lesson of the early levels counts as learnt once the street is open past
// the level that teaches it, so replaying that level does not teach again.
struct LearntBeyond {
  int openedPast;  // the street's unlock mark above this level
  const Stored<Flag>* done;
};
constexpr LearntBeyond kLearntBeyond[] = {
    {1, &Global::isBakerFirstOrderOnBoardingDone},
    {4, &Global::isBakerGlazeButterCakeOnBoardingDone},
    {4, &Global::IsGlazeUnlockingOnBoardingDone},
    {7, &Global::IsMeringueForGarnishingOnBoardingDone},
};

}  // namespace

const StreetLevels& BakeryStreet::Levels() const {
  static const StreetLevels kLevels{.completedReports = kCompleted};
  return kLevels;
}

void BakeryStreet::ArmLevelLessons() const {
  const auto city = static_cast<std::size_t>(City());
  if (city >= Global::latestLevelUnlocked.size()) return;
  const int opened = Global::latestLevelUnlocked[city];
  for (const LearntBeyond& rule : kLearntBeyond) {
    if (opened > rule.openedPast) rule.done->Set(true);
  }
}

}  // namespace kalvette
