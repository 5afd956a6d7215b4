#include "kitchens/fishandchips/fishandchips_stations.h"

#include <algorithm>

#include "appliances/frying_pan_details.h"
#include "appliances/pan_cooking_rows.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/ingredients.h"
#include "kitchen/kitchen.h"
#include "kitchen/products.h"
#include "kitchens/fishandchips/fishandchips_lessons.h"
#include "kitchens/fishandchips/fishandchips_rows.h"
#include "level/play_mode.h"
#include "platform/sprite_renderer.h"
#include "state/global_tables.h"
#include "state/run_context.h"
#include "state/session_state.h"
#include "state/stored_desserts.h"

namespace kalvette {

using namespace fishandchips;

namespace {

std::shared_ptr<platform::Sprite> ByLevel(const SpriteList& list, int level) {
  if (list.empty()) return nullptr;
  return list[static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(list.size()) - 1))];
}

int CodLevel() {
  const Kitchen* kitchen = Kitchen::Current();
  return kitchen ? kitchen->EffectiveLevel(IngredientRow(FishAndChipsRows::kCod)) : 0;
}

void Record(FryingPanDetails& pan, bool burnt) {
  auto* record = pan.Item().GetComponent<IngredientDetails>();
  if (!record) record = &pan.Item().AddComponent<IngredientDetails>();
  record->ID = burnt ? -1 : static_cast<int>(kCod);
  record->price = burnt ? 0 : rows::PriceAtStored(rows::Ingredient(FishAndChipsRows::kCod, kCity));
  record->XP = burnt ? 0 : Ingredients::IngredientXP[kCod];
}

void Picture(FryingPanDetails& pan, std::shared_ptr<platform::Sprite> sprite) {
  if (auto* r = pan.Item().GetComponent<platform::SpriteRenderer>()) r->sprite = std::move(sprite);
}

}  // namespace

int CodPanCooking::PreparationSeconds(const FryingPanDetails&) const {
  if (PlayMode::Current().ChefKitchen()) return Global::superChefModeCookingTime;
  const ApplianceUpgrade* pans = rows::Appliance(FishAndChipsRows::kCodPans, kCity);
  return pans ? rows::At(pans->preprationTime, pans->upgradeLevel) : 0;
}

bool CodPanCooking::Cook(FryingPanDetails& pan) const {
  if (pan.Item().name != kCooking) return false;
  Picture(pan, ByLevel(cooked_, CodLevel()));
  Record(pan, false);
  pan.Item().name = kCooked;
  return true;
}

void CodPanCooking::AfterCooked(FryingPanDetails&) const { fishandchips_lessons::CodFried(); }

bool CodPanCooking::WaitingCounts() const { return !PlayMode::Current().ChefKitchen() && !Global::isNoBurnBoosterOn; }

bool CodPanCooking::Burn(FryingPanDetails& pan) const {
  if (pan.Item().name != kCooked) return false;
  Picture(pan, ByLevel(burnt_, CodLevel()));
  Record(pan, true);
  pan.Item().name = kBurnt;
  return true;
}

const DrinkFilling& FishAndChipsCider() {
  static const RowDrinkFilling filling(DrinkRow{.applianceRow = FishAndChipsRows::kCiderTaps,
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
                                  .xp = &Products::CherrytratXp,
                                  .shadows = DessertShadows::kMarker};
  return rules;
}

}  // namespace kalvette
