#pragma once
// The ice cream street's two rushes. Every flavour served within ten
// seconds: the first flavour of a window opens it, and only a flavour not
// yet marked counts, so a second lavender cone neither counts nor opens a
// second, earlier-closing check. Three smoothies within fifteen seconds: the
// first opens the window, the others add to it. Both start each level closed.

#include <array>

#include "kitchen/kitchen_timed_window.h"
#include "kitchens/icecream/icecream_product_ids.h"

namespace kalvette {

class IcecreamRushes {
 public:
  static constexpr double kFlavourSeconds = 10;
  static constexpr double kSmoothieSeconds = 15;

  static IcecreamRushes& Of();  // the street's, for its serve profile

  // `owner` runs the window's check later: the kitchen, or whatever outlives the window.
  void ConeServed(platform::Component& owner, int productId);
  void SmoothieServed(platform::Component& owner);
  void Close();  // a level starts: nothing pending, nothing counted

  std::array<bool, icecream::kMakers> icecreamFlavoursList{};
  int icecreamFlavoursListCounter = 0;
  int smoothiesInWindow = 0;

  // The checks as their windows end.
  void ServeAllYourFlavoursOfIceCreamIn10Seconds();
  void Serve3SmoothiesIn15Sec();

 private:
  TimedWindow flavours_{icecreamFlavoursListCounter, kFlavourSeconds,
                        [this] { ServeAllYourFlavoursOfIceCreamIn10Seconds(); }};
  TimedWindow smoothies_{smoothiesInWindow, kSmoothieSeconds, [this] { Serve3SmoothiesIn15Sec(); }};
};

}  // namespace kalvette
