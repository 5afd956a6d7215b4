#pragma once
// A dispensed drink told by one row: which appliance row times the cup,
// which product row prices it and shows its level, its product id, its
// experience and the sounds a cup starts with. Most streets' drinks are one
// such row.

#include <vector>

#include "appliances/drink_filling.h"
#include "shell/sound_state.h"

namespace kalvette {

struct DrinkRow {
  int applianceRow = 0;  // the dispensers: their time to fill a cup
  int productRow = 0;    // the drink: its price and the level its cups show
  int productId = -1;
  const int* xp = nullptr;  // read when a cup is full, so a balance change reaches it
  std::vector<SoundState> startSounds = {SoundState::SFX_CUP_FILLING};
};

class RowDrinkFilling : public DrinkFilling {
 public:
  explicit RowDrinkFilling(DrinkRow row) : row_(std::move(row)) {}

  // The chef challenge fills every cup in its own cooking time.
  int FillSeconds() const override;
  int DrinkLevel() const override;
  DrinkProduct Ready() const override;
  std::vector<SoundState> StartSounds() const override { return row_.startSounds; }

 private:
  DrinkRow row_;
};

}  // namespace kalvette
