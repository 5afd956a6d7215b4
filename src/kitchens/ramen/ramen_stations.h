#pragma once
// What the ramen street's noodle pans boil, its kombucha taps pour and its
// mochi stand holds.

#include "appliances/dessert_stand.h"
#include "appliances/drink_filling.h"
#include "appliances/pan_cooking.h"
#include "kitchen/kitchen_levels.h"
#include "kitchen/kitchen_records.h"
#include "kitchens/ramen/ramen_sounds.h"

namespace kalvette {

class RamenStreetKitchenManager;

// Noodles boil from "Noodles_Cooking" to "Noodles_Cooked", then burn.
class NoodlePanCooking : public PanCooking {
 public:
  explicit NoodlePanCooking(const RamenStreetKitchenManager& kitchen) : kitchen_(kitchen) {}
  int PreparationSeconds(const FryingPanDetails& pan) const override;
  bool Cook(FryingPanDetails& pan) const override;
  bool WaitingMayStep(const FryingPanDetails& pan) const override { return true; }
  bool WaitingCounts() const override;
  bool Burn(FryingPanDetails& pan) const override;
  std::optional<SoundState> StartSound() const override { return RamenSound::SFX_NOODLES_COOKING; }
  // Cooked noodles ding once, the ready ding, in place of the pans' prepared chime.
  SoundState CookedSound() const override { return SoundState::SFX_ITEM_READY; }

 private:
  const RamenStreetKitchenManager& kitchen_;
};

class KombuchaFilling : public DrinkFilling {
 public:
  int FillSeconds() const override;
  int DrinkLevel() const override;
  DrinkProduct Ready() const override;
  // The tap's start and the cup's fill, then the kombucha's own pour.
  std::vector<SoundState> StartSounds() const override {
    return {SoundState::SFX_EXPRESSO_START, SoundState::SFX_CUP_FILLING, RamenSound::SFX_BEVERAGE_POURING};
  }
  SoundState ReadySound() const override { return SoundState::SFX_ITEM_READY; }
};

// The mochi, the street's dessert, from its stored stock.
const DessertRules& RamenMochi();

}  // namespace kalvette
