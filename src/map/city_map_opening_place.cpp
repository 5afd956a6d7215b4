// Where the map stands as it opens.

#include "map/city_map_opening.h"
#include "map/city_selection_state.h"
#include "platform/ui_rect.h"
#include "platform/ui_scroll_view.h"
#include "state/global.h"

namespace kalvette {

// Sets only the map's x, from the scroll view's width, the street played last and the next one to
// buy. With the map or the view's rectangle missing, the place stays as it was.
void CitySelectionState::PlaceOpening() {
  platform::UiRect* grid = gridPos.Get();
  const platform::UiScrollView* scroll = screenScroll.Get();
  const platform::UiRect* view = scroll ? scroll->node().GetComponent<platform::UiRect>() : nullptr;
  if (!grid || !view) return;
  grid->anchoredPosition.x = MapTables::OpeningScroll(Global::LatestPlayedCityID.Get(), NextToBuy(), view->Size().x);
}

}  // namespace kalvette
