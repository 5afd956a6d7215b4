/*
 * Gives the automatic cooker its items from the kitchen's role table. A line number picks both the
 * main and its look set; Raw and Cook dress an item for its line, and LineOf finds the line again
 * from the item's name.
 */
#include "appliances/pan_plate_cooker.h"

#include "appliances/pan_cooking_rows.h"
#include "appliances/pan_plate_cooking.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/ingredients.h"
#include "kitchen/kitchen_levels.h"
#include "kitchen/pan_plate_kitchen.h"
#include "level/play_mode.h"
#include "platform/sprite_renderer.h"
#include "state/run_context.h"

namespace kalvette {

bool PanPlateCookerMenu::Enabled() const {
  return enabled_.Get() && (options_.inChef || !PlayMode::Current().ChefKitchen());
}

// Picture and price may use different levels: in the chef challenge the picture can take the top
// one, while the price stays at the player's stored level.
void PanPlateCookerMenu::Cook(platform::Node& item, int line) const {
  const PanPlateMain& main = roles_.mains[static_cast<std::size_t>(line)];
  const bool top = options_.chefTopLevel && PlayMode::Current().ChefKitchen();
  const int level = top ? kTopLevel : rows::Stored(rows::Ingredient(main.ingredientRow));
  Dress(item, line, level, true);
  if (auto* record = item.GetComponent<IngredientDetails>()) {
    record->ID = main.ingredientId;
    record->price = rows::PriceAtStored(rows::Ingredient(main.ingredientRow));
    // An id outside the experience table leaves the record's XP as it was.
    if (main.ingredientId >= 0 && main.ingredientId < Ingredients::kCount)
      record->XP = Ingredients::IngredientXP[static_cast<std::size_t>(main.ingredientId)];
  }
  item.name = main.name;
  if (options_.onCooked) options_.onCooked(line);
}

void PanPlateCookerMenu::Raw(platform::Node& item, int line) const {
  const PanPlateMain& main = roles_.mains[static_cast<std::size_t>(line)];
  Dress(item, line, rows::Stored(rows::Ingredient(main.ingredientRow)), false);
}

void PanPlateCookerMenu::Dress(platform::Node& item, int line, int level, bool cooked) const {
  auto* kitchen = dynamic_cast<PanPlateKitchen*>(Kitchen::Current());
  auto* picture = item.GetComponent<platform::SpriteRenderer>();
  // Without a pan-and-plate kitchen and its cooking rules there are no looks to choose from, so
  // the item keeps its present picture.
  if (!picture || !kitchen || !kitchen->cooking) return;
  const auto& looks = kitchen->cooking->looks[static_cast<std::size_t>(line)];
  const auto& set = cooked ? looks.cooked : looks.raw;
  picture->sprite = level >= 0 && level < static_cast<int>(set.size()) ? set[static_cast<std::size_t>(level)] : nullptr;
}

// Matches part of the name, so longer names built around a main's name are found too. The first
// match in table order wins: a name contained in a later main's name would claim that main's
// items.
int PanPlateCookerMenu::LineOf(const std::string& itemName) const {
  for (int k = 0; k < static_cast<int>(roles_.mains.size()); ++k) {
    if (itemName.find(roles_.mains[static_cast<std::size_t>(k)].name) != std::string::npos) return k;
  }
  return -1;
}

}  // namespace kalvette
