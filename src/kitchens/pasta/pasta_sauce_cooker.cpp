// The pasta street's side of the automatic cooker: its stored switch, and
// how a cooked sauce comes out of it. The red pan is the skillet with the red
// sauce, the white pan the pot with the white sauce; the item shows the pan and
// sauce at the player's own levels (the cooker never runs in the chef
// challenge) and carries the sauce's record and the name the plates read.

#include <string>

#include "appliances/auto_cooker_manager.h"
#include "appliances/pan_cooking_rows.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/ingredients.h"
#include "kitchens/pasta/kitchen_manager.h"
#include "kitchens/pasta/pasta_scene.h"
#include "platform/sprite_renderer.h"
#include "state/stored_cookers.h"

namespace kalvette {
namespace {

// The rows the cooker reads: the skillet and pot appliances, the two sauces.
constexpr int kRedPanRow = 1, kWhitePanRow = 5, kRedSauceRow = 1, kWhiteSauceRow = 5;

std::shared_ptr<platform::Sprite> Entry(const SpriteList* list, int level) {
  if (!list || level < 0 || level >= static_cast<int>(list->size())) return nullptr;
  return (*list)[static_cast<size_t>(level)];
}

platform::SpriteRenderer* PictureOf(platform::Node* node) {
  return node ? node->GetComponent<platform::SpriteRenderer>() : nullptr;
}

class PastaSauces : public SauceCooker {
 public:
  bool Enabled() const override { return Global::isAutoCookerEnabledForPasta.Get(); }

  int PanOf(const std::string& itemName) const override {
    if (itemName.find("Ingredient1_Cooked") != std::string::npos) return 0;
    if (itemName.find("Ingredient5_Cooked") != std::string::npos) return 1;
    return -1;
  }

  void Cook(platform::Node& item, int pan) const override {
    const bool red = pan == 0;
    const int panLevel = rows::Stored(rows::Appliance(red ? kRedPanRow : kWhitePanRow));
    const int sauceRow = red ? kRedSauceRow : kWhiteSauceRow;
    const int sauceLevel = rows::Stored(rows::Ingredient(sauceRow));
    KitchenManager* kitchen = KitchenManager::instance();
    if (auto* picture = PictureOf(&item)) {
      picture->sprite = Entry(kitchen ? (red ? &kitchen->redSaucePan : &kitchen->whiteSaucePan) : nullptr, panLevel);
    }
    if (auto* layer = PictureOf(item.Find(red ? "RedSauce" : "WhiteSauce"))) {
      layer->sprite =
          Entry(kitchen ? (red ? &kitchen->redSauceCooked : &kitchen->whiteSauceCooked) : nullptr, sauceLevel);
    }
    const int ingredient = red ? 1 : 5;
    if (auto* record = item.GetComponent<IngredientDetails>()) {
      record->ID = ingredient;
      record->price = rows::PriceAtStored(rows::Ingredient(sauceRow));
      record->XP = Ingredients::IngredientXP[static_cast<size_t>(ingredient)];
    }
    item.name = red ? "Ingredient1_Cooked" + std::to_string(sauceLevel)
                    : "Ingredient5_Cooked" + std::to_string(sauceLevel) + "_" + std::to_string(panLevel);
  }
};

}  // namespace

const SauceCooker& PastaSauceCooker() {
  static const PastaSauces sauces;
  return sauces;
}

}  // namespace kalvette
