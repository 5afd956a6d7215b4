// The four cake ovens in a row behind the plates, right of the board. An
// oven's first child holds the cake it bakes; its doors, lock cover and the
// lights over it follow what it does.

#include <string>

#include "appliances/pizza_oven.h"
#include "kitchen/locked_place.h"
#include "kitchen/product_manager.h"
#include "kitchen/product_mover.h"
#include "kitchen/street.h"
#include "kitchens/bakery/bakery_kitchen_manager.h"
#include "kitchens/bakery/bakery_scene_build.h"

namespace kalvette::bakery_scene {
namespace {

constexpr float kOvenXs[BakeryKitchenManager::kOvens] = {700, 800, 900, 1000};
constexpr float kOvenY = 505;

void Oven(Parts& parts, int i) {
  platform::Node& oven = Child(parts.kitchen, "Oven" + std::to_string(i), At(kOvenXs[i], kOvenY));
  Picture(oven, parts.Sprite("oven"), kFurniture + 1);
  Touchable(oven, {92, 110});

  // The cake inside: one group of layers for each shape of sponge.
  platform::Node& cake = Child(oven, "Item", {0, -Px(8), -0.05f});
  Picture(cake, nullptr, kCake).SetEnabled(false);
  auto& manager = cake.AddComponent<ProductManager>();
  manager.item = platform::Ref(&cake);
  manager.rules = parts.manager.street().Plates();
  cake.AddComponent<platform::BoxCollider>().size = glm::vec2{80, 70} / platform::kReferencePixelsPerUnit;
  cake.AddComponent<ProductMover>();
  for (const bool round : {false, true})
    CakeLayers(parts, Child(cake, round ? "RoundCakeBase" : "SquareCakeBase"), round);
  cake.SetActive(false);

  Picture(Child(oven, "OpenDoor", {0, -Px(8), -0.08f}), parts.Sprite("ovenDoorOpen"), kFurniture + 2);
  platform::Node& shut = Child(oven, "CloseDoor", {0, -Px(8), -0.08f});
  Picture(shut, parts.Sprite("ovenDoorShut"), kCake + 8);
  shut.SetActive(false);
  LockedPlace(oven, "Locked", {0, 0, -0.1f}, kLock);

  platform::Node& red = Child(oven, "Busy Light", {Px(30), Px(44), -0.1f});
  Picture(red, parts.Sprite("lightRed"), kLight);
  platform::Node& green = Child(oven, "Ready Light", {Px(30), Px(44), -0.1f});
  Picture(green, parts.Sprite("lightGreen"), kLight);
  parts.manager.ovenRedLight.emplace_back(&red);
  parts.manager.ovenGreenLight.emplace_back(&green);
  auto& baker = oven.AddComponent<PizzaOven>();
  baker.mode = OvenMode::bakery;
  baker.ID = i;
  baker.openDoor = platform::Ref(oven.Find("OpenDoor"));
  baker.closeDoor = platform::Ref(&shut);
  AddOvenEffects(baker, parts.Sprite("ovenDoorShut"), shut.LocalPosition(), kCake + 8);
  baker.SetEnabled(false);  // an empty oven takes no frame
  // Locked until the oven row's level opens it; the level's set-up does.
  if (auto* box = oven.GetComponent<platform::BoxCollider>()) box->SetEnabled(false);
  if (auto* box = cake.GetComponent<platform::BoxCollider>()) box->SetEnabled(false);
  parts.manager.pizzaOven.emplace_back(&baker);
}

}  // namespace

void BuildOvens(Parts& parts) {
  for (int i = 0; i < BakeryKitchenManager::kOvens; ++i) Oven(parts, i);
}

}  // namespace kalvette::bakery_scene
