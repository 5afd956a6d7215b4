// Where the map stands as it opens. A chef event's launcher comes up at the screen's right a moment
// after the map opens; if it would stand over the card the map opened on, and the player has not
// moved the map yet, the map glides that card clear of it.

#include <algorithm>
#include <cmath>

#include "events/quillo_event_master.h"
#include "events/super_chef_master.h"
#include "map/city_map_opening.h"
#include "map/city_map_slots.h"
#include "map/city_selection_state.h"
#include "platform/ui_rect.h"
#include "platform/ui_scroll_view.h"
#include "platform/world.h"
#include "state/global.h"

namespace kalvette {
namespace {

constexpr float kGlideSeconds = 0.35f;

bool Up(const platform::Ref<platform::Node>& icon) {
  const platform::Node* node = icon.Get();
  return node && node->ActiveInHierarchy();
}

float ChefLaunchersReserve() {
  const SuperChefMaster* chef = SuperChefMaster::Instance();
  const QuilloEventMaster* quillo = QuilloEventMaster::Instance();
  const bool up = (chef && Up(chef->superChefUIHandler.superChefIcon)) ||
                  (quillo && Up(quillo->quilloEventUIHandler.quilloEventIcon));
  return up ? mapslots::kChefLaunchersReach : 0.f;
}

}  // namespace

float CitySelectionState::OpeningScrollFor(float upperReserve) const {
  const platform::UiScrollView* scroll = screenScroll.Get();
  const platform::UiRect* view = scroll ? scroll->node().GetComponent<platform::UiRect>() : nullptr;
  if (!view) return 0;
  return MapTables::OpeningScroll(Global::LatestPlayedCityID.Get(), NextToBuy(), view->Size().x, upperReserve);
}

void CitySelectionState::PlaceOpening() {
  opening_ = {};
  platform::UiRect* grid = gridPos.Get();
  if (!grid || !screenScroll.Get()) return;
  opening_.reserve = ChefLaunchersReserve();
  opening_.from = opening_.to = opening_.shown = OpeningScrollFor(opening_.reserve);
  opening_.held = true;
  grid->anchoredPosition.x = opening_.shown;
}

void CitySelectionState::KeepOpeningClearOfLaunchers() {
  platform::UiRect* grid = gridPos.Get();
  if (!opening_.held || !grid) return;
  // Once the player (or anything else) has moved the map, it stays where it was put.
  if (std::abs(grid->anchoredPosition.x - opening_.shown) > 0.5f) {
    opening_.held = false;
    return;
  }
  if (const float reserve = ChefLaunchersReserve(); reserve > opening_.reserve) {
    opening_.reserve = reserve;
    opening_.from = opening_.shown;
    opening_.to = OpeningScrollFor(reserve);
    opening_.t = 0;
  }
  if (opening_.shown == opening_.to) return;
  opening_.t = std::min(1.f, opening_.t + platform::Time::unscaledDeltaTime() / kGlideSeconds);
  const float eased = opening_.t * opening_.t * (3 - 2 * opening_.t);
  opening_.shown = opening_.t >= 1 ? opening_.to : opening_.from + (opening_.to - opening_.from) * eased;
  grid->anchoredPosition.x = opening_.shown;
}

}  // namespace kalvette
