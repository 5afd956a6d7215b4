// The noodle house's order icons: each plate with its main and sides at the
// player's levels, the glass of green tea, the dumpling basket and the
// pudding by their own.

#include "kitchens/asian/asian_order_icons.h"

#include <algorithm>
#include <string>

#include "kitchen/ingredient_details.h"
#include "kitchen/products.h"
#include "kitchens/asian/asian_art_names.h"
#include "kitchens/asian/asian_dish_look.h"
#include "kitchens/asian/asian_kitchen_manager.h"
#include "kitchens/asian/asian_product_ids.h"
#include "platform/sprite.h"

namespace kalvette {
namespace {

using Ids = AsianProductIds;
using K = AsianKitchenManager;
namespace art = asian_art;

// The bubble's picture of each ingredient, by role: mains first, then sides.
constexpr std::string_view kLayerPictures[6] = {art::kTofuLayer,    art::kFishLayer,     art::kSteakLayer,
                                                art::kBokChoyLayer, art::kSoyGravyLayer, art::kNoodlesLayer};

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
    const asian_look::Spot& spot = role < 3 ? asian_look::kMain : asian_look::kSides[role - 3];
    part.SetLocalScale(glm::vec3(spot.scale));
    part.SetLocalPosition({spot.x / platform::kReferencePixelsPerUnit, spot.y / platform::kReferencePixelsPerUnit,
                           part.LocalPosition().z});
  }
}

void DressTea(platform::Node& icon, const OrderPictures& pictures) {
  Paint(icon, pictures, LevelPicture(Stem(art::kTeaDelivery), PlainLevel(UpgradeTable::kProduct, K::teaRow)));
}

// The basket of levels 0 and 1 is the same.
void DressDumplings(platform::Node& icon, const OrderPictures& pictures) {
  const int level = PlainLevel(UpgradeTable::kProduct, K::dumplingRow);
  Paint(icon, pictures, LevelPicture(Stem(art::kDumpling), std::max(0, level - 1)));
}

void DressPudding(platform::Node& icon, const OrderPictures& pictures) {
  Paint(icon, pictures,
        LevelPicture(Stem(art::kPuddingDelivery), std::min(2, PlainLevel(UpgradeTable::kProduct, K::puddingRow))));
  // Its shadow is the first child, drawn apart so the pudding stands on the bubble.
  if (icon.ChildCount() > 0 && icon.Child(0)->name == art::kPuddingShadow)
    Paint(*icon.Child(0), pictures, std::string(art::kPuddingShadow));
}

OrderIconLayout Make() {
  OrderIconLayout layout;
  layout.firstProduct = Ids::first;
  layout.y = {0.764f, -0.025f, -0.775f};
  layout.rules = {
      {.firstId = Ids::T, .lastId = Ids::SBSgN, .scale = 0.85f, .dx = -0.2f, .repaint = true},
      {.firstId = Ids::greenTea,
       .lastId = Ids::greenTea,
       .scale = 0.55f,
       .dx = -0.175f,
       .sortingOrder = 9,
       .dress = DressTea},
      {.firstId = Ids::dumpling,
       .lastId = Ids::dumpling,
       .scale = 0.55f,
       .dx = -0.2f,
       .sortingOrder = 9,
       .dress = DressDumplings},
  };
  layout.repaint = RepaintDish;
  layout.desserts = {
      {.productId = Ids::pudding,
       .templateIndex = Ids::pudding - Ids::first,
       .name = "SpecialItem2",
       .shrink = 0.05f,
       .dress = DressPudding},
  };
  return layout;
}

}  // namespace

const OrderIconLayout& AsianOrderIcons() {
  static const OrderIconLayout layout = Make();
  return layout;
}

}  // namespace kalvette
