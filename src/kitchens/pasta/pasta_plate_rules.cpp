#include "kitchens/pasta/pasta_plate_rules.h"

#include "kitchen/plate_details.h"
#include "kitchen/product_manager.h"
#include "level/play_mode.h"
#include "platform/node.h"
#include "shell/sound_state.h"
#include "startup/upgrade_manager.h"
#include "state/run_context.h"

namespace kalvette {

namespace {

constexpr int kRedPasta = 0, kRedSauce = 1, kWhitePasta = 4, kWhiteSauce = 5;

bool IsBase(int id) { return id == kRedPasta || id == kWhitePasta; }

// A plate keeps to one pasta: what the first (smallest) id allows on top.
bool Fits(int base, int id) {
  return (base == kRedPasta && id < kWhitePasta) || (base == kWhitePasta && id > kWhitePasta);
}

}  // namespace

const std::vector<std::vector<int>>& PastaPlateRules::ProductIngredients() {
  // -1 never lies on a plate, so the drinks and desserts match no plate; an
  // empty list would match every empty plate.
  static const std::vector<std::vector<int>> table = {{
      {0, 1},        // red pasta
      {0, 1, 2},     // with cheese
      {0, 1, 3},     // with olive
      {0, 1, 2, 3},  // with olive and cheese
      {-1},          // coffee
      {4, 5},        // white pasta
      {4, 5, 6},     // with basil
      {-1},          // garlic bread
      {-1},          // lemon iced tea
      {-1},          // peach iced tea
      {-1},          // bruschetta
      {-1},          // cheesecake
  }};
  return table;
}

bool PastaPlateRules::Place(ProductManager& dish, int id) const {
  if (!IsBase(id) && (id == -1 || dish.IsBare())) return false;
  if (dish.Holds(id)) return false;
  if (id != kRedSauce && id != kWhiteSauce) ProductManager::Sound(SoundState::SFX_ON_PLATE);
  if (dish.IsBare()) {
    dish.Add(id);
    dish.ShowLayer(id);
  } else if (Fits(dish.ingredientIDs.front(), id)) {
    // A sauce is poured from its pan, which the kitchen empties; a topping
    // copy is used up.
    ProductManager::added = id != kRedSauce && id != kWhiteSauce;
    dish.Add(id);
    dish.ShowLayer(id);
  }
  return true;
}

int ShownLevel(bool appliance, int row) {
  if (PlayMode::Current().ChefKitchen()) return 3;
  const auto city = static_cast<std::size_t>(Global::cityID);
  const auto at = static_cast<std::size_t>(row);
  if (appliance) {
    const auto& cities = UpgradeManager::applianceUpgradePerCity;
    return city < cities.size() && at < cities[city].applianceUpgrade.size()
               ? cities[city].applianceUpgrade[at].upgradeLevel
               : 0;
  }
  const auto& cities = UpgradeManager::ingredientUpgardePerCity;
  return city < cities.size() && at < cities[city].ingredientUpgrade.size()
             ? cities[city].ingredientUpgrade[at].upgradeLevel
             : 0;
}

PastaSauceNames CurrentSauceNames() {
  const std::string red = std::to_string(ShownLevel(false, 1));
  const std::string white = std::to_string(ShownLevel(false, 5)) + "_" + std::to_string(ShownLevel(true, 5));
  return {"Ingredient1_Cooked" + red, "Ingredient1_Burn" + red, "Ingredient5_Cooked" + white,
          "Ingredient5_Burn" + white};
}

std::optional<HeldSauce> PastaPlateRules::Sauce(const platform::Node& held, const PlateDetails& plate) const {
  const PastaSauceNames names = CurrentSauceNames();
  // White plates start at index 3.
  if (held.name == names.redCooked || held.name == names.redBurnt)
    return HeldSauce{held.name == names.redBurnt, plate.ID <= 2};
  if (held.name == names.whiteCooked || held.name == names.whiteBurnt)
    return HeldSauce{held.name == names.whiteBurnt, plate.ID >= 3};
  return std::nullopt;
}

std::optional<int> PastaPlateRules::PriceRow(int id) const { return id >= 1 && id <= 6 ? id : 0; }

}  // namespace kalvette
