#include "kitchens/texmex/texmex_cooker.h"

#include "appliances/pan_cooking_rows.h"
#include "appliances/pan_plate_cooking.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/ingredients.h"
#include "kitchens/texmex/maxicon_kitchen_manager.h"
#include "platform/sprite_renderer.h"
#include "state/run_context.h"
#include "state/stored_cookers.h"

namespace kalvette {

// The chef challenge plays with the pans.
bool TexMexCooker::Enabled() const {
  return Global::isAutoCookerEnabledForMaxicon.Get() && !Global::isSuperChefGameMode;
}

void TexMexCooker::Cook(platform::Node& item, int line) const {
  const PanPlateMain& main = MaxiconKitchenManager::Roles().mains[static_cast<std::size_t>(line)];
  const int level = rows::Stored(rows::Ingredient(main.ingredientRow));
  MaxiconKitchenManager* kitchen = MaxiconKitchenManager::instance();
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

int TexMexCooker::LineOf(const std::string& itemName) const {
  const auto& mains = MaxiconKitchenManager::Roles().mains;
  for (int k = 0; k < static_cast<int>(mains.size()); ++k) {
    if (itemName.find(mains[static_cast<std::size_t>(k)].name) != std::string::npos) return k;
  }
  return -1;
}

const TexMexCooker& TexMexCookerMenu() {
  static const TexMexCooker menu;
  return menu;
}

}  // namespace kalvette
