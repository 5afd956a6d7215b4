#include "kitchen/kitchen_counter.h"

#include <string>

#include "customers/customer_characters.h"
#include "customers/customer_handler.h"
#include "customers/customer_spawn_handler.h"
#include "kitchen/kitchen.h"
#include "kitchen/kitchen_scene_kit.h"
#include "kitchen/product_mover.h"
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

constexpr float kCoinRise = 8;  // the pile lies on the counter top in front of the customer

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

void BuildPlaces(const platform::Scene& scene, const std::shared_ptr<platform::SpriteSheet>& art,
                 const CounterLayout& layout, platform::Node& counter, CustomerSpawnHandler& places) {
  GameManager* level = LevelLoopOf(scene);
  const auto coins = art ? art->Find("coinPile") : nullptr;
  for (int p = 0; p < CustomerSpawnHandler::kMostPlaces; ++p) {
    platform::Node& place = Child(counter, "C" + std::to_string(p + 1),
                                  At(layout.placeXs[static_cast<std::size_t>(p)], layout.placeY, layout.z));
    platform::Node& pile = Child(place, "Coin_Gold", {0, Px(kCoinRise), -0.3f});
    Picture(pile, coins, layout.coinOrder);
    Touchable(pile, {Px(90), Px(60)});
    CoinValue& value = pile.AddComponent<CoinValue>();
    // The level's end collects the piles still lying on the counter.
    if (level) level->coins.emplace_back(&value);
    platform::Node& tip = Child(pile, "Tip", {Px(34), Px(10), -0.01f});
    Picture(tip, coins, layout.coinOrder + 1).node().SetLocalScale(glm::vec3(0.6f));
    tip.SetActive(false);
    pile.SetActive(false);
    places.place.emplace_back(&place);
    places.coinObj.emplace_back(&pile);
    places.tipObj.emplace_back(&tip);
  }
}

}  // namespace

void BuildCounter(platform::Scene& scene, Kitchen& kitchen, const std::shared_ptr<platform::SpriteSheet>& art,
                  const CounterLayout& layout,
                  const std::function<std::vector<platform::Ref<platform::Node>>()>& menu) {
  OrderLayers();
  platform::Node& root = kitchen.node();
  platform::Node& counter = Child(root, "Counter");
  auto& places = counter.AddComponent<CustomerSpawnHandler>();
  BuildPlaces(scene, art, layout, counter, places);

  CustomerHandler* handler = CustomerHandler::instance();
  if (!handler) {
    platform::LogError("The kitchen of {} was built before the level's customers", root.Path());
    return;
  }
  platform::Node& exitLeft = Child(counter, "Exit Left", At(layout.exitLeftX, layout.placeY, layout.z));
  platform::Node& exitRight = Child(counter, "Exit Right", At(layout.exitRightX, layout.placeY, layout.z));
  platform::Node& people = Child(counter, "Customers");
  handler->Customers = BuildPastaCustomers(people, {platform::Ref(&exitLeft), platform::Ref(&exitRight)});
  for (const auto& character : handler->Customers) {
    character->AddComponent<ProductMover>();
    character->SetLocalScale({layout.customerScale, layout.customerScale, 1});
    const glm::vec3 scale = character->LocalScale();
    kitchen.scaleCustomers.push_back({character, scale.x, scale.y});
  }
  handler->item = menu();
  handler->orderPictures = [art](std::string_view name) { return art ? art->Find(name) : nullptr; };

  kitchen.targetPosForCollectable = platform::Ref(&Child(root, "Coin Target", At(layout.hudCoinX, layout.hudCoinY, 0)));
  if (MenuSystem* screens = MenuSystem::instance()) {
    if (auto* result = screens->node().GetComponent<LevelResultState>()) kitchen.resultScreen = result->resultScreen;
  }
}

}  // namespace kalvette
