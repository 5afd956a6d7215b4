// The dumpling steamer at the right end of the counter: a tap on the tray of
// folded dumplings sets a batch boiling in the stew pot, and the dumplings
// wait in their baskets beside it until they are served.

#include <string>

#include "appliances/potato_wedges_manager.h"
#include "kitchen/pan_plate_scene.h"
#include "kitchens/asian/asian_art_names.h"
#include "kitchens/asian/asian_kitchen_manager.h"
#include "kitchens/asian/asian_scene.h"
#include "kitchens/asian/asian_stations.h"

namespace kalvette {

namespace art = asian_art;

// The pot stands at the top of the right end, the raw dumplings on its left
// half, the five baskets in two columns below it; every tap target is a
// finger wide and none reaches another.
void BuildAsianSteamer(AsianSceneParts& parts) {
  constexpr int kLockOrder = 12;
  pan_plate_scene::Appetizer steamer;
  steamer.at = {1190, 424};
  steamer.name = "Dumpling Steamer";
  steamer.bodyStem = std::string(art::kStewPot);
  steamer.busyStem = std::string(art::kStewPotBusy);
  steamer.rawAt = {1146, 440};
  steamer.rawStem = std::string(art::kDumplingRaw);
  steamer.places = {{1234, 440}, {1146, 508}, {1234, 508}, {1146, 572}, {1234, 572}};
  steamer.pieceRise = 6;
  steamer.placeName = "Dumpling Basket";
  steamer.placeSprite = std::string(art::kDumplingBasket);
  steamer.pieceStem = std::string(art::kDumpling);
  steamer.finger = {86, 64};
  steamer.drawLock = [&parts](platform::Node& cover) { DrawLockedPlace(parts, cover, kLockOrder); };
  steamer.steam = std::string(art::kSteam);
  steamer.product = &AsianDumplings();
  platform::Node& pot = pan_plate_scene::BuildAppetizer(parts.manager, parts.kitchen, parts.Art(), steamer);
  // The baskets of levels 0 and 1 look alike; the art draws three.
  if (auto* batch = pot.GetComponent<PotatoWedgesManager>()) {
    const SpriteList& looks = parts.manager.dumplingDeliverySprites;
    for (std::size_t level = 0; level < batch->appetizerUpgrade.size() && level < looks.size(); ++level) {
      for (auto& sprite : batch->appetizerUpgrade[level].sprite) sprite = looks[level];
    }
  }
}

}  // namespace kalvette
