// How the taco street's orders show in a customer's bubble: tacos on their
// plate, chips in their basket and the empanada a little smaller; the flan
// is a dessert order of its own.

#include <algorithm>

#include "customers/order_icon_layout.h"
#include "kitchen/ingredient_details.h"
#include "kitchens/taco/taco_art_names.h"
#include "kitchens/taco/taco_lessons.h"
#include "kitchens/taco/taco_rows.h"
#include "kitchens/taco/taco_street.h"
#include "startup/upgrade_manager.h"

namespace kalvette {

using namespace taco;

namespace {

OrderIconRule Icon(int first, int last, float scale) {
  return {.firstId = first, .lastId = last, .scale = scale, .dx = -0.2f, .repaint = true};
}

// A part whose picture follows an upgrade row; the dips in their cups beside
// the chips have one picture for every level.
struct PartLook {
  int ingredient;
  bool onChips;  // a part of a chips basket, else of a taco plate
  UpgradeTable table;
  int row;
  const char* picture;
};
constexpr PartLook kPartLooks[] = {
    {kHardShell, false, UpgradeTable::kIngredient, RowOf(kPlainTortilla), "hardShell"},
    {kBowlShell, false, UpgradeTable::kIngredient, RowOf(kPlainTortilla), "bowlShell"},
    {kGuacamole, false, UpgradeTable::kIngredient, RowOf(kGuacamole), "guacamoleLayer"},
    {kCheese, false, UpgradeTable::kIngredient, RowOf(kCheese), "cheeseLayer"},
    {kSalsa, false, UpgradeTable::kIngredient, RowOf(kSalsa), "salsaLayer"},
    {kMexicanRice, false, UpgradeTable::kIngredient, RowOf(kMexicanRice), "riceLayer"},
    {kRefriedBeans, false, UpgradeTable::kIngredient, RowOf(kRefriedBeans), "beansLayer"},
    {kChips, true, UpgradeTable::kAppliance, kChipsMaker, "chips"},
};

bool Has(const platform::Node& icon, int ingredient) {
  return std::ranges::any_of(icon.Children(), [ingredient](const std::unique_ptr<platform::Node>& part) {
    const auto* details = part->GetComponent<IngredientDetails>();
    return details && details->ID == ingredient;
  });
}

// A taco on the table-top plate the player has bought, chips in their
// basket; the empanada keeps its plate.
void RepaintDish(platform::Node& icon, const OrderPictures& pictures) {
  const bool chips = Has(icon, kChips);
  if (chips) {
    Paint(icon, pictures, LevelPicture("chipsBasket", ChallengeLevel(UpgradeTable::kAppliance, kChipsBasket)));
  } else if (Has(icon, kHardShell) || Has(icon, kBowlShell)) {
    Paint(icon, pictures, LevelPicture("tacoPlate", ChallengeLevel(UpgradeTable::kAppliance, kTableTopPlates)));
  }
  for (const auto& part : icon.Children()) {
    const auto* details = part->GetComponent<IngredientDetails>();
    if (!details) continue;
    for (const PartLook& look : kPartLooks) {
      if (look.ingredient != details->ID || look.onChips != chips) continue;
      Paint(*part, pictures, LevelPicture(look.picture, ChallengeLevel(look.table, look.row)));
    }
  }
}

}  // namespace

const OrderIconLayout* TacoStreet::OrderIcons() const {
  static const OrderIconLayout layout = [] {
    OrderIconLayout l;
    l.firstProduct = kFirstProduct;
    l.y = {0.764f, -0.025f, -0.775f};
    l.rules = {Icon(704, 723, 0.62f), Icon(724, 726, 0.55f), Icon(727, 727, 0.5f)};
    for (OrderIconRule& r : l.rules) r.sortingOrder = 9;
    l.repaint = RepaintDish;
    l.desserts = {{.productId = kFlan,
                   .templateIndex = kFlan - kFirstProduct,
                   .name = "SpecialItem2",
                   .shrink = 0.1f,
                   .dress = [](platform::Node& icon, const OrderPictures& pictures) {
                     const int level = std::min(PlainLevel(UpgradeTable::kProduct, kFlanRow), 2);
                     Paint(icon, pictures, std::string(taco_art::kFlan) + std::to_string(level));
                   }}};
    l.lessons = taco_lessons::OrderLessons();
    return l;
  }();
  return &layout;
}

}  // namespace kalvette
