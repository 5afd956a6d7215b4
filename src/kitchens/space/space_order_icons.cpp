// The space street's order icons: each dish on its plate with the main and
// sides at the player's levels, the neutron zing in its glass, the kabab and
// the churros by their own.

#include "kitchens/space/space_order_icons.h"

#include <algorithm>

#include "kitchen/ingredient_details.h"
#include "kitchen/pan_plate_icons.h"
#include "kitchens/space/space_dish_look.h"
#include "kitchens/space/space_kitchen_manager.h"
#include "kitchens/space/space_lessons.h"
#include "kitchens/space/space_product_ids.h"
#include "kitchens/space/space_street.h"
#include "platform/sprite.h"

namespace kalvette {
namespace {

using Ids = SpaceProductIds;
using K = SpaceStreetKitchenManager;

void RepaintDish(platform::Node& icon, const OrderPictures& pictures) {
  // The six names follow the order of the kitchen's IngredientRowNo: the mains at 0 to 2, then the
  // sides at 3 to 5. Keep the two in step when a row moves.
  static constexpr IconDish kDish{"plate",
                                  {"starSteakCooked", "spaceCrabCooked", "astroBurritoCooked", "ranceSauceLayer",
                                   "spaceSaladLayer", "whiteRiceLayer"},
                                  space_look::kMain,
                                  {space_look::kSides[0], space_look::kSides[1], space_look::kSides[2]}};
  RepaintPanPlateDish(icon, pictures, K::Roles(), kDish);
}

void DressZing(platform::Node& icon, const OrderPictures& pictures) {
  Paint(icon, pictures, LevelPicture("neutronZingDelivery", PlainLevel(UpgradeTable::kProduct, K::neutronZingRow)));
}

void DressKabab(platform::Node& icon, const OrderPictures& pictures) {
  Paint(icon, pictures, LevelPicture("spaceKabab", PlainLevel(UpgradeTable::kProduct, K::spaceKababRow)));
}

// The picture number stops at 2, so a row at level 3 or above still asks for picture 2, while
// levels 0 to 2 ask for their own.
void DressChurros(platform::Node& icon, const OrderPictures& pictures) {
  Paint(icon, pictures,
        LevelPicture("tessaractChurrosDelivery",
                     std::min(2, PlainLevel(UpgradeTable::kProduct, K::tessaractChurrosRow))));
}

OrderIconLayout Make() {
  OrderIconLayout layout;
  layout.firstProduct = Ids::kFirstProduct;
  layout.y = {0.764f, -0.025f, -0.775f};
  // The first rule spans ids 650 to 673, the 24 plated dishes, which share the repaint below. The
  // kabab (648) and the zing (649) are single-id rules that bring their own dress function. The
  // churros (674) fall in none of these ranges and are listed under desserts.
  layout.rules = {
      {.firstId = Ids::Ss, .lastId = Ids::AbRsSalWr, .scale = 0.79f, .dx = -0.2f, .repaint = true},
      {.firstId = Ids::spaceKabab,
       .lastId = Ids::spaceKabab,
       .scale = 0.68f,
       .dx = -0.2f,
       .sortingOrder = 9,
       .dress = DressKabab},
      {.firstId = Ids::neutronZing,
       .lastId = Ids::neutronZing,
       .scale = 0.62f,  // any smaller and the bulb glass is a speck beside the dishes
       .dx = -0.2f,
       .sortingOrder = 9,
       .dress = DressZing},
  };
  layout.repaint = RepaintDish;
  // The template index counts from the street's first product: 674 - 648 = 26, the last of the
  // block's 27 places.
  layout.desserts = {
      {.productId = Ids::tessaractChurros,
       .templateIndex = Ids::tessaractChurros - Ids::kFirstProduct,
       .name = "SpecialItem2",
       .dress = DressChurros},
  };
  layout.lessons = space_lessons::OrderLessons();
  return layout;
}

}  // namespace

// Built on the first call and shared from then on. Upgrade levels are not frozen into it, because
// the dress functions look them up each time they run.
const OrderIconLayout& SpaceOrderIcons() {
  static const OrderIconLayout layout = Make();
  return layout;
}

const OrderIconLayout* SpaceStreet::OrderIcons() const { return &SpaceOrderIcons(); }

}  // namespace kalvette
