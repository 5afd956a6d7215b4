// TODO(kitchen): the shared pan-and-plate cooker menu will take this over,
// given the street's roles and its cooker flag.

#include "kitchens/space/space_cooker.h"

#include "appliances/pan_cooking_rows.h"
#include "appliances/pan_plate_cooking.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/ingredients.h"
#include "kitchens/space/space_kitchen_manager.h"
#include "platform/sprite_renderer.h"
#include "state/run_context.h"
#include "state/stored_cookers.h"

namespace kalvette {

// The chef challenge plays with the pans.
bool SpaceCooker::Enabled() const {
  return Global::isAutoCookerEnabledForSpaceStreet.Get() && !Global::isSuperChefGameMode;
}

void SpaceCooker::Cook(platform::Node& item, int line) const {
  const PanPlateMain& main = SpaceStreetKitchenManager::Roles().mains[static_cast<std::size_t>(line)];
  const int level = rows::Stored(rows::Ingredient(main.ingredientRow));
  SpaceStreetKitchenManager* kitchen = SpaceStreetKitchenManager::instance();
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
}

int SpaceCooker::LineOf(const std::string& itemName) const {
  const auto& mains = SpaceStreetKitchenManager::Roles().mains;
  for (int k = 0; k < static_cast<int>(mains.size()); ++k) {
    if (itemName.find(mains[static_cast<std::size_t>(k)].name) != std::string::npos) return k;
  }
  return -1;
}

const SpaceCooker& SpaceCookerMenu() {
  static const SpaceCooker menu;
  return menu;
}

}  // namespace kalvette
