#pragma once
// The sandwich grill: it takes a whole sandwich built on a plate, shows its
// layers raw, toasts them after the grill's time and burns them when the
// sandwich is left too long. A toasted sandwich is served from the grill or
// moved to a free plate; a burnt one only goes in the bin.

#include <string>

#include "appliances/pan_cooking.h"
#include "kitchen/kitchen_records.h"

namespace kalvette {

class FryingPanDetails;
class SandwichKitchenManager;

// The pictures of a sandwich's layers, by layer child index and level.
struct SandwichLooks {
  std::array<SpriteList, 8> raw, toasted, burnt;
};

class SandwichGrilling : public PanCooking {
 public:
  explicit SandwichGrilling(const SandwichKitchenManager& kitchen) : kitchen_(kitchen) {}
  int PreparationSeconds(const FryingPanDetails& pan) const override;
  bool Cook(FryingPanDetails& pan) const override;
  bool WaitingMayStep(const FryingPanDetails&) const override { return true; }
  bool WaitingCounts() const override;
  bool Burn(FryingPanDetails& pan) const override;
  void ClearItem(FryingPanDetails& pan) const override;
  std::optional<SoundState> StartSound() const override { return SoundState::SFX_FRY_SANDWICH; }
  SoundState BurntSound() const override { return SoundState::SFX_CAKE_BURNT; }
  // A burnt sandwich waits for the bin; it never counts as a meal left burning.
  bool CountsBurntMinute() const override { return false; }

 private:
  const SandwichKitchenManager& kitchen_;
};

// Starts the grill on the sandwich whose dish key is `key` ("28,29,33,"):
// the layers it names show raw and stack, and the grill counts its time.
void StartSandwichGrill(FryingPanDetails& pan, const std::string& key, const SandwichKitchenManager& kitchen);

}  // namespace kalvette
