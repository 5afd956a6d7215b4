// The chef events' checks of a map visit. Each check may open its event's
// main popup by itself, so each waits until the map is clear: no lesson step
// playing, no popup of the map's own and no event popup (the other chef
// event's or a star-jar panel). The celebrity chef's check comes a little
// after the challenge's, so that the two popups never open together.

#include <utility>

#include "events/event_popups.h"
#include "events/quillo_event_master.h"
#include "events/super_chef_master.h"
#include "map/city_selection_state.h"

namespace kalvette {
namespace {

constexpr double kBetweenChecks = 2.0;  // real seconds

}  // namespace

platform::Routine CitySelectionState::CheckChefEvents() {
  if (QuilloEventMaster* quillo = QuilloEventMaster::Instance()) quillo->ShowLauncherWhileOpen();
  co_await platform::Until(CityMapClear);
  if (SuperChefMaster* chef = SuperChefMaster::Instance()) chef->CheckForSuperChefEvent();
  co_await platform::RealSeconds(kBetweenChecks);
  co_await platform::Until([] { return !EventPopupShown(); });
  co_await platform::RealSeconds(kBetweenChecks);
  co_await platform::Until(CityMapClear);
  if (QuilloEventMaster* quillo = QuilloEventMaster::Instance()) quillo->CheckForQuilloEvent();
  chefEventChecks_ = {};
}

}  // namespace kalvette
