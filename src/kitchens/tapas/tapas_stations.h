#pragma once
// What the tapas street's pans fry, its fresca dispensers pour and its cake
// stand holds.

#include "appliances/dessert_stand.h"
#include "appliances/pan_cooking.h"
#include "appliances/row_drink_filling.h"
#include "kitchen/kitchen_records.h"
#include "kitchens/tapas/tapas_rows.h"

namespace kalvette {

// One pan group's tapa: it fries from "<name>_Cooking" to "<name>", then burns
// to "<name>_Burnt". Each group has its own preparation time and pictures.
class TapaPanCooking : public PanCooking {
 public:
  TapaPanCooking(const tapas::PanGroup& group, SpriteList cooked, SpriteList burnt)
      : group_(group), cooked_(std::move(cooked)), burnt_(std::move(burnt)) {}
  int PreparationSeconds(const FryingPanDetails& pan) const override;
  bool Cook(FryingPanDetails& pan) const override;
  bool WaitingMayStep(const FryingPanDetails&) const override { return true; }
  bool WaitingCounts() const override;
  bool Burn(FryingPanDetails& pan) const override;
  // The pans fry quietly: the tap that fills one has already made its sound.
  std::optional<SoundState> StartSound() const override { return std::nullopt; }

 private:
  const tapas::PanGroup& group_;
  SpriteList cooked_, burnt_;
};

// A fresca's dispenser: its own row times the cup. Outside the chef challenge
// the fill time is kept for the filling sound's length.
class FrescaFilling : public RowDrinkFilling {
 public:
  explicit FrescaFilling(const tapas::Fresca& fresca);
  int FillSeconds() const override;
  // A full cup says which fresca it holds, so four dispensers side by side
  // are told apart: "Main Beverage" followed by the fruit's name.
  void AfterReady(BeverageManager& machine, int slot) const override;

 private:
  const tapas::Fresca& fresca_;
};

// The tres leches cake, the street's dessert, from its stored stock.
const DessertRules& TapasTresLechesCake();

}  // namespace kalvette
