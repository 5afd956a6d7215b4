// A chef event's level opens in the event's street. A street whose art comes as a
// download fetches it first, behind the download popup, or reads it from the
// cache; the level-start popup stays under the download so that backing out of
// it gives the tickets back. Without this the kitchen opened with nothing drawn.
#include "level/play_mode.h"
#include "map/city_selection_state.h"
#include "map/map_tables.h"
#include "platform/routine.h"
#include "startup/city_download_popup.h"
#include "startup/game_bundles.h"
#include "state/run_context.h"

namespace kalvette {
namespace {

bool ArtMissing(int city) {
  return MapTables::IsStreet(city) && MapTables::Look(city).artDownloaded &&
         !Game::myBundle[static_cast<std::size_t>(city)];
}

}  // namespace

void CitySelectionState::OpenEventStreet(int city, std::function<void()> open) {
  if (eventStreetWait_) StopRoutine(std::exchange(eventStreetWait_, {}));
  Game* game = Game::instance();
  if (!ArtMissing(city) || !game) return open();
  game->StartRoutine(game->LoadCityImages(city));
  eventStreetWait_ = StartRoutine(OpenEventStreetWhenArtIsIn(city, std::move(open)));
}

platform::Routine CitySelectionState::OpenEventStreetWhenArtIsIn(int city, std::function<void()> open) {
  co_await platform::Until([city] { return !ArtMissing(city); });
  eventStreetWait_ = {};
  if (Game* game = Game::instance()) {
    if (CityDownloadPopup* popup = game->downloadCityPopup.Get(); popup && popup->IsShown()) popup->Hide();
  }
  open();
}

void CitySelectionState::CancelEventStreet() {
  if (!eventStreetWait_) return;
  StopRoutine(std::exchange(eventStreetWait_, {}));
  // Backed out of the download: the map stays the map, not an event level's way in.
  PlayMode::Enter(PlayModeKind::kCity);
  Global::isGamePlayState = false;
}

}  // namespace kalvette
