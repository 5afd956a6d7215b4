#pragma once
// What the barbecue street's grill pans cook and its root beer tap pours.

#include "appliances/dessert_stand.h"
#include "appliances/drink_filling.h"
#include "appliances/pan_cooking.h"
#include "kitchen/kitchen_levels.h"
#include "kitchen/kitchen_records.h"
#include "kitchens/barbecue/bbq_sounds.h"

namespace kalvette {

class BBQKitchenManager;

// A chop grills from "PorkChops_Cooking" to "PorkChops_Cooked", then burns.
class BbqPanCooking : public PanCooking {
 public:
  explicit BbqPanCooking(const BBQKitchenManager& kitchen) : kitchen_(kitchen) {}
  int PreparationSeconds(const FryingPanDetails& pan) const override;
  bool Cook(FryingPanDetails& pan) const override;
  bool WaitingMayStep(const FryingPanDetails& pan) const override { return true; }
  bool WaitingCounts() const override;
  bool Burn(FryingPanDetails& pan) const override;
  std::optional<SoundState> StartSound() const override { return BbqSound::SFX_BBQ_CHICKEN_GRILLING; }

 private:
  const BBQKitchenManager& kitchen_;
};

class RootBeerFilling : public DrinkFilling {
 public:
  int FillSeconds() const override;
  int DrinkLevel() const override;
  DrinkProduct Ready() const override;
  // The tap runs with the beer's own pour over the cup filling.
  std::vector<SoundState> StartSounds() const override {
    return {SoundState::SFX_CUP_FILLING, BbqSound::SFX_BEER_FILLING};
  }
};

// The key lime pie, the street's dessert, from its stored stock.
const DessertRules& BbqKeyLimePie();

}  // namespace kalvette
