// The cake plates on the marble board in the middle of the kitchen: square
// plates behind (0 to 2), round ones in front (3 to 5). Each plate's first
// child is its cake, whose layers show what lies on it.

#include <string>

#include "kitchen/locked_place.h"
#include "kitchen/plate_details.h"
#include "kitchen/product_manager.h"
#include "kitchen/street.h"
#include "kitchens/bakery/bakery_kitchen_manager.h"
#include "kitchens/bakery/bakery_scene_build.h"

namespace kalvette::bakery_scene {
namespace {

constexpr float kBoardX = 455, kBoardY = 530;
constexpr float kColumnDx = 118, kRowDy = 52;
constexpr int kPlates = 6;

void Plate(Parts& parts, platform::Node& board, int id) {
  const bool round = id >= BakeryKitchenManager::kFirstRoundPlate;
  const float x = kColumnDx * static_cast<float>(id % 3 - 1);
  const float y = round ? kRowDy : -kRowDy;
  platform::Node& plate = Child(board, "Plate" + std::to_string(id), {Px(x), -Px(y), -0.1f});
  const float rest = parts.manager.platesOrignalScale;
  plate.SetLocalScale({rest, rest, 1});
  Picture(plate, parts.Sprite(round ? "plateRound" : "plateSquare"), kPlate);
  Touchable(plate, {104, 80});
  auto& details = plate.AddComponent<PlateDetails>();
  details.ID = id;
  details.isEmpty = true;
  details.isUnlocked = true;  // the plates in use are bounded by the rows' capacities

  platform::Node& cake = Child(plate, "Item", {0, Px(6), -0.02f});
  Picture(cake, nullptr, kCake).SetEnabled(false);
  auto& manager = cake.AddComponent<ProductManager>();
  manager.item = platform::Ref(&cake);
  manager.rules = parts.manager.street().Plates();
  CakeLayers(parts, cake, round);

  platform::Node& lock = LockedPlace(plate, "Lock", {0, 0, -0.05f}, kLock);
  parts.manager.slabLock.emplace_back(&lock);
  parts.manager.slab.emplace_back(&plate);
}

}  // namespace

void BuildPlates(Parts& parts) {
  platform::Node& board = Child(parts.kitchen, "Cake Board", At(kBoardX, kBoardY, -0.9f));
  Picture(board, parts.Sprite("cakeBoard"), kFurniture);
  for (int id = 0; id < kPlates; ++id) Plate(parts, board, id);
}

}  // namespace kalvette::bakery_scene
