// The map's shortcut back to the street played last, and the once-a-run
// report of the platform sign-in. The shortcut is a live switch: with it off
// the map keeps no such button; with no street played yet it stays hidden.

#include <algorithm>
#include <utility>

#include "analytics/analytics_manager.h"
#include "analytics/swrve_manager.h"
#include "events/quillo_event_master.h"
#include "events/super_chef_master.h"
#include "map/city_selection_state.h"
#include "map/map_tables.h"
#include "platform/ui_rect.h"
#include "shell/main_menu_links.h"
#include "shell/menu_system.h"
#include "shell/menu_system_nodes.h"
#include "shell/sound_state.h"
#include "startup/google_play_services.h"
#include "state/city_arrays.h"
#include "state/run_context.h"
#include "state/stored_events.h"

namespace kalvette {
namespace {

bool ShortcutSwitchedOn() {
  const SwrveManager* live = SwrveManager::GetInstance();
  return live && live->RedirectToLastPlayedCity();
}

bool Open(int city) {
  return MapTables::IsStreet(city) &&
         (MapTables::Look(city).openFromStart ||
          (city < Global::totalNumberOfCities && Global::citiesUnlocked[static_cast<std::size_t>(city)]));
}

// A street that is no longer open (or never was) gives way to the newest open one.
int PlayableLastCity() {
  int city = CitySelectionState::LastPlayedCityID.Get();
  if (!Open(city)) {
    city = std::max(0, Global::latestCityUnlocked - 1);
    CitySelectionState::LastPlayedCityID.Set(city);
  }
  return city;
}

// A chef event that runs on the street played last takes the shortcut's tap.
bool OpenedChefEventOf(int city) {
  if (QuilloEventMaster* quillo = QuilloEventMaster::Instance(); quillo &&
                                                                 Global::QuilloEventCityIDFromServer.Get() == city &&
                                                                 QuilloEventMaster::IsQuilloEventActivatedForplayer()) {
    quillo->quilloEventUIHandler.TapOnGetStart();
    return true;
  }
  if (SuperChefMaster* chef = SuperChefMaster::Instance();
      chef && Global::superChefCityIDFromServer.Get() == city && SuperChefMaster::IsSuperChefEventActive()) {
    chef->superChefUIHandler.TapOnGetStart();
    return true;
  }
  return false;
}

}  // namespace

void CitySelectionState::ShowNavigationButton() {
  const bool shown = ShortcutSwitchedOn() && LastPlayedCityID.Get() != -1;
  if (!shown) {
    SetShown(navigationButton, false);
    return;
  }
  const int city = PlayableLastCity();
  for (std::size_t i = 0; i < navigationButtonItemObjects.size(); ++i) {
    SetShown(navigationButtonItemObjects[i], static_cast<int>(i) == city);
  }
  SetShown(navigationButton, true);
}

void CitySelectionState::LastPlayedCityNavigationButton() {
  if (!ShortcutSwitchedOn() || MenuSystem::isBackDisabled) return;
  TitleLinks::PlaySFX(SoundState::SFX_BUTTON_TAP);
  if (OpenedChefEventOf(LastPlayedCityID.Get())) {
    AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::shortcut_play_button_tapped);
    return;
  }
  const int city = PlayableLastCity();
  for (std::size_t i = 0; i < navigationButtonItemObjects.size(); ++i) {
    SetShown(navigationButtonItemObjects[i], static_cast<int>(i) == city);
  }
  // The street's own play, unless its bought-in challenge is what the player comes back to.
  const int challenge = Global::cityIDForEnableChallenge.Get();
  isPlayButtonClicked =
      !(challenge == city && challenge >= 0 && Global::isChallengeEnabled[static_cast<std::size_t>(challenge)] &&
        MenuSystem::CheckInternetConnection());
  SetStatScreen(city);
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::shortcut_play_button_tapped);
}

void CitySelectionState::ReportPlatformLoginOnce() {
  if (isGplayEventFired || !GooglePlayServices::IsAuthenticated()) return;
  isGplayEventFired = true;
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::gplay_login);
}

}  // namespace kalvette
