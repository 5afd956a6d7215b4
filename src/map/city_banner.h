#pragma once
// The banner of the street a player level-up opens, on the title screen's
// street-unlocked popup: the street's shop front and its name, one banner per
// street but the barbecue and space streets, which are announced without one.
// The experience settlement names the street in `index` and shows it.

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/node.h"
#include "platform/object.h"
#include "platform/scene.h"

namespace kalvette {

class MainMenuState;

class EnableCityBanner : public platform::Component {
 public:
  static EnableCityBanner* instance() { return platform::Instance<EnableCityBanner>::Get(); }
  static inline int index = -1;  // the street whose banner shows; -1: none

  std::vector<platform::Ref<platform::Node>>
      cityBanner;                                // by slot (the city number, less one past the barbecue street)
  platform::Ref<platform::Node> defaultPicture;  // the popup's own picture, hidden under a banner

  // The slot of a street's banner; -1 for a street without one.
  static int SlotOf(int city);
  void OnEnableCustom();
  void OnDisableCustom();
};

// The notice's own copy of a street's shop front: baked onto a small page of its
// own, so the notice over a result does not put the city map's pages on the device.
std::string NoticeShopFront(int city);

// Adds the banners to the title screen's street-unlocked popup.
void AddCityBanners(MainMenuState& title);

}  // namespace kalvette
