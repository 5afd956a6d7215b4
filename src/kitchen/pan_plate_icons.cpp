/*
 * Repaints an order icon and its ingredient layers in place, taking each picture at its upgrade
 * level and each layer's size and position from the dish's description.
 */
#include "kitchen/pan_plate_icons.h"

#include <glm/glm.hpp>

#include "customers/order_icon_layout.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/pan_plate_roles.h"
#include "platform/node.h"
#include "platform/sprite.h"

namespace kalvette {

void RepaintPanPlateDish(platform::Node& icon, const OrderPictures& pictures, const PanPlateRoles& roles,
                         const IconDish& dish) {
  Paint(icon, pictures, LevelPicture(dish.plate, ChallengeLevel(UpgradeTable::kAppliance, roles.plateLookRow)));
  for (int i = 0; i < icon.ChildCount(); ++i) {
    platform::Node& part = *icon.Child(i);
    const auto* details = part.GetComponent<IngredientDetails>();
    const int role = details ? roles.RoleOf(details->ID) : -1;
    // Children without an ingredient tag, or with an ingredient this street has no role for, are
    // left as they are.
    if (role < 0) continue;
    Paint(part, pictures,
          LevelPicture(dish.layers[static_cast<std::size_t>(role)],
                       ChallengeLevel(UpgradeTable::kIngredient, roles.RowOf(details->ID))));
    // Roles 0 to 2 are mains and share one spot; roles 3 to 5 are sides, so role 4 reads sides[1].
    const DishSpot& spot = role < 3 ? dish.main : dish.sides[static_cast<std::size_t>(role - 3)];
    part.SetLocalScale(glm::vec3(spot.scale));
    part.SetLocalPosition({spot.x / platform::kReferencePixelsPerUnit, spot.y / platform::kReferencePixelsPerUnit,
                           part.LocalPosition().z});
  }
}

}  // namespace kalvette
