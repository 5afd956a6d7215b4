// The diner's order icons: each plate with its main and sides at the
// player's levels, the glass of juice, the pancake stack and the danish
// pastry by their own.

#include "kitchens/breakfast/breakfast_order_icons.h"

#include <algorithm>
#include <string>

#include "kitchen/ingredient_details.h"
#include "kitchen/pan_plate_icons.h"
#include "kitchen/products.h"
#include "kitchens/breakfast/breakfast_art_names.h"
#include "kitchens/breakfast/breakfast_dish_look.h"
#include "kitchens/breakfast/breakfast_kitchen_manager.h"
#include "kitchens/breakfast/breakfast_product_ids.h"
#include "platform/sprite.h"

namespace kalvette {
namespace {

using Ids = BreakfastProductIds;
using K = BreakfastKitchenManager;
namespace art = breakfast_art;

// LevelPicture adds "_" and the level to a stem given without its underscore.
constexpr std::string_view Stem(std::string_view stem) { return stem.substr(0, stem.size() - 1); }

// Both plate ranges in Make share this painter. The dish's layers stand in role order, mains 0 to
// 2 and then sides 3 to 5, and the spots in kSides follow the same side order (tomatoes, toast,
// beans), so a stem moved without its spot would draw a side in another's place.
void RepaintDish(platform::Node& icon, const OrderPictures& pictures) {
  static constexpr IconDish kDish{Stem(art::kPlate),
                                  {Stem(art::kEggLayer), Stem(art::kBaconLayer), Stem(art::kSausageLayer),
                                   Stem(art::kTomatoesLayer), Stem(art::kToastLayer), Stem(art::kBeansLayer)},
                                  breakfast_look::kMain,
                                  {breakfast_look::kSides[0], breakfast_look::kSides[1], breakfast_look::kSides[2]}};
  RepaintPanPlateDish(icon, pictures, K::Roles(), kDish);
}

// The level is looked up on each call instead of being kept in the layout, which is built only
// once.
void DressJuice(platform::Node& icon, const OrderPictures& pictures) {
  Paint(icon, pictures, LevelPicture(Stem(art::kJuiceDelivery), PlainLevel(UpgradeTable::kProduct, K::juiceRow)));
}

void DressPancake(platform::Node& icon, const OrderPictures& pictures) {
  Paint(icon, pictures, LevelPicture(Stem(art::kPancake), PlainLevel(UpgradeTable::kProduct, K::pancakeRow)));
}

void DressDanish(platform::Node& icon, const OrderPictures& pictures) {
  // The pastry's picture number stops at 2: a level of 3 still paints picture 2, while 0 and 1
  // paint their own.
  Paint(icon, pictures,
        LevelPicture(Stem(art::kDanish), std::min(2, PlainLevel(UpgradeTable::kProduct, K::danishRow))));
}

OrderIconLayout Make() {
  OrderIconLayout layout;
  layout.firstProduct = Ids::first;
  layout.y = {0.764f, -0.025f, -0.775f};
  const OrderIconRule plates{.scale = 0.85f, .dx = -0.2f, .repaint = true};
  // Plates need two ranges, 245 to 247 and 250 to 270, because juice (248) and pancake (249) lie
  // between them and have their own rules. Both copies keep the same scale, offset and repaint
  // flag.
  OrderIconRule alone = plates, sided = plates;
  alone.firstId = Ids::E;
  alone.lastId = Ids::Ss;
  sided.firstId = Ids::EFt;
  sided.lastId = Ids::SsFtTtBn;
  layout.rules = {
      alone,
      sided,
      {.firstId = Ids::orangeJuice,
       .lastId = Ids::orangeJuice,
       .scale = 0.55f,
       .dx = -0.2f,
       .sortingOrder = 9,
       .dress = DressJuice},
      {.firstId = Ids::pancake,
       .lastId = Ids::pancake,
       .scale = 0.7f,
       .dx = -0.2f,
       .sortingOrder = 9,
       .dress = DressPancake},
  };
  layout.repaint = RepaintDish;
  // The pastry, 271, falls outside every rule above and is described here instead. Its template
  // index counts from the first product: 271 - 245 = 26.
  layout.desserts = {
      {.productId = Ids::danishPastry,
       .templateIndex = Ids::danishPastry - Ids::first,
       .name = "SpecialItem2",
       .shrink = 0.05f,
       .dress = DressDanish},
  };
  return layout;
}

}  // namespace

const OrderIconLayout& BreakfastOrderIcons() {
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  static const OrderIconLayout layout = Make();
  return layout;
}

}  // namespace kalvette
