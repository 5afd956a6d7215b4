#include "kitchens/alpine/alpine_stations.h"

#include "appliances/cheese_melt.h"
#include "appliances/frying_pan_details.h"
#include "appliances/pan_cooking_rows.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/products.h"
#include "kitchens/alpine/alpine_kitchen_manager.h"
#include "kitchens/alpine/alpine_lessons.h"
#include "kitchens/alpine/alpine_rows.h"
#include "level/play_mode.h"
#include "state/global_tables.h"
#include "state/run_context.h"
#include "state/session_state.h"
#include "state/stored_desserts.h"

namespace kalvette {

using namespace alpine;

namespace {

std::shared_ptr<platform::Sprite> ByLevel(const SpriteList& list, int level) {
  if (list.empty()) return nullptr;
  return list[static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(list.size()) - 1))];
}

void Record(FryingPanDetails& pan, int ingredient, bool burnt) {
  auto* record = pan.Item().GetComponent<IngredientDetails>();
  if (!record) record = &pan.Item().AddComponent<IngredientDetails>();
  record->ID = burnt ? -1 : ingredient;
  record->price = rows::PriceAtStored(rows::Ingredient(RowOf(ingredient), kCity));
}

void Picture(FryingPanDetails& pan, std::shared_ptr<platform::Sprite> sprite) {
  if (auto* r = pan.Item().GetComponent<platform::SpriteRenderer>()) r->sprite = std::move(sprite);
}

void StopMelt(FryingPanDetails& pan) {
  if (auto* melt = pan.node().GetComponent<CheeseMelt>()) melt->StopMeltingCheese();
}

}  // namespace

int AlpinePanCooking::PreparationSeconds(const FryingPanDetails&) const {
  if (PlayMode::Current().ChefKitchen()) return Global::superChefModeCookingTime;
  const ApplianceUpgrade* pans = rows::Appliance(row_, kCity);
  return pans ? rows::At(pans->preprationTime, pans->upgradeLevel) : 0;
}

bool AlpinePanCooking::Cook(FryingPanDetails& pan) const {
  if (pan.Item().name != stem_ + "_Cooking") return false;
  const SpriteList& cooked = ingredient_ == kRosti ? kitchen_.rostiSpritesCooked : kitchen_.sausageSpritesCooked;
  Picture(pan, ByLevel(cooked, kitchen_.EffectiveLevel(IngredientRow(RowOf(ingredient_)))));
  Record(pan, ingredient_, false);
  pan.Item().name = stem_ + "_Cooked";
  alpine_lessons::Cooked(ingredient_);
  return true;
}

bool AlpinePanCooking::WaitingCounts() const {
  return !PlayMode::Current().ChefKitchen() && !Global::isNoBurnBoosterOn;
}

// A rosti burns with or without its cheese; cheese still melting goes with it.
bool AlpinePanCooking::Burn(FryingPanDetails& pan) const {
  const std::string& name = pan.Item().name;
  if (name != stem_ + "_Cooked" && name != stem_ + "_Ready") return false;
  StopMelt(pan);
  const SpriteList& burnt = ingredient_ == kRosti ? kitchen_.rostiSpritesBurnt : kitchen_.sausageSpritesBurnt;
  Picture(pan, ByLevel(burnt, kitchen_.EffectiveLevel(IngredientRow(RowOf(ingredient_)))));
  Record(pan, ingredient_, true);
  pan.Item().name = stem_ + "_Burnt";
  return true;
}

void AlpinePanCooking::ClearItem(FryingPanDetails& pan) const { StopMelt(pan); }

const DessertRules& AlpineBlackForestCake() {
  static const DessertRules rules{.city = kCity,
                                  .productId = kBlackForest,
                                  .unlocked = Global::AlpineBlackForestCakeUnlocked,
                                  .stock = Global::AlpineBlackForestCakeCount,
                                  .productRow = kCakeRow,
                                  .xp = &Products::BlackForestXp,
                                  .shadows = DessertShadows::kMarker};
  return rules;
}

}  // namespace kalvette
