#include "kitchens/breakfast/breakfast_cooker.h"

#include "appliances/pan_cooking_rows.h"
#include "appliances/pan_plate_cooking.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/ingredients.h"
#include "kitchens/breakfast/breakfast_kitchen_manager.h"
#include "platform/sprite_renderer.h"
#include "state/run_context.h"
#include "state/stored_cookers.h"
#include "state/stored_street_counters.h"

namespace kalvette {

// The chef challenge plays with the pans.
bool BreakfastCooker::Enabled() const {
  return Global::isAutoCookerEnabledForBreakfast.Get() && !Global::isSuperChefGameMode;
}

// Every item the cooker makes counts as a breakfast ingredient served, as a pan set going does.
void BreakfastCooker::Cook(platform::Node& item, int line) const {
  const PanPlateMain& main = BreakfastKitchenManager::Roles().mains[static_cast<std::size_t>(line)];
  const int level = rows::Stored(rows::Ingredient(main.ingredientRow));
  BreakfastKitchenManager* kitchen = BreakfastKitchenManager::instance();
  if (auto* picture = item.GetComponent<platform::SpriteRenderer>(); picture && kitchen && kitchen->cooking) {
    const auto& cooked = kitchen->cooking->looks[static_cast<std::size_t>(line)].cooked;
    picture->sprite =
        level >= 0 && level < static_cast<int>(cooked.size()) ? cooked[static_cast<std::size_t>(level)] : nullptr;
  }
  if (auto* record = item.GetComponent<IngredientDetails>()) {
    record->ID = main.ingredientId;
    record->price = rows::PriceAtStored(rows::Ingredient(main.ingredientRow));
    record->XP = Ingredients::IngredientXP[static_cast<std::size_t>(main.ingredientId)];
  }
  item.name = main.name;
  Global::NoOfBreakfastIngredientsServed.Set(Global::NoOfBreakfastIngredientsServed.Get() + 1);
}

int BreakfastCooker::LineOf(const std::string& itemName) const {
  // Looked up by the part each name holds: "Bacon", "Egg" (cooked "Eggs" or "Egg_Burnt"), "Sausage".
  static constexpr const char* kParts[3] = {"Egg", "Bacon", "Sausage"};
  for (int k = 0; k < 3; ++k) {
    if (itemName.find(kParts[k]) != std::string::npos) return k;
  }
  return -1;
}

const BreakfastCooker& BreakfastCookerMenu() {
  static const BreakfastCooker menu;
  return menu;
}

}  // namespace kalvette
