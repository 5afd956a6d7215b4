/*
 * Restarts the clock that times the gap between level-ups, and returns the analytics values to
 * their defaults. Both work on shared globals, and the clock's start point is savedDate.
 */
#include "state/session_resets.h"

#include "platform/services.h"
#include "state/analytics_context.h"
#include "state/date_text.h"
#include "state/run_context.h"
#include "state/stored_progress.h"
#include "state/vx_data.h"

namespace kalvette::Global {

void ResetData() {
  const platform::DateTime now = platform::Services::Clock().LocalNow();
  // Has to be taken before savedDate is overwritten below, or the span would be zero.
  const platform::TimeSpan span = now - savedDate;
  // A span of 1 day, 2 hours, 3 minutes and 4 seconds gives 7200 + 180 + 4 = 7384.
  totalSecondsForPlayerLevelUp = static_cast<float>(span.Hours() * 3600 + span.Minutes() * 60 + span.Seconds());
  levelPlayedSincePlayerLevelUp.Set(0);
  savedDate = now;
}

void SavePlayerLevelUpDay() {
  // Moves savedDate to now first, so the text stored below is the new time.
  ResetData();
  VX_Data::SetString("currentDay", DateText(savedDate));
}

void LoadPlayerLevelUpDay() {
  const std::string ignored = VX_Data::GetString("currentDay", DateText(platform::Services::Clock().LocalNow()));
  (void)ignored;
}

void ResetFlurryData() {
  cancellationMessage = "no_internet_connection";
  // This and loadDelay belong to the run context, so the reset reaches past the analytics fields.
  latestCityUnlocked = 1;
  dismissType = "close_button";
  loadDelay = 0;
  totalSecondsForPlayerLevelUp = 0;
  tapCount = 0;
  tappedInside = false;
  totalItemsOrdered = 0;
  totalItemsServed = 0;
  tipAmount = 0;
  itemCurrentUpgradeLevel = 0;
  upgradeItemID = 0;
  itemNextUpgradeLevel = 0;
  noOfFriendsInvited = 0;
  itemServed.clear();
  orderedItemsList.clear();
  missionAchievementID.clear();
  delayInDelivery = 0;
  missionCompletedCount = 0;
  achievementCompletedCount = 0;
}

}  // namespace kalvette::Global
