// What experience tells live operations (kept apart from the curve's code: the
// service's header brings the save document's records with it).

#include "analytics/analytics_manager.h"
#include "analytics/swrve_manager.h"
#include "level/player_experience.h"
#include "map/city_selection_state.h"
#include "state/city_arrays.h"

namespace kalvette {

void PlayerExperience::SwrveLocationAvailable(int cityId) {
  SwrveManager* swrve = SwrveManager::Existing();
  if (!swrve) return;
  const bool challenge = Global::isChallangeUnlocked[cityId] && Global::isChallengeEnabled[cityId] &&
                         !CitySelectionState::isPlayButtonClicked;
  LiveOpsPayload payload = {{"location_name", AnalyticsManager::GetCityNameBasedOnID(cityId)},
                            {"location_id", std::to_string(cityId + 1)},
                            {"level_number", "0"},
                            {"mode", challenge ? "challenge" : "campaign"}};
  swrve->LogEvent(AnalyticsManager::GetSwrveEventName(AnalyticsEventName::swrve_Location_Available), payload);
}

}  // namespace kalvette
