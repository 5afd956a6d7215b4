// The truck's counter: four places where customers stand and leave their coin
// piles, the ten customers walking in from the left and out either way, and
// the street's dishes as the order bubbles copy them.

#include <string>

#include "customers/customer_characters.h"
#include "customers/customer_handler.h"
#include "customers/customer_spawn_handler.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/product_details.h"
#include "kitchen/product_mover.h"
#include "kitchens/pasta/kitchen_manager.h"
#include "kitchens/pasta/pasta_plate_rules.h"
#include "kitchens/pasta/pasta_scene_build.h"
#include "level/coin_value.h"
#include "level/game_manager.h"
#include "level/level_result_state.h"
#include "platform/drawable.h"
#include "platform/log.h"
#include "shell/menu_system.h"
#include "state/global_tables.h"

namespace kalvette::pasta_scene {
namespace {

// Where customers stand: their feet behind the counter, the bubble and bar to their left.
constexpr float kPlaceXs[CustomerSpawnHandler::kMostPlaces] = {290, 555, 820, 1085};
constexpr float kPlaceY = 352;
constexpr float kCoinRise = 8;  // the pile lies on the counter top in front of the customer
constexpr float kCustomerScale = 0.88f;
constexpr float kExitLeftX = -160, kExitRightX = 1440;
// The level's coin counter on the HUD, where collected coins fly.
constexpr float kHudCoinX = 413, kHudCoinY = 37;

// The customers stand on the street side of the counter: behind it and in
// front of the houses. Every other kitchen picture draws on "Default".
void OrderLayers() {
  std::vector<std::string> layers{"Street"};
  for (std::string_view seat : Global::defaultCharacterLayer) layers.emplace_back(seat);
  layers.emplace_back(Global::characterFrontLayer);
  layers.emplace_back("Default");
  platform::SortingLayers::Define(layers);
}

// The level loop, built with the level's screen before the kitchen.
GameManager* LevelLoopOf(const platform::Scene& scene) {
  for (const auto& root : scene.Roots()) {
    if (root->name == "GameManager") return root->GetComponent<GameManager>();
  }
  return nullptr;
}

void BuildPlaces(PastaSceneParts& parts, platform::Node& counter, CustomerSpawnHandler& places) {
  GameManager* level = LevelLoopOf(parts.scene);
  for (int p = 0; p < CustomerSpawnHandler::kMostPlaces; ++p) {
    platform::Node& place = Child(counter, "C" + std::to_string(p + 1), At(kPlaceXs[p], kPlaceY, kCounterZ));
    platform::Node& pile = Child(place, "Coin_Gold", {0, Px(kCoinRise), -0.3f});
    Picture(pile, parts.Sprite("coinPile"), kCoin);
    Touchable(pile, {Px(90), Px(60)});
    CoinValue& value = pile.AddComponent<CoinValue>();
    // The level's end collects the piles still lying on the counter.
    if (level) level->coins.emplace_back(&value);
    platform::Node& tip = Child(pile, "Tip", {Px(34), Px(10), -0.01f});
    Picture(tip, parts.Sprite("coinPile"), kCoin + 1).node().SetLocalScale(glm::vec3(0.6f));
    tip.SetActive(false);
    pile.SetActive(false);
    places.place.emplace_back(&place);
    places.coinObj.emplace_back(&pile);
    places.tipObj.emplace_back(&tip);
  }
}

// The dish a customer's bubble shows: a plate with the layers of its recipe,
// painted to the player's levels when the order is made.
void Dish(PastaSceneParts& parts, platform::Node& icon, const std::vector<int>& recipe) {
  Picture(icon, parts.Sprite("slab"), kPlate);
  icon.SetLocalScale(glm::vec3(0.5f));
  for (int id : recipe) {
    platform::Node& layer = Child(icon, "Layer" + std::to_string(id), {0, 0, -0.001f * static_cast<float>(id + 1)});
    Picture(layer, nullptr, kDishLayer + (id % 4));
    layer.AddComponent<IngredientDetails>().ID = id;
  }
}

// One template per product of the street, in id order; order icons are copies.
std::vector<platform::Ref<platform::Node>> BuildDishes(PastaSceneParts& parts) {
  // Pictures of the products that are not plated; empty where the bubble shows none.
  const char* const ready[PastaPlateRules::kProductCount] = {nullptr,
                                                             nullptr,
                                                             nullptr,
                                                             nullptr,
                                                             "coffeeDeliverySprite_0",
                                                             nullptr,
                                                             nullptr,
                                                             "appetizerUpgrade_0",
                                                             nullptr,
                                                             nullptr,
                                                             "specialItem1UpgradeSprites_0",
                                                             "cheeseCakeDeliverySprite_0"};
  platform::Node& registry = Child(parts.kitchen, "Products");
  std::vector<platform::Ref<platform::Node>> dishes;
  const auto& recipes = PastaPlateRules::ProductIngredients();
  for (int id = 0; id < PastaPlateRules::kProductCount; ++id) {
    platform::Node& icon = Child(registry, std::to_string(id));
    const auto& recipe = recipes[static_cast<size_t>(id)];
    if (recipe.front() >= 0) {
      Dish(parts, icon, recipe);
    } else {
      Picture(icon, ready[id] ? parts.Sprite(ready[id]) : nullptr, kPlate);
    }
    auto& product = icon.AddComponent<ProductDetails>();
    product.ID = id;
    product.ingredientsContains = recipe;
    dishes.emplace_back(&icon);
  }
  registry.SetActive(false);
  return dishes;
}

}  // namespace

void BuildPastaCounter(PastaSceneParts& parts) {
  OrderLayers();
  KitchenManager& manager = parts.manager;
  platform::Node& counter = Child(parts.kitchen, "Counter");
  auto& places = counter.AddComponent<CustomerSpawnHandler>();
  BuildPlaces(parts, counter, places);

  CustomerHandler* handler = CustomerHandler::instance();
  if (!handler) {
    platform::LogError("The pasta kitchen was built before the level's customers");
    return;
  }
  platform::Node& exitLeft = Child(counter, "Exit Left", At(kExitLeftX, kPlaceY, kCounterZ));
  platform::Node& exitRight = Child(counter, "Exit Right", At(kExitRightX, kPlaceY, kCounterZ));
  platform::Node& people = Child(counter, "Customers");
  handler->Customers = BuildPastaCustomers(people, {platform::Ref(&exitLeft), platform::Ref(&exitRight)});
  for (const auto& character : handler->Customers) {
    character->AddComponent<ProductMover>();
    character->SetLocalScale({kCustomerScale, kCustomerScale, 1});
    const glm::vec3 scale = character->LocalScale();
    manager.scaleCustomers.push_back({character, scale.x, scale.y});
  }
  handler->item = BuildDishes(parts);
  auto art = parts.art;
  handler->orderPictures = [art](std::string_view name) { return art ? art->Find(name) : nullptr; };

  manager.targetPosForCollectable = platform::Ref(&Child(parts.kitchen, "Coin Target", At(kHudCoinX, kHudCoinY, 0)));
  if (MenuSystem* menu = MenuSystem::instance()) {
    if (auto* result = menu->node().GetComponent<LevelResultState>()) manager.resultScreen = result->resultScreen;
  }
}

}  // namespace kalvette::pasta_scene
