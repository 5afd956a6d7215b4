// The Tex-Mex street's order icons: each dish on its plate with the main and
// sides at the player's levels, the smoothie, the corn and the churros by
// their own.

#include "kitchens/texmex/texmex_order_icons.h"

#include "kitchen/ingredient_details.h"
#include "kitchen/products.h"
#include "kitchens/texmex/maxicon_kitchen_manager.h"
#include "kitchens/texmex/texmex_dish_look.h"
#include "kitchens/texmex/texmex_product_ids.h"
#include "platform/sprite.h"

namespace kalvette {
namespace {

// The bubble's picture of each ingredient, by role: mains first, then sides.
constexpr const char* kLayerPictures[6] = {"quesadillaCooked", "chickenSteakCooked", "chimichangaCooked",
                                           "sourCreamLayer",   "saladLayer",         "riceLayer"};

void RepaintDish(platform::Node& icon, const OrderPictures& pictures) {
  const PanPlateRoles& roles = MaxiconKitchenManager::Roles();
  Paint(icon, pictures, LevelPicture("plate", ChallengeLevel(UpgradeTable::kAppliance, roles.plateLookRow)));
  for (int i = 0; i < icon.ChildCount(); ++i) {
    platform::Node& part = *icon.Child(i);
    const auto* details = part.GetComponent<IngredientDetails>();
    const int role = details ? roles.RoleOf(details->ID) : -1;
    if (role < 0) continue;
    Paint(part, pictures,
          LevelPicture(kLayerPictures[role], ChallengeLevel(UpgradeTable::kIngredient, roles.RowOf(details->ID))));
    // Laid out as on the kitchen's plates.
    const texmex_look::Spot& spot = role < 3 ? texmex_look::kMain : texmex_look::kSides[role - 3];
    part.SetLocalScale(glm::vec3(spot.scale));
    part.SetLocalPosition({spot.x / platform::kReferencePixelsPerUnit, spot.y / platform::kReferencePixelsPerUnit,
                           part.LocalPosition().z});
  }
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
