#pragma once
// What the Alpine street's induction pans cook, and its black forest cake.

#include <string>

#include "appliances/dessert_stand.h"
#include "appliances/pan_cooking.h"
#include "kitchen/kitchen_levels.h"
#include "kitchen/kitchen_records.h"

namespace kalvette {

class AlpineKitchenManager;

// A pan of one group cooks its food from "<stem>_Cooking" to "<stem>_Cooked",
// then burns to "<stem>_Burnt": the bratwurst in its pans, the rosti in its
// own, where cheese melted on it first makes it "Rosti_Ready".
class AlpinePanCooking : public PanCooking {
 public:
  AlpinePanCooking(const AlpineKitchenManager& kitchen, std::string stem, int ingredient, int applianceRow)
      : kitchen_(kitchen), stem_(std::move(stem)), ingredient_(ingredient), row_(applianceRow) {}
  int PreparationSeconds(const FryingPanDetails& pan) const override;
  bool Cook(FryingPanDetails& pan) const override;
  // Nothing waits towards burning while a lesson step shows.
  bool WaitingMayStep(const FryingPanDetails&) const override;
  bool WaitingCounts() const override;
  bool Burn(FryingPanDetails& pan) const override;
  std::optional<SoundState> StartSound() const override { return SoundState::SFX_CORN_DOG_FRY; }
  void ClearItem(FryingPanDetails& pan) const override;

 private:
  const AlpineKitchenManager& kitchen_;
  std::string stem_;
  int ingredient_;
  int row_;
};

// The black forest cake, the street's dessert, from its stored stock.
const DessertRules& AlpineBlackForestCake();

}  // namespace kalvette
