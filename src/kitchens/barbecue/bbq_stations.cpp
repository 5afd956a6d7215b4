#include "kitchens/barbecue/bbq_stations.h"

#include "appliances/frying_pan_details.h"
#include "appliances/pan_cooking_rows.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/products.h"
#include "kitchens/barbecue/bbq_kitchen_manager.h"
#include "kitchens/barbecue/bbq_lessons.h"
#include "kitchens/barbecue/bbq_rows.h"
#include "level/play_mode.h"
#include "state/global_tables.h"
#include "state/run_context.h"
#include "state/session_state.h"
#include "state/stored_desserts.h"

namespace kalvette {

using namespace bbq;

namespace {

constexpr int kChopRow = RowOf(kPorkChop);

std::shared_ptr<platform::Sprite> ByLevel(const SpriteList& list, int level) {
  if (list.empty()) return nullptr;
  return list[static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(list.size()) - 1))];
}

void Record(FryingPanDetails& pan, bool burnt) {
  auto* record = pan.Item().GetComponent<IngredientDetails>();
  if (!record) record = &pan.Item().AddComponent<IngredientDetails>();
  record->ID = burnt ? -1 : kPorkChop;
  record->price = rows::PriceAtStored(rows::Ingredient(kChopRow, kCity));
}

void Picture(FryingPanDetails& pan, std::shared_ptr<platform::Sprite> sprite) {
  if (auto* r = pan.Item().GetComponent<platform::SpriteRenderer>()) r->sprite = std::move(sprite);
}

}  // namespace

int BbqPanCooking::PreparationSeconds(const FryingPanDetails&) const {
  if (PlayMode::Current().ChefKitchen()) return Global::superChefModeCookingTime;
  const ApplianceUpgrade* grill = rows::Appliance(kGrillPans, kCity);
  return grill ? rows::At(grill->preprationTime, grill->upgradeLevel) : 0;
}

bool BbqPanCooking::Cook(FryingPanDetails& pan) const {
  if (pan.Item().name != "PorkChops_Cooking") return false;
  Picture(pan, ByLevel(kitchen_.porkChopsSpritesCooked, kitchen_.EffectiveLevel(IngredientRow(kChopRow))));
  Record(pan, false);
  pan.Item().name = "PorkChops_Cooked";
  bbq_lessons::ChopGrilled();
  return true;
}

bool BbqPanCooking::WaitingCounts() const { return !PlayMode::Current().ChefKitchen() && !Global::isNoBurnBoosterOn; }

bool BbqPanCooking::Burn(FryingPanDetails& pan) const {
  if (pan.Item().name != "PorkChops_Cooked") return false;
  Picture(pan, ByLevel(kitchen_.porkChopsSpritesBurnt, kitchen_.EffectiveLevel(IngredientRow(kChopRow))));
  Record(pan, true);
  pan.Item().name = "PorkChops_Burnt";
  return true;
}

int RootBeerFilling::FillSeconds() const {
  if (PlayMode::Current().ChefKitchen()) return Global::superChefModeCookingTime;
  const ApplianceUpgrade* taps = rows::Appliance(kRootBeerTaps, kCity);
  return taps ? rows::At(taps->preprationTime, taps->upgradeLevel) : 0;
}

int RootBeerFilling::DrinkLevel() const { return rows::Shown(rows::Ingredient(RowOf(kRootBeer), kCity)); }

DrinkProduct RootBeerFilling::Ready() const {
  const int row = RowOf(kRootBeer);
  return {kRb, rows::PriceAtStored(rows::Ingredient(row, kCity)), 4};
}

const DessertRules& BbqKeyLimePie() {
  static const DessertRules rules{.city = kCity,
                                  .productId = kPie,
                                  .unlocked = Global::BBQKeyLimePieUnlock,
                                  .stock = Global::BBQKeyLimePieCount,
                                  .productRow = kKeyLimePie,
                                  .xp = &Products::bbqMiniKeyLimePieXP,
                                  .shadows = DessertShadows::kMarker};
  return rules;
}

}  // namespace kalvette
