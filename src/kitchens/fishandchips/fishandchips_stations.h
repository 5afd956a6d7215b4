#pragma once
// What the fish-and-chips street's pans fry, its cider taps pour and its
// tart stand holds.

#include "appliances/dessert_stand.h"
#include "appliances/pan_cooking.h"
#include "appliances/row_drink_filling.h"
#include "kitchen/kitchen_records.h"

namespace kalvette {

// Battered cod in a pan: it fries from "BeerBatter_CodCooking" to
// "CodCooked" in the pans' batch time, then burns to "Cod_Burnt". The
// pictures are the cod's, by the cod's level.
class CodPanCooking : public PanCooking {
 public:
  CodPanCooking(SpriteList cooked, SpriteList burnt) : cooked_(std::move(cooked)), burnt_(std::move(burnt)) {}
  int PreparationSeconds(const FryingPanDetails& pan) const override;
  bool Cook(FryingPanDetails& pan) const override;
  void AfterCooked(FryingPanDetails& pan) const override;
  // Nothing waits towards burning while a lesson step shows.
  bool WaitingMayStep(const FryingPanDetails&) const override;
  bool WaitingCounts() const override;
  bool Burn(FryingPanDetails& pan) const override;
  std::optional<SoundState> StartSound() const override { return SoundState::SFX_FRY_BREAKFAST; }

 private:
  SpriteList cooked_, burnt_;
};

// The cider taps: one glass each, filled in the taps' time.
const DrinkFilling& FishAndChipsCider();

// The cherry tart, the street's dessert, from its stored stock.
const DessertRules& FishAndChipsCherryTart();

}  // namespace kalvette
