// The ice cream street, as the bot makes it: a candy-floss cone from the
// rack set under the maker of its flavour, the maker switched on until the
// scoop shows ready and off again, the toppings dragged on, and the cone
// handed over. A smoothie is poured at a pull of its machine's lever and
// goes straight to the customer, as do cake pops.

#include <algorithm>
#include <string>

#include "customers/customer_handler.h"
#include "customers/move_customer.h"
#include "kitchen/product_details.h"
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

// A smoothie machine pours one glass at a pull of its lever, which stays
// down while it pours.
BotSource Smoothie(int machine) {
  const std::string m = std::to_string(machine);
  return {.pick = "*Machine " + m + "/Spout0/Main Beverage",
          .start = "Main Bevrage Dispenser " + m,
          .making = "Lever Pulled " + m};
}

// Whether a customer on the counter or on the way still waits for `item`.
bool SomeoneWants(int item) {
  kalvette::CustomerHandler* handler = kalvette::CustomerHandler::instance();
  if (!handler) return false;
  for (auto& ref : handler->Customers) {
    platform::Node* character = ref.Get();
    auto* walk =
        character && character->ActiveInHierarchy() ? character->GetComponent<kalvette::MoveCustomer>() : nullptr;
    if (!walk || walk->isGoing || walk->customerDetail.empty() || !walk->customerDetail[0]) continue;
    const kalvette::CustomerDetail& live = *walk->customerDetail[0];
    if (!live.isOrdered || live.isWaitingTimeOver) continue;
    const int open = std::clamp(live.numberOfItemOrdered, 0, static_cast<int>(live.itemID.size()));
    if (std::find(live.itemID.begin(), live.itemID.begin() + open, item) != live.itemID.begin() + open) return true;
  }
  return false;
}

// A full glass nobody waits for any more: while it stands, no lever pours.
bool UnwantedSmoothie(const platform::Node& node) {
  auto* glass = node.name == "Main Beverage" ? node.GetComponent<kalvette::ProductDetails>() : nullptr;
  return glass && IsSmoothie(glass->ID) && !SomeoneWants(glass->ID);
}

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
        {kalvette::ProductIds::SpearmintSmoothie, Smoothie(0)},
        {kalvette::ProductIds::RoseSmoothie, Smoothie(1)},
        {kalvette::ProductIds::ForestBerrySmoothie, Smoothie(2)},
        {kCakePop, {.pick = "CakePop Parent"}},
    };
    r.plates = [] {
      std::vector<platform::Node*> slots;
      if (IcecreamKitchenManager* kitchen = IcecreamKitchenManager::instance())
        for (const auto& slot : kitchen->makerSlots) slots.push_back(slot.Get());
      return slots;
    };
    // A cone overflowed or melted under its maker, or a smoothie left behind.
    r.spoiltItem = [](const platform::Node& node) {
      if (UnwantedSmoothie(node)) return true;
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
