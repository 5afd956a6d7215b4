/*
 * Assembles a street's counter under the kitchen node and hands its parts to the objects that run
 * the level. BuildKitchenCounter sets the order: drawing layers, then the places with their hidden
 * coin piles, then the customers, then the product templates and order pictures. Places go to
 * CustomerSpawnHandler, coin values to GameManager, customers and templates to CustomerHandler,
 * and the coin target and resting scales to Kitchen. CustomerHandler must exist beforehand; a
 * missing GameManager or MenuSystem only leaves its own link unset.
 */
#include "kitchen/kitchen_counter.h"

#include <string>

#include "customers/customer_characters.h"
#include "customers/customer_handler.h"
#include "customers/customer_spawn_handler.h"
#include "customers/customer_street.h"
#include "kitchen/kitchen.h"
#include "kitchen/kitchen_scene_kit.h"
#include "kitchen/product_details.h"
#include "kitchen/product_mover.h"
#include "kitchen/street.h"
#include "level/coin_value.h"
#include "level/game_manager.h"
#include "level/level_result_state.h"
#include "platform/collider.h"
#include "platform/drawable.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"
#include "shell/menu_system.h"
#include "state/global_tables.h"
#include "state/run_context.h"

namespace kalvette {
namespace {

using scene_kit::Child;
using scene_kit::Picture;
using scene_kit::Px;

// The customers stand on the street side of the counter: behind it and in
// front of the houses. Every other kitchen picture draws on "Default".
void OrderLayers() {
  // Listed from back to front, so a customer on the front layer covers those on the seat layers,
  // while "Default" pictures still cover both.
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

// The lists place, coinObj and tipObj grow together, so one index names a place, its pile and its
// tip. kMostPlaces must not exceed the four entries of placeXs. The names C1 to C4 matter
// elsewhere: Kitchen::CollectCoinPile compares them before it lets coins fly.
void BuildPlaces(const CounterPlan& plan, platform::Node& counter, CustomerSpawnHandler& places) {
  GameManager* level = LevelLoopOf(*counter.GetScene());
  for (int p = 0; p < CustomerSpawnHandler::kMostPlaces; ++p) {
    platform::Node& place = Child(counter, "C" + std::to_string(p + 1),
                                  scene_kit::At(plan.placeXs[static_cast<std::size_t>(p)], plan.placeY, plan.depth));
    platform::Node& pile = Child(place, "Coin_Gold", {0, Px(plan.coinRise), -0.3f});
    Picture(pile, plan.coinPile, plan.coinOrder);
    pile.AddComponent<platform::BoxCollider>().size = {Px(90), Px(60)};
    pile.AddComponent<ProductMover>();
    CoinValue& value = pile.AddComponent<CoinValue>();
    // The level's end collects the piles still lying on the counter.
    if (level) level->coins.emplace_back(&value);
    // The tip hangs under the pile, so it moves and hides with it, and it needs its own
    // SetActive(true) besides the pile's to be seen.
    platform::Node& tip = Child(pile, "Tip", {Px(34), Px(10), -0.01f});
    Picture(tip, plan.coinPile, plan.coinOrder + 1);
    tip.SetLocalScale(glm::vec3(0.6f));
    tip.SetActive(false);
    pile.SetActive(false);
    places.place.emplace_back(&place);
    places.coinObj.emplace_back(&pile);
    places.tipObj.emplace_back(&tip);
  }
}

}  // namespace

// The returned function shares ownership of the sheet, so the art stays loaded as long as the
// function or a copy of it exists.
OrderPictures SheetPictures(std::shared_ptr<platform::SpriteSheet> art) {
  return [art = std::move(art)](std::string_view name) { return art ? art->Find(name) : nullptr; };
}

// Ids follow the list position: with firstId 20 the third recipe gets 22, so reordering the
// recipes renumbers the products. `dress` runs before ProductDetails is added and cannot expect to
// find it on the icon.
std::vector<platform::Ref<platform::Node>> BuildProductTemplates(platform::Node& kitchenNode, int firstId,
                                                                 const std::vector<std::vector<int>>& recipes,
                                                                 const DressProduct& dress) {
  platform::Node& registry = Child(kitchenNode, "Products");
  std::vector<platform::Ref<platform::Node>> templates;
  for (std::size_t k = 0; k < recipes.size(); ++k) {
    const int id = firstId + static_cast<int>(k);
    platform::Node& icon = Child(registry, std::to_string(id));
    dress(icon, id, recipes[k]);
    auto& product = icon.AddComponent<ProductDetails>();
    product.ID = id;
    product.ingredientsContains = recipes[k];
    templates.emplace_back(&icon);
  }
  registry.SetActive(false);
  return templates;
}

void BuildKitchenCounter(platform::Node& kitchenNode, Kitchen& kitchen, const CounterPlan& plan,
                         const std::function<std::vector<platform::Ref<platform::Node>>()>& dishes,
                         OrderPictures pictures) {
  OrderLayers();
  platform::Node& counter = Child(kitchenNode, "Counter", {0, 0, 0});
  auto& places = counter.AddComponent<CustomerSpawnHandler>();
  BuildPlaces(plan, counter, places);

  // Without a handler the places already exist, but the exits, customers, templates, coin target
  // and result screen are left out.
  CustomerHandler* handler = CustomerHandler::instance();
  if (!handler) {
    platform::LogError("The kitchen at {} was built before the level's customers", kitchenNode.Path());
    return;
  }
  platform::Node& exitLeft = Child(counter, "Exit Left", scene_kit::At(plan.exitLeftX, plan.placeY, plan.depth));
  platform::Node& exitRight = Child(counter, "Exit Right", scene_kit::At(plan.exitRightX, plan.placeY, plan.depth));
  platform::Node& people = Child(counter, "Customers", {0, 0, 0});
  handler->Customers =
      BuildCustomers(people, {platform::Ref(&exitLeft), platform::Ref(&exitRight)}, kitchen.street().Customers().cast);
  for (const auto& character : handler->Customers) {
    character->AddComponent<ProductMover>();
    character->SetLocalScale({plan.customerScale, plan.customerScale, 1});
    // Read after scaling, so the resting size kept for the kitchen is the plan's, 0.88 by default,
    // and not the one the character was built with.
    const glm::vec3 scale = character->LocalScale();
    kitchen.scaleCustomers.push_back({character, scale.x, scale.y});
  }
  handler->item = dishes();
  handler->orderPictures = std::move(pictures);

  kitchen.targetPosForCollectable =
      platform::Ref(&Child(kitchenNode, "Coin Target", scene_kit::At(plan.hudCoin.x, plan.hudCoin.y, 0)));
  if (MenuSystem* menu = MenuSystem::instance()) {
    if (auto* result = menu->node().GetComponent<LevelResultState>()) kitchen.resultScreen = result->resultScreen;
  }
}

}  // namespace kalvette
