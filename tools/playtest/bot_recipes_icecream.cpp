// The ice cream street, as the bot makes it: a candy-floss cone from the
// rack set under the maker of its flavour, the maker switched on until the
// scoop shows ready and off again, the toppings dragged on, and the cone
// handed over. Smoothies and cake pops go straight to the customer.

#include "kitchen/product_ids.h"
#include "kitchens/icecream/icecream_kitchen_manager.h"
#include "kitchens/icecream/icecream_makers.h"
#include "kitchens/icecream/icecream_menu.h"
#include "kitchens/icecream/icecream_product_ids.h"
#include "kitchens/icecream/icecream_street.h"
#include "playtest/bot_recipes.h"
#include "playtest/street_play.h"

namespace playtest {

namespace {

using namespace kalvette::icecream;
using kalvette::IcecreamKitchenManager;

// A maker pours its flavour into the cone under it.
BotSource Scoop() { return {.switchOn = "IceCreamMaker", .switchedOn = "Light On", .switchReady = "Ready"}; }

}  // namespace

const BotRecipes& IcecreamRecipes() {
  static const BotRecipes recipes = [] {
    BotRecipes r;
    r.ingredients = {
        {kCandyFlossCone, {.pick = "CandyFlawsCone_# Floss", .start = "CandyFlossMaker", .making = "Spinning"}},
        {kLavender, Scoop()},
        {kRaspberry, Scoop()},
        {kCaramel, Scoop()},
        {kMatcha, Scoop()},
        {kSourPatch, {.pick = "SourPatch_#"}},
        {kToffeePopcorn, {.pick = "ToffeePopcorn_#"}},
        {kWaferCigar, {.pick = "WaferCigar_#"}},
        {kChocolateCandy, {.pick = "ChocolateCandy_#"}},
        {kCrystalizedFlower, {.pick = "CryslatizedFlower_#"}},
    };
    // Every cone of the menu, under the maker of its flavour; its ids ascend
    // as they go on: the cone, the scoop, the toppings.
    for (const kalvette::icecream::Cone& cone : kalvette::icecream::Cones()) {
      if (cone.ingredients.size() < 2) continue;
      for (int m = 0; m < kMakers; ++m) {
        if (kMakerFlavour[static_cast<std::size_t>(m)] != cone.ingredients[1]) continue;
        r.dishes.push_back({.item = cone.id, .parts = cone.ingredients, .plate = "Slot" + std::to_string(m + 1)});
      }
    }
    r.ready = {
        {kalvette::ProductIds::SpearmintSmoothie, {.pick = "*Dispenser 0/Spout0/Main Beverage"}},
        {kalvette::ProductIds::RoseSmoothie, {.pick = "*Dispenser 1/Spout0/Main Beverage"}},
        {kalvette::ProductIds::ForestBerrySmoothie, {.pick = "*Dispenser 2/Spout0/Main Beverage"}},
        {kCakePop, {.pick = "CakePop Parent"}},
    };
    r.plates = [] {
      std::vector<platform::Node*> slots;
      if (IcecreamKitchenManager* kitchen = IcecreamKitchenManager::instance())
        for (const auto& slot : kitchen->makerSlots) slots.push_back(slot.Get());
      return slots;
    };
    // A cone overflowed or melted under its maker.
    r.spoiltItem = [](const platform::Node& node) {
      kalvette::IcecreamMakers* makers = kalvette::IcecreamMakers::instance();
      const int maker = IcecreamKitchenManager::MakerOf(node);
      return makers && maker >= 0 && makers->Ruined(maker);
    };
    return r;
  }();
  return recipes;
}

namespace {

const bool added = AddStreetPlay({
    .city = kalvette::IcecreamStreet::kCity,
    .recipes = IcecreamRecipes,
    // CI: its first level, the caramel one, a late one, and an idle player.
    .ci = {{.levels = {1, 12, 33}, .upgrades = {Upgrades::expected, Upgrades::max}},
           {.levels = {20}, .upgrades = {Upgrades::max}, .idle = true}},
    .campaign = true,
});

}  // namespace

}  // namespace playtest
