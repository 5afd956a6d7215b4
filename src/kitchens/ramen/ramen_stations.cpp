#include "kitchens/ramen/ramen_stations.h"

#include "appliances/frying_pan_details.h"
#include "appliances/pan_cooking_rows.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/ingredients.h"
#include "kitchen/products.h"
#include "kitchens/ramen/ramen_kitchen_manager.h"
#include "kitchens/ramen/ramen_lessons.h"
#include "kitchens/ramen/ramen_rows.h"
#include "level/play_mode.h"
#include "state/global_tables.h"
#include "state/run_context.h"
#include "state/session_state.h"
#include "state/stored_desserts.h"

namespace kalvette {

using namespace ramen;

namespace {

constexpr int kNoodleRow = RowOf(kNoodles);

std::shared_ptr<platform::Sprite> ByLevel(const SpriteList& list, int level) {
  if (list.empty()) return nullptr;
  return list[static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(list.size()) - 1))];
}

// Burnt noodles carry no ingredient: no bowl takes them.
void Record(FryingPanDetails& pan, bool burnt) {
  auto* record = pan.Item().GetComponent<IngredientDetails>();
  if (!record) record = &pan.Item().AddComponent<IngredientDetails>();
  record->ID = burnt ? -1 : kNoodles;
  record->price = rows::PriceAtStored(rows::Ingredient(kNoodleRow, kCity));
}

void Picture(FryingPanDetails& pan, std::shared_ptr<platform::Sprite> sprite) {
  if (auto* r = pan.Item().GetComponent<platform::SpriteRenderer>()) r->sprite = std::move(sprite);
}

}  // namespace

int NoodlePanCooking::PreparationSeconds(const FryingPanDetails&) const {
  if (PlayMode::Current().ChefKitchen()) return Global::superChefModeCookingTime;
  const ApplianceUpgrade* pans = rows::Appliance(kNoodlePans, kCity);
  return pans ? rows::At(pans->preprationTime, pans->upgradeLevel) : 0;
}

bool NoodlePanCooking::Cook(FryingPanDetails& pan) const {
  if (pan.Item().name != "Noodles_Cooking") return false;
  Picture(pan, ByLevel(kitchen_.noodlesSpritesCooked, kitchen_.EffectiveLevel(IngredientRow(kNoodleRow))));
  Record(pan, false);
  pan.Item().name = "Noodles_Cooked";
  Kitchen::Play(RamenSound::SFX_NOODLES_COOKING_COMPLETE);
  ramen_lessons::NoodlesBoiled();
  return true;
}

bool NoodlePanCooking::WaitingCounts() const {
  return !PlayMode::Current().ChefKitchen() && !Global::isNoBurnBoosterOn;
}

bool NoodlePanCooking::Burn(FryingPanDetails& pan) const {
  if (pan.Item().name != "Noodles_Cooked") return false;
  Picture(pan, ByLevel(kitchen_.noodlesSpritesBurnt, kitchen_.EffectiveLevel(IngredientRow(kNoodleRow))));
  Record(pan, true);
  pan.Item().name = "Noodles_Burnt";
  return true;
}

int KombuchaFilling::FillSeconds() const {
  if (PlayMode::Current().ChefKitchen()) return Global::superChefModeCookingTime;
  const ApplianceUpgrade* taps = rows::Appliance(kKombuchaTaps, kCity);
  return taps ? rows::At(taps->preprationTime, taps->upgradeLevel) : 0;
}

int KombuchaFilling::DrinkLevel() const { return rows::Shown(rows::Ingredient(RowOf(kKombuchaTea), kCity)); }

DrinkProduct KombuchaFilling::Ready() const {
  return {kKt, rows::PriceAtStored(rows::Ingredient(RowOf(kKombuchaTea), kCity)),
          Ingredients::IngredientXP[static_cast<std::size_t>(kKombuchaTea)]};
}

const DessertRules& RamenMochi() {
  static const DessertRules rules{.city = kCity,
                                  .productId = kMochi,
                                  .unlocked = Global::RamenMochiUnlock,
                                  .stock = Global::RamenMochiCount,
                                  .productRow = kMochiRow,
                                  .xp = &Products::Ramen_Mochi_XP,
                                  .shadows = DessertShadows::kMarker};
  return rules;
}

}  // namespace kalvette
