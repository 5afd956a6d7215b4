/*
 * Takes a cod pan from frying to cooked to burnt, and describes the cider taps and the cherry tart
 * to the shared appliance code. A pan's stage is kept in its item's name: Cook accepts only
 * kCooking and Burn only kCooked, so a step called out of turn changes nothing and returns false.
 * Both steps change the picture, the ingredient record and the name together. The cider filling
 * adds a knob turn before and after each fill, while the tart is data alone.
 */
#include "kitchens/fishandchips/fishandchips_stations.h"

#include <algorithm>

#include "appliances/frying_pan_details.h"
#include "appliances/pan_cooking_rows.h"
#include "kitchen/group_pan_steps.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/ingredients.h"
#include "kitchen/kitchen.h"
#include "kitchen/products.h"
#include "kitchens/fishandchips/fishandchips_kitchen_manager.h"
#include "kitchens/fishandchips/fishandchips_lessons.h"
#include "kitchens/fishandchips/fishandchips_rows.h"
#include "level/play_mode.h"
#include "platform/sprite_renderer.h"
#include "state/global_tables.h"
#include "state/run_context.h"
#include "state/session_state.h"
#include "state/stored_desserts.h"
#include "tutorial/on_boarding.h"

namespace kalvette {

using namespace fishandchips;

namespace {

// Level 0 stands in when no kitchen is current, so the pictures can still be picked.
int CodLevel() {
  const Kitchen* kitchen = Kitchen::Current();
  return kitchen ? kitchen->EffectiveLevel(IngredientRow(FishAndChipsRows::kCod)) : 0;
}

// A burnt cod gets ID -1 with price and XP 0, so its record no longer matches kCod.
void Record(FryingPanDetails& pan, bool burnt) {
  IngredientDetails* record = &group_pans::RecordOf(pan);
  record->ID = burnt ? -1 : static_cast<int>(kCod);
  record->price = burnt ? 0 : rows::PriceAtStored(rows::Ingredient(FishAndChipsRows::kCod, kCity));
  record->XP = burnt ? 0 : Ingredients::IngredientXP[kCod];
}

}  // namespace

int CodPanCooking::PreparationSeconds(const FryingPanDetails&) const {
  return group_pans::StationSeconds(FishAndChipsRows::kCodPans, kCity);
}

bool CodPanCooking::Cook(FryingPanDetails& pan) const {
  if (pan.Item().name != kCooking) return false;
  // The cod's level is read when the frying ends, not when it starts.
  group_pans::Show(pan, group_pans::ByLevel(cooked_, CodLevel()));
  Record(pan, false);
  // The tap rules find a cooked cod by this exact name, so the renaming is what lets it be picked
  // up.
  pan.Item().name = kCooked;
  return true;
}

void CodPanCooking::AfterCooked(FryingPanDetails&) const { fishandchips_lessons::CodFried(); }

bool CodPanCooking::WaitingMayStep(const FryingPanDetails&) const { return !TutorialStepRunning(); }

bool CodPanCooking::WaitingCounts() const { return group_pans::WaitingCountsUnlessBoosted(); }

bool CodPanCooking::Burn(FryingPanDetails& pan) const {
  if (pan.Item().name != kCooked) return false;
  group_pans::Show(pan, group_pans::ByLevel(burnt_, CodLevel()));
  Record(pan, true);
  // The new name moves the cod to the burnt tap rule and makes a second Burn return false.
  pan.Item().name = kBurnt;
  return true;
}

namespace {

// A tap's knob is turned on while its glass fills and back off once it is
// full: the knob is the tap's busy and ready sign.
void TurnKnob(int slot, bool pouring) {
  FishAndChipsKitchenManager* kitchen = FishAndChipsKitchenManager::instance();
  // A negative slot has to stop here: the cast below would turn -1 into a huge index.
  if (!kitchen || slot < 0) return;
  const auto at = static_cast<std::size_t>(slot);
  auto picture = [at](const NodeList& knobs) -> platform::SpriteRenderer* {
    // A list shorter than the slot, or an empty entry in it, gives null, and that knob is then
    // skipped.
    return at < knobs.size() && knobs[at] ? knobs[at]->GetComponent<platform::SpriteRenderer>() : nullptr;
  };
  if (auto* on = picture(kitchen->nobOnBeverage)) on->SetEnabled(pouring);
  if (auto* off = picture(kitchen->nobOffBeverage)) off->SetEnabled(!pouring);
}

class CiderFilling : public RowDrinkFilling {
 public:
  using RowDrinkFilling::RowDrinkFilling;
  void BeforeFill(BeverageManager&, int slot) const override { TurnKnob(slot, true); }
  void AfterReady(BeverageManager&, int slot) const override { TurnKnob(slot, false); }
};

}  // namespace

const DrinkFilling& FishAndChipsCider() {
  // Built on the first call and shared by later ones, so the returned reference stays valid.
  static const CiderFilling filling(DrinkRow{.applianceRow = FishAndChipsRows::kCiderTaps,
                                             .productRow = FishAndChipsRows::kCider,
                                             .productId = kCider,
                                             .xp = &Products::CiderXP});
  return filling;
}

const DessertRules& FishAndChipsCherryTart() {
  static const DessertRules rules{.city = kCity,
                                  .productId = kTart,
                                  .unlocked = Global::FishAndChipsCherryTratUnlock,
                                  .stock = Global::FishAndChipsCherryTratCount,
                                  .productRow = FishAndChipsRows::kCherryTart,
                                  .xp = &Products::CherrytratXp};
  return rules;
}

}  // namespace kalvette
