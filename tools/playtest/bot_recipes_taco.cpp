// The taco street, as the bot makes it: a tortilla laid on a free maker and
// the maker started, the golden shell laid on a plate set out from the stack
// and the toppings dragged on; chips and empanadas from their appliances, a
// dip on the chips; rice from the shelf once its cooker has cooked it; the
// flan straight to the customer. With the automatic cooker in use the makers
// are gone and its shells are taken as they come.

#include "kitchens/taco/taco_rows.h"
#include "playtest/bot_recipes.h"
#include "playtest/street_play.h"

namespace playtest {

const BotRecipes& TacoRecipes() {
  const std::string plate = "Taco Plate *", stack = "TacoPlatesChunk";
  const std::string chips = "Chips_Maker Spot *", oven = "Empanada_Oven Spot *";
  static const BotRecipes recipes = [&] {
    BotRecipes r{
        .ingredients =
            {
                {132,
                 {.pick = "HardTacoCooked",
                  .start = "HardShellTacoMaker *",
                  .making = "TacoCooking",
                  .load = "PlainTortilla_#",
                  .loaded = "TortillaRaw"}},
                {133,
                 {.pick = "BowlTacoCooked",
                  .start = "BowlTacoMaker *",
                  .making = "BowlTacoCooking",
                  .load = "PlainTortilla_#",
                  .loaded = "TortillaRaw"}},
                {125, {.pick = "Guacamole_#"}},
                {126, {.pick = "Cheese_#"}},
                {127, {.pick = "Salsa_#"}},
                {128, {.pick = "MexicanRice_#", .start = "MexicanRiceMaker", .makeSeconds = 11}},
                {130, {.pick = "RefriedBeans_#"}},
                {131, {.start = "Chips_Maker", .makeSeconds = 10}},
                {129, {.start = "Empanada_Oven", .makeSeconds = 12}},
            },
        .ready = {{728, {.pick = "SpecialItem Parent"}}},
        .spoilt = {"Taco_Burned", "BowlTaco_Burned"},
    };
    const std::vector<std::vector<int>> tops = {{},    {125},      {126},      {127},      {128},
                                                {130}, {125, 128}, {126, 128}, {127, 128}, {128, 130}};
    int item = 704;
    for (int shell : {132, 133}) {
      for (const auto& top : tops) {
        std::vector<int> parts = {shell};
        parts.insert(parts.end(), top.begin(), top.end());
        r.dishes.push_back({.item = item++, .parts = parts, .plate = plate, .setOut = stack});
      }
    }
    r.dishes.push_back({.item = 724, .parts = {131, 125}, .plate = chips});
    r.dishes.push_back({.item = 725, .parts = {131, 127}, .plate = chips});
    r.dishes.push_back({.item = 726, .parts = {131, 130}, .plate = chips});
    r.dishes.push_back({.item = 727, .parts = {129}, .plate = oven});
    return r;
  }();
  return recipes;
}

namespace {

const bool added = AddStreetPlay({
    .city = kalvette::taco::kCity,
    .recipes = TacoRecipes,
    // CI: its first level, the bowl one, the empanada one, and an idle player.
    .ci = {{.levels = {1, 7, 18}, .upgrades = {Upgrades::expected, Upgrades::max}},
           {.levels = {18}, .upgrades = {Upgrades::max}, .idle = true}},
    // The street opens only while live operations switch it on.
    .campaign = true,
});

}  // namespace

}  // namespace playtest
