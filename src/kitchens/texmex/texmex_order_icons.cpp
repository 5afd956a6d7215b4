// The Tex-Mex street's order icons: each dish on its plate with the main and
// sides at the player's levels, the smoothie, the corn and the churros by
// their own.

#include "kitchens/texmex/texmex_order_icons.h"

#include "kitchen/ingredient_details.h"
#include "kitchen/pan_plate_icons.h"
#include "kitchen/products.h"
#include "kitchens/texmex/maxicon_kitchen_manager.h"
#include "kitchens/texmex/texmex_dish_look.h"
#include "kitchens/texmex/texmex_product_ids.h"
#include "platform/sprite.h"

namespace kalvette {
namespace {

void RepaintDish(platform::Node& icon, const OrderPictures& pictures) {
  static constexpr IconDish kDish{
      "plate",
      {"quesadillaCooked", "chickenSteakCooked", "chimichangaCooked", "sourCreamLayer", "saladLayer", "riceLayer"},
      texmex_look::kMain,
      {texmex_look::kSides[0], texmex_look::kSides[1], texmex_look::kSides[2]}};
  RepaintPanPlateDish(icon, pictures, MaxiconKitchenManager::Roles(), kDish);
}

void DressSmoothie(platform::Node& icon, const OrderPictures& pictures) {
  Paint(icon, pictures,
        LevelPicture("smoothieDelivery", PlainLevel(UpgradeTable::kProduct, MaxiconKitchenManager::smoothieRow)));
}

void DressCorn(platform::Node& icon, const OrderPictures& pictures) {
  Paint(icon, pictures, LevelPicture("corn", PlainLevel(UpgradeTable::kProduct, MaxiconKitchenManager::cornRow)));
}

void DressChurros(platform::Node& icon, const OrderPictures& pictures) {
  Paint(icon, pictures,
        LevelPicture("churros", std::min(2, PlainLevel(UpgradeTable::kProduct, MaxiconKitchenManager::churrosRow))));
}

OrderIconLayout Make() {
  OrderIconLayout layout;
  layout.firstProduct = TexMexProductIds::Q;
  layout.y = {0.764f, -0.025f, -0.775f};
  layout.rules = {
      {.firstId = TexMexProductIds::Q,
       .lastId = TexMexProductIds::CcScSR,
       .scale = 0.85f,
       .dx = -0.2f,
       .repaint = true},
      {.firstId = TexMexProductIds::strawberrySmoothie,
       .lastId = TexMexProductIds::strawberrySmoothie,
       .scale = 0.55f,
       .dx = -0.2f,
       .sortingOrder = 9,
       .dress = DressSmoothie},
      {.firstId = TexMexProductIds::corn,
       .lastId = TexMexProductIds::corn,
       .scale = 0.7f,
       .dx = -0.2f,
       .sortingOrder = 9,
       .dress = DressCorn},
  };
  layout.repaint = RepaintDish;
  layout.desserts = {
      {.productId = TexMexProductIds::churros,
       .templateIndex = TexMexProductIds::churros - TexMexProductIds::Q,
       .name = "SpecialItem2",
       .shrink = 0.1f,
       .dress = DressChurros},
  };
  // The street has no first-order lessons of its own; the coin lesson every
  // kitchen shares is started by the serving code.
  return layout;
}

}  // namespace

const OrderIconLayout& TexMexOrderIcons() {
  static const OrderIconLayout layout = Make();
  return layout;
}

}  // namespace kalvette
