/*
 * Works out from the makers' shared switches and parts, afresh on each call, whether a cone is
 * still being poured.
 */
#include "kitchens/icecream/icecream_still_pouring.h"

#include "kitchens/icecream/icecream_makers.h"

namespace kalvette {

namespace {
const IcecreamMakerParts* PartsOf(int maker) {
  IcecreamMakers* makers = IcecreamMakers::instance();
  if (!makers || maker < 0 || maker >= IcecreamMakers::kMakers) return nullptr;
  return &makers->makers[static_cast<std::size_t>(maker)];
}
}  // namespace

bool ConeUnderMaker::StillCooking() const {
  IcecreamMakers* makers = IcecreamMakers::instance();
  const IcecreamMakerParts* parts = PartsOf(maker);
  // The parts test must come first: it also rules out missing makers and a bad index.
  if (!parts || !makers->isicecreamOnOff[static_cast<std::size_t>(maker)]) return false;
  return parts->coneStands && parts->coneStands->ActiveSelf();
}

// Climbs from the touched node and stops short of this slot; a maker's head on the way means the
// touch is for the switch.
bool ConeUnderMaker::StillCookingUnder(const platform::Node& touched) const {
  for (const platform::Node* n = &touched; n && n != &node(); n = n->Parent()) {
    if (n->GetComponent<IcecreamMakerDetails>()) return false;
  }
  return StillCooking();
}

platform::Node& ConeUnderMaker::CookingSign() {
  const IcecreamMakerParts* parts = PartsOf(maker);
  return parts && parts->lightOn ? parts->lightOn->node() : node();
}

}  // namespace kalvette
