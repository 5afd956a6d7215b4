#pragma once
// The steps the plate-group streets' pans take alike: the cooked or burnt
// picture for the ingredient's level, the item's record, the pans' cooking
// time and whether waiting burns. A street keeps its names, rows and lessons.

#include <initializer_list>
#include <memory>

#include "kitchen/kitchen_records.h"
#include "platform/sprite.h"
#include "tutorial/step_ids.h"

namespace kalvette {

class FryingPanDetails;
class IngredientDetails;

namespace group_pans {

// The list's picture for a level, clamped to the list; null when it is empty.
std::shared_ptr<platform::Sprite> ByLevel(const SpriteList& list, int level);
// Shows the picture on the pan's item.
void Show(FryingPanDetails& pan, std::shared_ptr<platform::Sprite> sprite);
// The pan item's record, added when it has none.
IngredientDetails& RecordOf(FryingPanDetails& pan);
// The item is the ingredient at its stored price, or nothing once burnt.
void Record(FryingPanDetails& pan, int ingredient, int ingredientRow, int city, bool burnt);
// Whole seconds a station of the appliance row takes at its level; the chef
// challenge sets its own.
int StationSeconds(int applianceRow, int city);
// Whether waiting counts towards burning: not in the chef challenge, nor with the no-burn booster.
bool WaitingCounts();
// The fryers of some streets burn in the chef challenge too, and there the
// no-burn booster is what keeps them from it; elsewhere they always burn.
bool WaitingCountsUnlessBoosted();
// Whether the tutorial step now current is one of these.
bool StepCurrent(std::initializer_list<InGameBoardingIDs> steps);

}  // namespace group_pans
}  // namespace kalvette
