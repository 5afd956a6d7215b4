// The pictures the pasta kitchen's controller keeps by upgrade level and
// cooking state. This street's scene carries them itself, from its bundle.

#include <string>

#include "kitchens/pasta/kitchen_manager.h"
#include "kitchens/pasta/pasta_scene_build.h"

namespace kalvette::pasta_scene {
namespace {

constexpr int kLevels = 4;

struct Levels {
  SpriteList KitchenManager::* list;
  const char* stem;  // "redSauce_" and the level
  int count;         // toppings have one look at every level
};

const Levels kLists[] = {
    {&KitchenManager::foodWarmerSprites, "foodWarmerSprites_", kLevels},
    {&KitchenManager::plateLooks, "plate_", 3},  // a plate row stops at level 2
    {&KitchenManager::coffeeDeliverySprite, "coffeeDeliverySprite_", kLevels},
    {&KitchenManager::cheeseCakeDeliverySprite, "cheeseCakeDeliverySprite_", kLevels},
    {&KitchenManager::redSauceBoiledPasta, "redSauceBoiledPasta_", kLevels},
    {&KitchenManager::redSauce, "redSauce_", kLevels},
    {&KitchenManager::cheese, "cheese_", 1},
    {&KitchenManager::olive, "olive_", 1},
    {&KitchenManager::whiteSauceBoiledPasta, "whiteSauceBoiledPasta_", kLevels},
    {&KitchenManager::whiteSauce, "whiteSauce_", kLevels},
    {&KitchenManager::tomato, "tomato_", 1},
    {&KitchenManager::redSaucePan, "redSaucePan_", kLevels},
    {&KitchenManager::whiteSaucePan, "whiteSaucePan_", kLevels},
    {&KitchenManager::redSauceRaw, "redSauceRaw_", kLevels},
    {&KitchenManager::redSauceCooked, "redSauceCooked_", kLevels},
    {&KitchenManager::redSauceBurnt, "redSauceBurnt_", kLevels},
    {&KitchenManager::whiteSauceRaw, "whiteSauceRaw_", kLevels},
    {&KitchenManager::whiteSauceCooked, "whiteSauceCooked_", kLevels},
    {&KitchenManager::whiteSauceBurnt, "whiteSauceBurnt_", kLevels},
};

}  // namespace

void FillPastaSpriteLists(PastaSceneParts& parts) {
  for (const Levels& entry : kLists) {
    SpriteList& list = parts.manager.*entry.list;
    list.clear();
    for (int level = 0; level < entry.count; ++level) list.push_back(parts.Sprite(entry.stem + std::to_string(level)));
  }
}

}  // namespace kalvette::pasta_scene
