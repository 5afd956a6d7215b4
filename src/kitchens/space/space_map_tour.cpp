#include "kitchens/space/space_map_tour.h"

#include <algorithm>

#include "kitchens/space/space_step_ids.h"
#include "kitchens/space/space_street.h"
#include "level/player_experience.h"
#include "map/city_selection_state.h"
#include "map/map_tables.h"
#include "map/street_map_card.h"
#include "platform/routine.h"
#include "platform/ui_rect.h"
#include "platform/ui_scroll_view.h"
#include "platform/world.h"
#include "shell/menu_system.h"
#include "state/city_arrays.h"
#include "state/global_tables.h"
#include "state/stored_guides.h"
#include "tutorial/lesson_flow.h"
#include "tutorial/on_boarding.h"

namespace kalvette::space_tour {

namespace {

constexpr auto kCity = static_cast<std::size_t>(SpaceStreet::kCity);

InGameBoardingIDs Id(int step) { return static_cast<InGameBoardingIDs>(step); }

bool Locked() { return !Global::citiesUnlocked[kCity]; }

// The street's unlock level is read as reached: the tour points at the
// button the player may now use, while the street is still locked.
bool Due() {
  return !Global::IsSpaceStreetTripOnBoardingDone.Get() && Locked() &&
         PlayerExperience::PL() >= Global::unlockCityExperienceLevel[kCity] && OnBoarding::Instance() &&
         !OnBoarding::Instance()->onBoardingPlaying;
}

constexpr double kGlideSeconds = 0.6;

// Where the map shows the street's card in the middle of its view. The view
// lies between the buttons' bars and is narrower on a squarer screen: there a
// card placed for a wide one stood half under the left bar.
float CardInView(const platform::UiScrollView& scroll) {
  const auto* view = scroll.node().GetComponent<platform::UiRect>();
  const float width = view ? view->Size().x : 1280.f;
  if (width >= MapTables::kMapWidth) return 0;
  const float x = MapTables::CardAt(SpaceStreet::kCity).x;
  return std::clamp((x - width / 2) / (MapTables::kMapWidth - width), 0.f, 1.f);
}

// The map stands still under the guide with the back key held; then, the
// tour still on and the street still locked, it glides to the street's card
// and the guide points at it. A tour cut short (the street bought meanwhile, or
// the guide gone) gives the map its scrolling back all the same: nothing else
// would, and the later streets' cards could never be brought into view.
platform::Routine ToTheButton(MapTourHost host) {
  co_await platform::Seconds(0.75 * kTourSeconds);
  MenuSystem::isBackDisabled = false;
  Global::BubbleteaunlockonboardingDone.Set(true);
  OnBoarding* guide = OnBoarding::Instance();
  if (!guide || !guide->onBoardingPlaying || !lessons::Showing(cityMapScreenMovement) || !Locked()) {
    if (host.scroll) host.scroll(true);
    // Bought already, the street needs no pointing at: the guide goes instead of holding every later lesson.
    if (guide && lessons::Showing(cityMapScreenMovement) && !Locked()) {
      guide->HideInGameOnBoarding(Id(cityMapScreenMovement));
      guide->onBoardingPlaying = false;
    }
    co_return;
  }
  guide->HideInGameOnBoarding(Id(cityMapScreenMovement));
  CitySelectionState* map = CitySelectionState::instance();
  if (platform::UiScrollView* scroll = map ? map->screenScroll.Get() : nullptr) {
    const glm::vec2 from = scroll->NormalizedPosition();
    const float to = CardInView(*scroll);
    for (double t = 0; t < kGlideSeconds; t += platform::Time::deltaTime()) {
      scroll->SetNormalizedPosition({from.x + (to - from.x) * static_cast<float>(t / kGlideSeconds), from.y});
      co_await platform::EndOfFrame();
    }
    scroll->SetNormalizedPosition({to, from.y});
  }
  if (host.scroll) host.scroll(true);
  guide->DisplayInGameOnBoarding(Id(tapOnSpaceStreetUnlockBtn));
}

void Start(const MapTourHost& host) {
  OnBoarding* guide = OnBoarding::Instance();
  if (!guide || !host.map) return;
  guide->onBoardingPlaying = true;
  MenuSystem::isBackDisabled = true;
  if (host.scroll) host.scroll(false);
  guide->DisplayInGameOnBoarding(Id(cityMapScreenMovement));
  host.map->StartRoutine(ToTheButton(host));
}

// Choosing the space street ends the tour; another street leaves it showing.
void CitySelected(int city) {
  OnBoarding* guide = OnBoarding::Instance();
  if (city != SpaceStreet::kCity || !guide || !lessons::Showing(tapOnSpaceStreetUnlockBtn)) return;
  guide->HideInGameOnBoarding(Id(tapOnSpaceStreetUnlockBtn));
  guide->onBoardingPlaying = false;
  Global::IsSpaceStreetTripOnBoardingDone.Set(true);
  MenuSystem::isBackDisabled = false;
}

}  // namespace

const StreetMapTour& Tour() {
  static const StreetMapTour tour{.due = Due, .start = Start, .citySelected = CitySelected};
  return tour;
}

}  // namespace kalvette::space_tour
