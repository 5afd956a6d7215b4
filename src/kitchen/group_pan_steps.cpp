/*
 * Small helpers a street's pan code calls to draw the pan's item, write its record and ask about
 * cooking time, burning and the tutorial. They keep no state of their own: each answer is read
 * afresh from the pan, the play mode, the booster flag or the guide. A change of mode or booster
 * therefore shows at the next call.
 */
#include "kitchen/group_pan_steps.h"

#include <algorithm>

#include "appliances/frying_pan_details.h"
#include "appliances/pan_cooking_rows.h"
#include "kitchen/ingredient_details.h"
#include "level/play_mode.h"
#include "platform/sprite_renderer.h"
#include "state/global_tables.h"
#include "state/run_context.h"
#include "state/session_state.h"
#include "tutorial/on_boarding.h"

namespace kalvette::group_pans {

std::shared_ptr<platform::Sprite> ByLevel(const SpriteList& list, int level) {
  // The empty case must leave first, as the clamp below would otherwise get an upper bound of -1,
  // under its lower one. With four pictures, level 7 gives the last and level -1 the first.
  if (list.empty()) return nullptr;
  return list[static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(list.size()) - 1))];
}

void Show(FryingPanDetails& pan, std::shared_ptr<platform::Sprite> sprite) {
  if (auto* r = pan.Item().GetComponent<platform::SpriteRenderer>()) r->sprite = std::move(sprite);
}

IngredientDetails& RecordOf(FryingPanDetails& pan) {
  auto* record = pan.Item().GetComponent<IngredientDetails>();
  return record ? *record : pan.Item().AddComponent<IngredientDetails>();
}

void Record(FryingPanDetails& pan, int ingredient, int ingredientRow, int city, bool burnt) {
  IngredientDetails& record = RecordOf(pan);
  // Only the ID tells that the item is burnt; the price stays that of the ingredient's row, so
  // burnt food still carries a cost.
  record.ID = burnt ? -1 : ingredient;
  record.price = rows::PriceAtStored(rows::Ingredient(ingredientRow, city));
}

int StationSeconds(int applianceRow, int city) {
  if (PlayMode::Current().ChefKitchen()) return Global::superChefModeCookingTime;
  const ApplianceUpgrade* pans = rows::Appliance(applianceRow, city);
  // A row that is not found gives 0 seconds.
  return pans ? rows::At(pans->preprationTime, pans->upgradeLevel) : 0;
}

bool WaitingCounts() { return !PlayMode::Current().ChefKitchen() && !Global::isNoBurnBoosterOn; }

// Only the challenge and the booster together stop the count: with the booster on outside the
// challenge this is true, while WaitingCounts is false.
bool WaitingCountsUnlessBoosted() { return !(PlayMode::Current().ChefKitchen() && Global::isNoBurnBoosterOn); }

bool StepCurrent(std::initializer_list<InGameBoardingIDs> steps) {
  const OnBoarding* guide = OnBoarding::Instance();
  if (!guide) return false;
  for (InGameBoardingIDs step : steps)
    if (guide->currentBoardingID == static_cast<int>(step)) return true;
  return false;
}

}  // namespace kalvette::group_pans
