// The pizzeria's counter: four places where customers stand and leave their
// coin piles, the customers walking in and out, and one template per product
// for the order bubbles to copy.

#include <string>

#include "customers/customer_characters.h"
#include "customers/customer_handler.h"
#include "customers/customer_spawn_handler.h"
#include "kitchen/product_details.h"
#include "kitchen/product_manager.h"
#include "kitchen/product_mover.h"
#include "kitchens/pizza/pizza_kitchen_manager.h"
#include "kitchens/pizza/pizza_plate_rules.h"
#include "kitchens/pizza/pizza_scene.h"
#include "level/coin_value.h"
#include "level/game_manager.h"
#include "level/level_result_state.h"
#include "platform/drawable.h"
#include "platform/log.h"
#include "platform/sprite_renderer.h"
#include "shell/menu_system.h"
#include "state/global_tables.h"

namespace kalvette::pizza_scene {
namespace {

using namespace pizza_ids;

constexpr float kPlaceXs[CustomerSpawnHandler::kMostPlaces] = {290, 555, 820, 1085};
constexpr float kPlaceY = 352;
constexpr float kCustomerScale = 0.88f;
constexpr float kHudCoinX = 413, kHudCoinY = 37;
constexpr int kCoinOrder = 6, kIconOrder = 7;

// The customers stand behind the counter and in front of the houses.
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

void BuildPlaces(PizzaSceneParts& parts, platform::Node& counter, CustomerSpawnHandler& places) {
  GameManager* level = LevelLoopOf(parts.scene);
  for (int p = 0; p < CustomerSpawnHandler::kMostPlaces; ++p) {
    platform::Node& place = Child(counter, "C" + std::to_string(p + 1), At(kPlaceXs[p], kPlaceY, -0.6f));
    platform::Node& pile = Child(place, "Coin_Gold", {0, Px(8), -0.3f});
    Picture(pile, parts.Sprite("coinPile"), kCoinOrder);
    Touchable(pile, {Px(90), Px(60)});
    CoinValue& value = pile.AddComponent<CoinValue>();
    if (level) level->coins.emplace_back(&value);
    platform::Node& tip = Child(pile, "Tip", {Px(34), Px(10), -0.01f});
    Picture(tip, parts.Sprite("coinPile"), kCoinOrder + 1);
    tip.SetLocalScale(glm::vec3(0.6f));
    tip.SetActive(false);
    pile.SetActive(false);
    places.place.emplace_back(&place);
    places.coinObj.emplace_back(&pile);
    places.tipObj.emplace_back(&tip);
  }
}

// A baked pizza of the recipe, as the bubble shows it.
void PizzaIcon(PizzaSceneParts& parts, platform::Node& icon, const std::vector<int>& recipe) {
  platform::Node& item = PizzaHolder(parts, icon, kIconOrder);
  item.SetActive(true);
  for (int id : recipe) item.GetComponent<ProductManager>()->SetPlateItems(id);
  parts.manager.DressPizza(item, PizzaLook::baked);
  icon.SetLocalScale(glm::vec3(0.42f));
}

std::vector<platform::Ref<platform::Node>> BuildDishes(PizzaSceneParts& parts) {
  platform::Node& registry = Child(parts.kitchen, "Products");
  std::vector<platform::Ref<platform::Node>> dishes;
  const auto& recipes = PizzaPlateRules::ProductIngredients();
  for (int k = 0; k < kProductCount; ++k) {
    const int id = kFirstProduct + k;
    platform::Node& icon = Child(registry, std::to_string(id));
    const auto& recipe = recipes[static_cast<std::size_t>(k)];
    if (recipe.front() >= 0) {
      PizzaIcon(parts, icon, recipe);
    } else {
      Picture(icon, nullptr, kIconOrder);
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

void BuildPizzaCounter(PizzaSceneParts& parts) {
  OrderLayers();
  PizzaKitchenManager& manager = parts.manager;
  platform::Node& counter = Child(parts.kitchen, "Counter");
  auto& places = counter.AddComponent<CustomerSpawnHandler>();
  BuildPlaces(parts, counter, places);

  CustomerHandler* handler = CustomerHandler::instance();
  if (!handler) {
    platform::LogError("The pizza kitchen was built before the level's customers");
    return;
  }
  platform::Node& exitLeft = Child(counter, "Exit Left", At(-160, kPlaceY, -0.6f));
  platform::Node& exitRight = Child(counter, "Exit Right", At(1440, kPlaceY, -0.6f));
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

}  // namespace kalvette::pizza_scene
