#include "startup/street_art_view.h"

#include "map/city_selection_state.h"
#include "startup/city_download_popup.h"
#include "startup/game_bundles.h"
#include "title/main_menu_state.h"

namespace kalvette {

Game& AddStreetArt(platform::Scene& scene, platform::Node& owner, MainMenuState& title, CitySelectionState* map) {
  Game& game = owner.AddComponent<Game>();
  CityDownloadPopup& popup = AddCityDownloadPopup(scene, owner);
  if (map) popup.cityMapCanvas = map->CityMapScreenCanvas;
  game.downloadCityPopup = platform::Ref<CityDownloadPopup>(&popup);
  game.progressBar = popup.progressBar;
  game.progressText = popup.progressText;
  game.progressBarAllPatchDownloads = title.assetDownloadingBar;
  game.progressTextAllPatchDownloads = title.assetDownloadingText;
  platform::Ref<Game> bundles(&game);
  // Cancelling goes back to the map and stops whichever street was loading; a chef event's start
  // that waited on it gives its tickets back.
  popup.onCancel = [bundles] {
    if (Game* g = bundles.Get()) g->StopLoadingBundle(g->currentIndex);
    CitySelectionState::RefundCancelledEventStart();
  };
  return game;
}

}  // namespace kalvette
