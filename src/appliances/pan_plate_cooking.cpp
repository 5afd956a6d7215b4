/*
 * Cooks the mains of a pan-and-plate kitchen. The pan's number picks the main, and the main picks
 * its upgrade rows and looks. The item's name carries the stage: Start gives the cooking name,
 * Cook accepts only that one and gives the main's own, and Burn accepts only the main's own.
 */
#include "appliances/pan_plate_cooking.h"

#include "appliances/pan_cooking_rows.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/ingredients.h"
#include "level/play_mode.h"
#include "state/global_tables.h"
#include "state/session_state.h"

namespace kalvette {

// The last main whose first pan is not above this pan's number wins, so the table must list first
// pans in rising order. With first pans 0, 3 and 6, pan 4 passes the first two tests and gives
// main 1.
int PanPlateCooking::MainOf(const FryingPanDetails& pan) const {
  int found = 0;
  for (int k = 0; k < 3; ++k) {
    if (pan.ID >= roles_.mains[static_cast<std::size_t>(k)].firstPan) found = k;
  }
  return found;
}

void PanPlateCooking::Dress(FryingPanDetails& pan, const Looks& looks) const {
  const PanPlateMain& main = roles_.mains[static_cast<std::size_t>(MainOf(pan))];
  if (auto* picture = pan.Item().GetComponent<platform::SpriteRenderer>()) {
    // Shown keeps the level between 0 and the top one, so each look set needs a picture for all of
    // those levels.
    picture->sprite = looks[static_cast<std::size_t>(rows::Shown(rows::Ingredient(main.ingredientRow)))];
  }
}

void PanPlateCooking::Start(FryingPanDetails& pan) const {
  const int k = MainOf(pan);
  pan.StartPan(CookingName(roles_.mains[static_cast<std::size_t>(k)]));
  Dress(pan, looks[static_cast<std::size_t>(k)].raw);
}

int PanPlateCooking::PreparationSeconds(const FryingPanDetails& pan) const {
  if (PlayMode::Current().ChefKitchen()) return Global::superChefModeCookingTime;
  const ApplianceUpgrade* pans = rows::Appliance(roles_.mains[static_cast<std::size_t>(MainOf(pan))].panRow);
  // A missing row, or a level past the end of the list, gives 0 seconds.
  return pans ? rows::At(pans->preprationTime, pans->upgradeLevel) : 0;
}

bool PanPlateCooking::Cook(FryingPanDetails& pan) const {
  const int k = MainOf(pan);
  const PanPlateMain& main = roles_.mains[static_cast<std::size_t>(k)];
  platform::Node& item = pan.Item();
  // Tested before anything changes, so a refused item keeps its picture, record and name for the
  // next try.
  if (item.name != CookingName(main)) return false;
  Dress(pan, looks[static_cast<std::size_t>(k)].cooked);
  if (auto* record = item.GetComponent<IngredientDetails>()) {
    record->ID = main.ingredientId;
    record->price = rows::PriceAtStored(rows::Ingredient(main.ingredientRow));
    if (main.ingredientId >= 0 && main.ingredientId < Ingredients::kCount) {
      record->XP = Ingredients::IngredientXP[static_cast<std::size_t>(main.ingredientId)];
    }
  }
  item.name = main.name;
  PanCooked(k);
  return true;
}

bool PanPlateCooking::WaitingCounts() const { return !PlayMode::Current().ChefKitchen() && !Global::isNoBurnBoosterOn; }

bool PanPlateCooking::Burn(FryingPanDetails& pan) const {
  const int k = MainOf(pan);
  const PanPlateMain& main = roles_.mains[static_cast<std::size_t>(k)];
  platform::Node& item = pan.Item();
  // Only a cooked main burns; a raw or already burnt one has another name.
  if (item.name != main.name) return false;
  Dress(pan, looks[static_cast<std::size_t>(k)].burnt);
  // A burnt main is no ingredient any plate takes; it keeps its price for the bin.
  if (auto* record = item.GetComponent<IngredientDetails>()) record->ID = -1;
  item.name = BurntName(main);
  return true;
}

void PanPlateCooking::ClearItem(FryingPanDetails& pan) const {
  if (auto* picture = pan.Item().GetComponent<platform::SpriteRenderer>()) picture->sprite.reset();
}

}  // namespace kalvette
