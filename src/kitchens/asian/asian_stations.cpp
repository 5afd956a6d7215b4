#include "kitchens/asian/asian_stations.h"

#include <algorithm>

#include "appliances/drink_dispenser.h"
#include "appliances/pan_cooking_rows.h"
#include "kitchen/products.h"
#include "kitchens/asian/asian_kitchen_manager.h"
#include "kitchens/asian/asian_product_ids.h"
#include "kitchens/asian/asian_sounds.h"
#include "kitchens/asian/asian_street.h"
#include "platform/particle_system.h"
#include "state/stored_desserts.h"
#include "state/stored_unlocks.h"

namespace kalvette {

using K = AsianKitchenManager;

// A pot starts pouring with the espresso machine's hiss.
DrinkRow AsianTeaRow() {
  return {.applianceRow = K::teaPots,
          .productRow = K::teaRow,
          .productId = AsianProductIds::greenTea,
          .xp = &Products::asianGreenTeaXP,
          .startSounds = {SoundState::SFX_EXPRESSO_START}};
}

const DessertRules& AsianPudding() {
  static const DessertRules rules{.city = AsianStreet::kCity,
                                  .productId = AsianProductIds::pudding,
                                  .unlocked = Global::AsianPuddingUnlocked,
                                  .stock = Global::AsianPuddingCount,
                                  .productRow = K::puddingRow,
                                  .xp = &Products::asianPuddingXP};
  return rules;
}

void AsianTeaFilling::AfterReady(BeverageManager& machine, int slot) const {
  const auto at = static_cast<std::size_t>(slot);
  if (slot < 0 || at >= machine.steamParticle.size() || !machine.steamParticle[at]) return;
  platform::ParticleSystem& steam = *machine.steamParticle[at];
  steam.node().SetActive(true);
  steam.Play();
}

int AsianTeaFilling::StreamSpot() const { return rows::Shown(rows::Appliance(K::teaPots)); }

// A finer pot's spout sits a little lower over its glass.
float AsianTeaFilling::StreamLifetime() const {
  static constexpr float kFall[] = {0.3f, 0.275f, 0.275f, 0.285f};
  return kFall[std::clamp(StreamSpot(), 0, 3)];
}

// The steamer is a pot with no door: it boils while the batch cooks.
const BatchProduct& AsianDumplings() {
  static const BatchProduct batch{.id = AsianProductIds::dumpling,
                                  .xp = &Products::asianDumplingXP,
                                  .applianceRow = K::dumplingSteamer,
                                  .productRow = K::dumplingRow,
                                  .cookingSound = AsianSound::SFX_ASIAN_DUMPLING_BOILING,
                                  .openTop = true,
                                  .lidSound = AsianSound::SFX_WAFFLE_CLOSE,
                                  // The steamer is off and open as it dings; the baskets fill a moment later.
                                  .readyPause = 0.2,
                                  .doneAtReady = true};
  return batch;
}

}  // namespace kalvette
