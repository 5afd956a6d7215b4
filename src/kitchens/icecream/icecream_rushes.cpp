/*
 * Counts served flavours and smoothies in two timed windows and has the missions check the result
 * as a window ends. One shared object holds both counts and the flavour marks. A flavour is marked
 * before it is counted, so a count of four means four different flavours.
 */
#include "kitchens/icecream/icecream_rushes.h"

#include "kitchens/icecream/icecream_menu.h"
#include "missions/mission_system_manager.h"
#include "state/stored_street_counters.h"

namespace kalvette {

IcecreamRushes& IcecreamRushes::Of() {
  static IcecreamRushes rushes;
  return rushes;
}

void IcecreamRushes::ConeServed(platform::Component& owner, int productId) {
  const auto flavour = icecream::FlavourOf(productId);
  if (!flavour) return;
  bool& marked = icecreamFlavoursList[static_cast<std::size_t>(*flavour)];
  if (marked) return;
  marked = true;
  flavours_.Count(owner);
}

void IcecreamRushes::SmoothieServed(platform::Component& owner) {
  smoothies_.Count(owner);
  // Stored after Count, so the number includes this smoothie.
  Global::NoOf3SmoothiesIn15SecInIceCream.Set(smoothiesInWindow);
}

void IcecreamRushes::Close() {
  flavours_.Close();
  smoothies_.Close();
  icecreamFlavoursList = {};
  Global::NoOf3SmoothiesIn15SecInIceCream.Set(0);
}

void IcecreamRushes::ServeAllYourFlavoursOfIceCreamIn10Seconds() {
  if (icecreamFlavoursListCounter >= icecream::kMakers)
    MissionSystemManager::CheckTimedServe("ServeAllYourFlavoursOfIceCreamIn10Seconds");
  icecreamFlavoursListCounter = 0;
  // Marks and counter are cleared together; a mark left set would keep its flavour from counting
  // in the next window.
  icecreamFlavoursList = {};
}

// The mission judges the stored count against its target; it keeps a count that completed it.
void IcecreamRushes::Serve3SmoothiesIn15Sec() {
  Global::NoOf3SmoothiesIn15SecInIceCream.Set(smoothiesInWindow);
  MissionSystemManager::CheckTimedServe("Serve3SmoothiesIn15Sec");
  smoothiesInWindow = 0;
}

}  // namespace kalvette
