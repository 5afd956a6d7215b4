/*
 * Builds the customer side of a kitchen: the layers to draw on, the places where customers stand
 * with their coin piles, the exits and the characters. The places go to the spawn handler on the
 * counter node, while characters, products and order pictures go to the level's customer handler,
 * which must already exist. The kitchen itself keeps the customers' normal sizes, the spot coins
 * fly to and the result screen.
 */
#include "kitchen/street_counter.h"

#include <string>

#include "customers/customer_characters.h"
#include "customers/customer_handler.h"
#include "customers/customer_spawn_handler.h"
#include "kitchen/kitchen.h"
#include "kitchen/product_mover.h"
#include "kitchen/scene_parts.h"
#include "level/coin_value.h"
#include "level/game_manager.h"
#include "level/level_result_state.h"
#include "platform/drawable.h"
#include "platform/log.h"
#include "shell/menu_system.h"
#include "state/global_tables.h"

namespace kalvette {

namespace {

using namespace scene_parts;

constexpr float kCounterZ = -0.6f;
constexpr int kCoinOrder = 6;

// The customers stand on the street side of the counter: behind it and in
// front of the houses. Every kitchen picture draws on "Default".
void OrderLayers() {
  // The order of this list is what places the layers: the seats' layers follow "Street" in table
  // order, and "Default" comes last.
  std::vector<std::string> layers{"Street"};
  for (std::string_view seat : Global::defaultCharacterLayer) layers.emplace_back(seat);
  layers.emplace_back(Global::characterFrontLayer);
  layers.emplace_back("Default");
  platform::SortingLayers::Define(layers);
}

// Looks at root nodes only and stops at the first with that name. On null, the piles are still
// built but join no level's list of coins.
GameManager* LevelLoopOf(const platform::Scene& scene) {
  for (const auto& root : scene.Roots()) {
    if (root->name == "GameManager") return root->GetComponent<GameManager>();
  }
  return nullptr;
}

void Places(platform::Scene& scene, platform::Node& counter, const CounterLayout& layout,
            const std::shared_ptr<platform::Sprite>& coinPile, CustomerSpawnHandler& places) {
  GameManager* level = LevelLoopOf(scene);
  for (int p = 0; p < CustomerSpawnHandler::kMostPlaces; ++p) {
    platform::Node& place = Child(counter, "C" + std::to_string(p + 1),
                                  At(layout.placeXs[static_cast<std::size_t>(p)], layout.placeY, kCounterZ));
    // Depths add up from parent to child: -0.6 for the place and -0.3 here put the pile at -0.9,
    // and the tip's -0.01 puts it at -0.91.
    platform::Node& pile = Child(place, "Coin_Gold", {0, Px(8), -0.3f});
    Picture(pile, coinPile, kCoinOrder);
    Touchable(pile, {Px(90), Px(60)});
    CoinValue& value = pile.AddComponent<CoinValue>();
    if (level) level->coins.emplace_back(&value);  // the level's end collects what still lies here
    platform::Node& tip = Child(pile, "Tip", {Px(34), Px(10), -0.01f});
    Picture(tip, coinPile, kCoinOrder + 1).node().SetLocalScale(glm::vec3(0.6f));
    // Switched off separately from its pile, so showing the pile does not show a tip as well.
    tip.SetActive(false);
    pile.SetActive(false);
    // The three lists grow together, so one index finds a place, its pile and its tip: index 0 is
    // "C1".
    places.place.emplace_back(&place);
    places.coinObj.emplace_back(&pile);
    places.tipObj.emplace_back(&tip);
  }
}

}  // namespace

void BuildStreetCounter(platform::Scene& scene, Kitchen& kitchen, const CounterLayout& layout,
                        std::shared_ptr<platform::Sprite> coinPile, std::vector<platform::Ref<platform::Node>> products,
                        OrderPictures pictures) {
  OrderLayers();
  platform::Node& counter = Child(kitchen.node(), "Counter");
  auto& places = counter.AddComponent<CustomerSpawnHandler>();
  Places(scene, counter, layout, coinPile, places);

  // Without a handler the build ends here, with the places made but no exits, customers, coin
  // target or result screen.
  CustomerHandler* handler = CustomerHandler::instance();
  if (!handler) {
    platform::LogError("The counter was built before the level's customers");
    return;
  }
  // Both exits are made before the characters, which are given references to them, left first.
  platform::Node& exitLeft = Child(counter, "Exit Left", At(layout.exitLeftX, layout.placeY, kCounterZ));
  platform::Node& exitRight = Child(counter, "Exit Right", At(layout.exitRightX, layout.placeY, kCounterZ));
  platform::Node& people = Child(counter, "Customers");
  handler->Customers = BuildPastaCustomers(people, {platform::Ref(&exitLeft), platform::Ref(&exitRight)});
  for (const auto& character : handler->Customers) {
    character->AddComponent<ProductMover>();
    character->SetLocalScale({layout.customerScale, layout.customerScale, 1});
    // Read after the layout's scale is set, so the size recorded is the one customers have at this
    // counter: a customerScale of 0.8 records 0.8 for x and y.
    const glm::vec3 scale = character->LocalScale();
    kitchen.scaleCustomers.push_back({character, scale.x, scale.y});
  }
  handler->item = std::move(products);
  handler->orderPictures = std::move(pictures);

  kitchen.targetPosForCollectable =
      platform::Ref(&Child(kitchen.node(), "Coin Target", At(layout.hudCoin.x, layout.hudCoin.y, 0)));
  // The menu and its result state are both optional here; if either is absent, the kitchen's
  // resultScreen is left as it was.
  if (MenuSystem* menu = MenuSystem::instance()) {
    if (auto* result = menu->node().GetComponent<LevelResultState>()) kitchen.resultScreen = result->resultScreen;
  }
}

}  // namespace kalvette
