// The diner's order icons: each plate with its main and sides at the
// player's levels, the glass of juice, the pancake stack and the danish
// pastry by their own.

#include "kitchens/breakfast/breakfast_order_icons.h"

#include <algorithm>
#include <string>

#include "kitchen/ingredient_details.h"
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

// The bubble's picture of each ingredient, by role: mains first, then sides.
constexpr std::string_view kLayerPictures[6] = {art::kEggLayer,      art::kBaconLayer, art::kSausageLayer,
                                                art::kTomatoesLayer, art::kToastLayer, art::kBeansLayer};

// LevelPicture adds "_" and the level to a stem given without its underscore.
std::string Stem(std::string_view stem) { return std::string(stem.substr(0, stem.size() - 1)); }

void RepaintDish(platform::Node& icon, const OrderPictures& pictures) {
  const PanPlateRoles& roles = K::Roles();
  Paint(icon, pictures, LevelPicture(Stem(art::kPlate), ChallengeLevel(UpgradeTable::kAppliance, roles.plateLookRow)));
  for (int i = 0; i < icon.ChildCount(); ++i) {
    platform::Node& part = *icon.Child(i);
    const auto* details = part.GetComponent<IngredientDetails>();
    const int role = details ? roles.RoleOf(details->ID) : -1;
    if (role < 0) continue;
    Paint(
        part, pictures,
        LevelPicture(Stem(kLayerPictures[role]), ChallengeLevel(UpgradeTable::kIngredient, roles.RowOf(details->ID))));
    // Laid out as on the kitchen's plates.
    const breakfast_look::Spot& spot = role < 3 ? breakfast_look::kMain : breakfast_look::kSides[role - 3];
    part.SetLocalScale(glm::vec3(spot.scale));
    part.SetLocalPosition({spot.x / platform::kReferencePixelsPerUnit, spot.y / platform::kReferencePixelsPerUnit,
                           part.LocalPosition().z});
  }
}

void DressJuice(platform::Node& icon, const OrderPictures& pictures) {
  Paint(icon, pictures, LevelPicture(Stem(art::kJuiceDelivery), PlainLevel(UpgradeTable::kProduct, K::juiceRow)));
}

void DressPancake(platform::Node& icon, const OrderPictures& pictures) {
  Paint(icon, pictures, LevelPicture(Stem(art::kPancake), PlainLevel(UpgradeTable::kProduct, K::pancakeRow)));
}

void DressDanish(platform::Node& icon, const OrderPictures& pictures) {
  Paint(icon, pictures,
        LevelPicture(Stem(art::kDanish), std::min(2, PlainLevel(UpgradeTable::kProduct, K::danishRow))));
}

OrderIconLayout Make() {
  OrderIconLayout layout;
  layout.firstProduct = Ids::first;
  layout.y = {0.764f, -0.025f, -0.775f};
  const OrderIconRule plates{.scale = 0.85f, .dx = -0.2f, .repaint = true};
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
  static const OrderIconLayout layout = Make();
  return layout;
}

}  // namespace kalvette
