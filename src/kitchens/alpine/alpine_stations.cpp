/*
 * Moves the food in an induction pan from cooking to cooked to burnt, and describes the black
 * forest cake to the dessert stand. The item's name carries its state: Cook and Burn test that
 * name, change the picture, record the result and only then write the next name. One class serves
 * both pan groups, told apart by the stem, ingredient and row given at construction. Burning or
 * clearing a pan also stops any cheese melting on it.
 */
#include "kitchens/alpine/alpine_stations.h"

#include "appliances/cheese_melt.h"
#include "appliances/frying_pan_details.h"
#include "appliances/pan_cooking_rows.h"
#include "kitchen/group_pan_steps.h"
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
#include "tutorial/on_boarding.h"

namespace kalvette {

using namespace alpine;

namespace {

// The melting component sits on the pan's node, not on the food; a pan without one is left as it
// is.
void StopMelt(FryingPanDetails& pan) {
  if (auto* melt = pan.node().GetComponent<CheeseMelt>()) melt->StopMeltingCheese();
}

}  // namespace

int AlpinePanCooking::PreparationSeconds(const FryingPanDetails&) const {
  return group_pans::StationSeconds(row_, kCity);
}

bool AlpinePanCooking::Cook(FryingPanDetails& pan) const {
  // With the stem "Rosti" only "Rosti_Cooking" passes. A second call finds "Rosti_Cooked" and
  // returns false, so one rosti is not recorded as cooked twice.
  if (pan.Item().name != stem_ + "_Cooking") return false;
  const SpriteList& cooked = ingredient_ == kRosti ? kitchen_.rostiSpritesCooked : kitchen_.sausageSpritesCooked;
  group_pans::Show(pan, group_pans::ByLevel(cooked, kitchen_.EffectiveLevel(IngredientRow(RowOf(ingredient_)))));
  group_pans::Record(pan, ingredient_, RowOf(ingredient_), kCity, false);
  pan.Item().name = stem_ + "_Cooked";
  alpine_lessons::Cooked(ingredient_);
  return true;
}

bool AlpinePanCooking::WaitingMayStep(const FryingPanDetails&) const { return !TutorialStepRunning(); }

bool AlpinePanCooking::WaitingCounts() const { return group_pans::WaitingCounts(); }

// A rosti burns with or without its cheese; cheese still melting goes with it.
bool AlpinePanCooking::Burn(FryingPanDetails& pan) const {
  // This refers to the live name and is no copy, so it must be tested before the assignment below
  // turns it into the burnt one.
  const std::string& name = pan.Item().name;
  if (name != stem_ + "_Cooked" && name != stem_ + "_Ready") return false;
  StopMelt(pan);
  const SpriteList& burnt = ingredient_ == kRosti ? kitchen_.rostiSpritesBurnt : kitchen_.sausageSpritesBurnt;
  group_pans::Show(pan, group_pans::ByLevel(burnt, kitchen_.EffectiveLevel(IngredientRow(RowOf(ingredient_)))));
  group_pans::Record(pan, ingredient_, RowOf(ingredient_), kCity, true);
  pan.Item().name = stem_ + "_Burnt";
  return true;
}

void AlpinePanCooking::ClearItem(FryingPanDetails& pan) const { StopMelt(pan); }

const DessertRules& AlpineBlackForestCake() {
  // Built on the first call and kept, because callers receive a reference.
  static const DessertRules rules{.city = kCity,
                                  .productId = kBlackForest,
                                  .unlocked = Global::AlpineBlackForestCakeUnlocked,
                                  .stock = Global::AlpineBlackForestCakeCount,
                                  .productRow = kCakeRow,
                                  .xp = &Products::BlackForestXp};
  return rules;
}

}  // namespace kalvette
