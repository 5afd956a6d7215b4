// The tapas street, as the bot makes it: calamari or chorizo fried in their
// pans and laid on a serving plate, with bravas or padron peppers from theirs
// and olives, aioli or lemon from the bowls; croquettes from the fryer, with
// bechamel poured on; frescas and the cake straight to the customer.

#include "kitchens/tapas/tapas_plate_rules.h"
#include "kitchens/tapas/tapas_rows.h"
#include "playtest/bot_recipes.h"
#include "playtest/street_play.h"

namespace playtest {

namespace {

using namespace kalvette::tapas;

// Every plate dish of the menu: its main first, then its sides, as its recipe lists them.
std::vector<BotDish> PlateDishes() {
  std::vector<BotDish> dishes;
  const auto& recipes = ProductIngredients();
  for (int id = kCalamariAlone; id < kCr; ++id) {
    const std::vector<int>& recipe = recipes[static_cast<std::size_t>(id - kFirstProduct)];
    BotDish dish{.item = id, .plate = "Tapas Plate *"};
    for (int part : recipe)
      if (part == kCalamari || part == kChorizo) dish.parts.push_back(part);
    for (int part : recipe)
      if (part != kCalamari && part != kChorizo) dish.parts.push_back(part);
    dishes.push_back(std::move(dish));
  }
  dishes.push_back({.item = kCr, .parts = {kCroquette}, .plate = "Croquette Slot *"});
  dishes.push_back({.item = kCrBs, .parts = {kCroquette, kBechamelSauce}, .plate = "Croquette Slot *"});
  return dishes;
}

}  // namespace

const BotRecipes& TapasRecipes() {
  static const BotRecipes recipes{
      .ingredients =
          {
              {kCalamari, {.pick = "Calamari", .start = "CalamariRaw_#", .making = "Calamari_Cooking"}},
              {kPatatasBravas,
               {.pick = "PatatasBravas", .start = "PatatasBravasRaw_#", .making = "PatatasBravas_Cooking"}},
              {kChorizo, {.pick = "Chorizo", .start = "ChorizoRaw_#", .making = "Chorizo_Cooking"}},
              {kPadronPeppers,
               {.pick = "PadronPepper", .start = "PadronPepperRaw_#", .making = "PadronPepper_Cooking"}},
              {kMarinatedOlive, {.pick = "MarinatedOlive_#"}},
              {kLemonSlice, {.pick = "LemonSlice_#"}},
              {kChilliAioli, {.pick = "ChilliAioli_#"}},
              {kBechamelSauce, {.pick = "BechamelSauce_#"}},
              {kCroquette, {.start = "Croquette Fryer", .makeSeconds = 12}},
          },
      .dishes = PlateDishes(),
      .ready =
          {
              {kCucumberFresca, {.pick = "Main Beverage Cucumber"}},
              {kPineappleFresca, {.pick = "Main Beverage Pineapple"}},
              {kTamarindFresca, {.pick = "Main Beverage Tamarind"}},
              {kWatermelonFresca, {.pick = "Main Beverage Watermelon"}},
              {kCake, {.pick = "SpecialItem Parent"}},
          },
      .spoilt = {"Calamari_Burnt", "PatatasBravas_Burnt", "Chorizo_Burnt", "PadronPepper_Burnt"},
  };
  return recipes;
}

namespace {

const bool added = AddStreetPlay({
    .city = kCity,
    .recipes = TapasRecipes,
    // CI: its first level, the chorizo one, the croquette one, and an idle player.
    .ci = {{.levels = {1, 10, 28}, .upgrades = {Upgrades::expected, Upgrades::max}},
           {.levels = {28}, .upgrades = {Upgrades::max}, .idle = true}},
    .campaign = true,
});

}  // namespace

}  // namespace playtest
