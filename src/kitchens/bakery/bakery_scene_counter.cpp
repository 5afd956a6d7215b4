// The bakery's shop counter: four places where customers stand and leave
// their coin piles, the customers walking in from the left, and the street's
// products as the order bubbles copy them.

#include <string>

#include "customers/customer_characters.h"
#include "customers/customer_handler.h"
#include "customers/customer_spawn_handler.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/product_details.h"
#include "kitchen/product_mover.h"
#include "kitchens/bakery/bakery_kitchen_manager.h"
#include "kitchens/bakery/bakery_plate_rules.h"
#include "kitchens/bakery/bakery_scene_build.h"
#include "level/coin_value.h"
#include "level/game_manager.h"
#include "level/level_result_state.h"
#include "platform/drawable.h"
#include "platform/log.h"
#include "shell/menu_system.h"
#include "state/global_tables.h"

namespace kalvette::bakery_scene {
namespace {

constexpr float kPlaceXs[CustomerSpawnHandler::kMostPlaces] = {300, 548, 796, 1044};
constexpr float kPlaceY = 352;
constexpr float kCustomerScale = 0.88f;
constexpr float kExitLeftX = -160, kExitRightX = 1440;
constexpr float kHudCoinX = 413, kHudCoinY = 37;

// Customers stand between the houses and the counter; the kitchen draws on "Default".
void OrderLayers() {
  std::vector<std::string> layers{"Street"};
  for (std::string_view seat : Global::defaultCharacterLayer) layers.emplace_back(seat);
  layers.emplace_back(Global::characterFrontLayer);
  layers.emplace_back("Default");
  platform::SortingLayers::Define(layers);
}

GameManager* LevelLoopOf(const platform::Scene& scene) {
  for (const auto& root : scene.Roots()) {
    if (root->name == "GameManager") return root->GetComponent<GameManager>();
  }
  return nullptr;
}

void Places(Parts& parts, platform::Node& counter, CustomerSpawnHandler& places) {
  GameManager* level = LevelLoopOf(parts.scene);
  for (int p = 0; p < CustomerSpawnHandler::kMostPlaces; ++p) {
    platform::Node& place = Child(counter, "C" + std::to_string(p + 1), At(kPlaceXs[p], kPlaceY, kCounterZ));
    platform::Node& pile = Child(place, "Coin_Gold", {0, Px(8), -0.3f});
    Picture(pile, parts.Sprite("coinPile"), kCoin);
    Touchable(pile, {90, 60});
    CoinValue& value = pile.AddComponent<CoinValue>();
    if (level) level->coins.emplace_back(&value);  // the level's end collects what still lies here
    platform::Node& tip = Child(pile, "Tip", {Px(34), Px(10), -0.01f});
    Picture(tip, parts.Sprite("coinPile"), kCoin + 1).node().SetLocalScale(glm::vec3(0.6f));
    tip.SetActive(false);
    pile.SetActive(false);
    places.place.emplace_back(&place);
    places.coinObj.emplace_back(&pile);
    places.tipObj.emplace_back(&tip);
  }
}

// One template per product, in id order; order icons are copies. A cake
// shows its sponge and layers; the rest one picture each.
std::vector<platform::Ref<platform::Node>> Products(Parts& parts) {
  platform::Node& registry = Child(parts.kitchen, "Products");
  std::vector<platform::Ref<platform::Node>> templates;
  const auto& recipes = BakeryPlateRules::CakeRecipes();
  const char* const ready[] = {"cocoaCupFull_0", "waffle_0", "donut_0"};
  for (int k = 0; k < BakeryPlateRules::kProductCount; ++k) {
    const int id = kFirstCake + k;
    platform::Node& icon = Child(registry, std::to_string(id));
    const auto& recipe = recipes[static_cast<std::size_t>(k)];
    if (BakeryPlateRules::IsCake(id)) {
      Picture(icon, nullptr, kCake).SetEnabled(false);
      CakeLayers(parts, icon, id >= kFirstCake + kCakesPerBase);
      for (const auto& layer : icon.Children()) {
        auto* tag = layer->GetComponent<IngredientDetails>();
        layer->SetActive(tag && std::find(recipe.begin(), recipe.end(), tag->ID) != recipe.end());
        // The bubble shows the cake as it is served: baked.
        if (auto* look = layer->GetComponent<platform::SpriteRenderer>()) look->color = platform::Color::White();
      }
    } else {
      Picture(icon, parts.Sprite(ready[id - kHotChocolate]), kCake);
    }
    auto& product = icon.AddComponent<ProductDetails>();
    product.ID = id;
    product.ingredientsContains = recipe;
    templates.emplace_back(&icon);
  }
  registry.SetActive(false);
  return templates;
}

}  // namespace

void BuildCounter(Parts& parts) {
  OrderLayers();
  BakeryKitchenManager& manager = parts.manager;
  platform::Node& counter = Child(parts.kitchen, "Counter");
  auto& places = counter.AddComponent<CustomerSpawnHandler>();
  Places(parts, counter, places);

  CustomerHandler* handler = CustomerHandler::instance();
  if (!handler) {
    platform::LogError("The bakery was built before the level's customers");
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
  handler->item = Products(parts);
  auto art = parts.art;
  handler->orderPictures = [art](std::string_view name) { return art ? art->Find(name) : nullptr; };

  manager.targetPosForCollectable = platform::Ref(&Child(parts.kitchen, "Coin Target", At(kHudCoinX, kHudCoinY, 0)));
  if (MenuSystem* menu = MenuSystem::instance()) {
    if (auto* result = menu->node().GetComponent<LevelResultState>()) manager.resultScreen = result->resultScreen;
  }
}

}  // namespace kalvette::bakery_scene
