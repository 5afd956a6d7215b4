// The counter: four places where customers stand and leave their coins, the
// customers walking in from the left and out either way, and the street's
// menu as the order bubbles copy it.

#include <string>

#include "customers/customer_characters.h"
#include "customers/customer_handler.h"
#include "customers/customer_spawn_handler.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/kitchen_scene_kit.h"
#include "kitchen/product_details.h"
#include "kitchen/product_mover.h"
#include "kitchen/products.h"
#include "kitchen/street.h"
#include "kitchens/texmex/maxicon_kitchen_manager.h"
#include "kitchens/texmex/texmex_scene.h"
#include "level/coin_value.h"
#include "level/game_manager.h"
#include "level/level_result_state.h"
#include "platform/drawable.h"
#include "platform/log.h"
#include "shell/menu_system.h"
#include "state/global_tables.h"

namespace kalvette {

using namespace scene_kit;

namespace {

constexpr float kPlaceXs[CustomerSpawnHandler::kMostPlaces] = {290, 555, 820, 1085};
constexpr float kPlaceY = 352;
constexpr float kCustomerScale = 0.88f;
constexpr float kExitLeftX = -160, kExitRightX = 1440;
constexpr float kHudCoinX = 413, kHudCoinY = 37;
constexpr int kCoinOrder = 6, kIconOrder = 6;

// Customers stand between the houses and the counter.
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

void BuildPlaces(TexMexSceneParts& parts, platform::Node& counter, CustomerSpawnHandler& places) {
  GameManager* level = LevelLoopOf(parts.scene);
  for (int p = 0; p < CustomerSpawnHandler::kMostPlaces; ++p) {
    platform::Node& place = Child(counter, "C" + std::to_string(p + 1), At(kPlaceXs[p], kPlaceY, -0.6f));
    platform::Node& pile = Child(place, "Coin_Gold", {0, Px(8), -0.3f});
    Picture(pile, parts.Sprite("coinPile"), kCoinOrder);
    Touchable(pile, {Px(90), Px(60)});
    CoinValue& value = pile.AddComponent<CoinValue>();
    if (level) level->coins.emplace_back(&value);
    platform::Node& tip = Child(pile, "Tip", {Px(34), Px(10), -0.01f});
    Picture(tip, parts.Sprite("coinPile"), kCoinOrder + 1).node().SetLocalScale(glm::vec3(0.6f));
    tip.SetActive(false);
    pile.SetActive(false);
    places.place.emplace_back(&place);
    places.coinObj.emplace_back(&pile);
    places.tipObj.emplace_back(&tip);
  }
}

// One template per product, in id order; order icons are copies of them.
std::vector<platform::Ref<platform::Node>> BuildMenu(TexMexSceneParts& parts) {
  platform::Node& registry = Child(parts.kitchen, "Products");
  std::vector<platform::Ref<platform::Node>> menu;
  const auto& recipes = parts.manager.street().Plates()->Recipes();
  for (int k = 0; k < static_cast<int>(recipes.size()); ++k) {
    const int id = Products::Q + k;
    platform::Node& icon = Child(registry, std::to_string(id));
    const auto& recipe = recipes[static_cast<std::size_t>(k)];
    if (recipe.front() >= 0) {
      Picture(icon, parts.Level("plate_", 0), kIconOrder);
      for (std::size_t i = 0; i < recipe.size(); ++i) {
        const int part = recipe[i];
        platform::Node& layer =
            Child(icon, "Layer" + std::to_string(part), {0, 0, -0.001f * static_cast<float>(i + 1)});
        Picture(layer, nullptr, kIconOrder + 1 + static_cast<int>(i));
        layer.AddComponent<IngredientDetails>().ID = part;
      }
    } else {
      const char* picture = id == Products::strawberrySmoothie ? "smoothieDelivery_0" : "churros_0";
      Picture(icon, parts.Sprite(picture), kIconOrder);
    }
    auto& product = icon.AddComponent<ProductDetails>();
    product.ID = id;
    product.ingredientsContains = recipe;
    menu.emplace_back(&icon);
  }
  registry.SetActive(false);
  return menu;
}

}  // namespace

void BuildTexMexCounter(TexMexSceneParts& parts) {
  OrderLayers();
  MaxiconKitchenManager& manager = parts.manager;
  platform::Node& counter = Child(parts.kitchen, "Counter");
  auto& places = counter.AddComponent<CustomerSpawnHandler>();
  BuildPlaces(parts, counter, places);

  CustomerHandler* handler = CustomerHandler::instance();
  if (!handler) {
    platform::LogError("The Tex-Mex kitchen was built before the level's customers");
    return;
  }
  platform::Node& exitLeft = Child(counter, "Exit Left", At(kExitLeftX, kPlaceY, -0.6f));
  platform::Node& exitRight = Child(counter, "Exit Right", At(kExitRightX, kPlaceY, -0.6f));
  platform::Node& people = Child(counter, "Customers");
  handler->Customers = BuildPastaCustomers(people, {platform::Ref(&exitLeft), platform::Ref(&exitRight)});
  for (const auto& character : handler->Customers) {
    character->AddComponent<ProductMover>();
    character->SetLocalScale({kCustomerScale, kCustomerScale, 1});
    const glm::vec3 scale = character->LocalScale();
    manager.scaleCustomers.push_back({character, scale.x, scale.y});
  }
  handler->item = BuildMenu(parts);
  auto art = parts.art;
  handler->orderPictures = [art](std::string_view name) { return art ? art->Find(name) : nullptr; };

  manager.targetPosForCollectable = platform::Ref(&Child(parts.kitchen, "Coin Target", At(kHudCoinX, kHudCoinY, 0)));
  if (MenuSystem* menu = MenuSystem::instance()) {
    if (auto* result = menu->node().GetComponent<LevelResultState>()) manager.resultScreen = result->resultScreen;
  }
}

}  // namespace kalvette
