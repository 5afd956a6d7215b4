// The waffle street, as the bot makes it: a waffle from the maker or a scoop
// of ice cream (or both) laid on the work board with a syrup, the stack
// dragged onto a plate set out from the pile, fruit dragged on, and the plate
// handed over. Hot chocolate, milkshakes and cupcakes go straight to the
// customer.

#include "kitchens/waffle/waffle_product_ids.h"
#include "kitchens/waffle/waffle_street.h"
#include "playtest/bot_recipes.h"
#include "playtest/street_play.h"

namespace playtest {

namespace {

using namespace kalvette::waffle_ids;

// The parts of a dish in the order they go on: its base, its syrup, its fruit.
std::vector<int> PartsOf(int id) {
  const int offset = id - kFirstProduct;
  const int base = offset / 32, syrup = offset % 32 / kFruitSets, fruit = offset % kFruitSets;
  static const std::vector<int> bases[] = {
      {kalvette::kWaffleBake}, {kalvette::kIceCream}, {kalvette::kWaffleBake, kalvette::kIceCream}};
  static const int syrups[] = {kalvette::kChocolateSyrup, kalvette::kBlueberrySyrup, kalvette::kMapleSyrup,
                               kalvette::kStrawberrySyrup};
  static const std::vector<int> fruits[] = {{},
                                            {kalvette::kBanana},
                                            {kalvette::kStrawberry},
                                            {kalvette::kBlackberry},
                                            {kalvette::kBanana, kalvette::kStrawberry},
                                            {kalvette::kBanana, kalvette::kBlackberry},
                                            {kalvette::kStrawberry, kalvette::kBlackberry},
                                            {kalvette::kBanana, kalvette::kStrawberry, kalvette::kBlackberry}};
  std::vector<int> parts = bases[base];
  parts.push_back(syrups[syrup]);
  parts.insert(parts.end(), fruits[fruit].begin(), fruits[fruit].end());
  return parts;
}

}  // namespace

const BotRecipes& WaffleRecipes() {
  static const BotRecipes recipes = [] {
    BotRecipes r;
    r.ingredients = {
        {kalvette::kWaffleBake, {.pick = "Waffle_#", .start = "WaffleMaker", .making = "Busy Light"}},
        {kalvette::kIceCream, {.pick = "IceCream_#", .tap = true}},
        {kalvette::kChocolateSyrup, {.pick = "ChocolateSyrup_#"}},
        {kalvette::kStrawberrySyrup, {.pick = "StrawberrySyrup_#"}},
        {kalvette::kMapleSyrup, {.pick = "MapleSyrup_#"}},
        {kalvette::kBlueberrySyrup, {.pick = "BlueberrySyrup_#"}},
        {kalvette::kBanana, {.pick = "Banana_#"}},
        {kalvette::kStrawberry, {.pick = "StrawBerry_#"}},
        {kalvette::kBlackberry, {.pick = "Blackberry_#"}},
    };
    for (int id = kFirstProduct; id < kHotChocolate; ++id) {
      if (!IsServedDish(id)) continue;
      std::vector<int> parts = PartsOf(id);
      const std::size_t stacked = id >= kWaffleIceCreamBase ? 3 : 2;
      r.dishes.push_back({.item = id, .parts = std::move(parts), .setOut = "PlateChunk_#", .onBoard = stacked});
    }
    r.ready = {
        {kHotChocolate, {.pick = "Main Beverage"}},
        {kVanillaShake, {.pick = "VanilaMilkShake_#"}},
        {kChocolateShake, {.pick = "ChocolateMilkShake_#"}},
        {kCupCake, {.pick = "SpecialItem Parent"}},
    };
    r.board = "WaffleSlab";
    return r;
  }();
  return recipes;
}

namespace {

const bool added = AddStreetPlay({
    .city = kalvette::WaffleStreet::kCity,
    .recipes = WaffleRecipes,
    // CI: early, middle and late levels, and an idle player.
    .ci = {{.levels = {1, 15, 30}, .upgrades = {Upgrades::expected, Upgrades::max}},
           {.levels = {20}, .upgrades = {Upgrades::max}, .idle = true}},
    .campaign = true,
});

}  // namespace

}  // namespace playtest
