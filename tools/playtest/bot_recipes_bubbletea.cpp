// The bubble tea street, as the bot makes it: a cup set out from the stack,
// a flavour's tray tapped and its jug poured in, boba steamed by holding the
// steamer down and spooned in, whipped cream and garnish on top, and the cup
// handed over. Merchandise, pretzels and fortune cookies go straight to the
// customer.

#include "kitchens/bubbletea/boba_steamer.h"
#include "kitchens/bubbletea/bubbletea_plate_rules.h"
#include "kitchens/bubbletea/bubbletea_product_ids.h"
#include "kitchens/bubbletea/bubbletea_street.h"
#include "playtest/bot_recipes.h"
#include "playtest/street_play.h"

namespace playtest {

namespace {

using namespace kalvette::bubbletea_ids;

// Seconds a press on the steamer is held: one portion at its slowest, with a tick to spare.
constexpr float kSteamHold = 4.8f;
// Seconds a blender takes at its slowest, with its picker and bell.
constexpr float kBlendSeconds = 6.5f;

// A tea's parts in the order they go in: its juice first, then its toppings.
std::vector<int> PartsOf(int id) {
  std::vector<int> parts;
  for (int part : kalvette::BubbleTeaPlateRules::TeaRecipes()[static_cast<std::size_t>(id - kFirstProduct)])
    if (IsFlavour(part)) parts.push_back(part);
  for (int part : kalvette::BubbleTeaPlateRules::TeaRecipes()[static_cast<std::size_t>(id - kFirstProduct)])
    if (!IsFlavour(part)) parts.push_back(part);
  return parts;
}

BotSource Juice(const char* tray, const char* jug) {
  return {.pick = jug, .start = std::string(tray) + "#", .makeSeconds = kBlendSeconds};
}

}  // namespace

const BotRecipes& BubbleTeaRecipes() {
  static const BotRecipes recipes = [] {
    BotRecipes r;
    r.ingredients = {
        {kalvette::kLimeMatcha, Juice("Lime_Matcha_", "Lime_Matcha_Juice")},
        {kalvette::kTaroLavender, Juice("Taro_Lavender_", "Taro_Lavender_Juice")},
        {kalvette::kCoconutVanilla, Juice("Coconut_Vanila_", "Coconut_Vanila_Juice")},
        {kalvette::kMangoPassionFruit, Juice("Mango_PassionFruit_", "Mango_PassionFruit_Juice")},
        {kalvette::kBlueberryBlackberry, Juice("Blueberry_Blackberry_", "Blueberry_blackberry_Juice")},
        {kalvette::kStrawberryRaspberry, Juice("Strawberry_Raspberry_", "Strawberry_Raspberry_Juice")},
        {kalvette::kBoba,
         {.pick = "Boba_#",
          .start = "BobaSteamer",
          .holdSeconds = kSteamHold,
          .holdsAtMost = kalvette::BobaSteamer::kPortions}},
        {kalvette::kWhippedCream, {.pick = "WhippedCream_#"}},
        {kalvette::kFruitGarnish, {.pick = "Fruit_Garnish_#"}},
    };
    for (int id = kFirstProduct; id <= kLastTea; ++id)
      r.dishes.push_back({.item = id, .parts = PartsOf(id), .plate = "Glass_#", .setOut = "GlassChunk_#"});
    r.ready = {
        {kBalloon, {.pick = "Baloon_#"}},
        {kCups, {.pick = "Cup_#"}},
        {kLollipop, {.pick = "Lolipop_#"}},
        {kPopcorn, {.pick = "Popcorn_#"}},
        {kPretzel, {.pick = "Pretzel_#", .start = "Pretzel Oven Maker", .makeSeconds = 11}},
        {kFortuneCookies, {.pick = "SpecialItem Parent"}},
    };
    return r;
  }();
  return recipes;
}

namespace {

const bool added = AddStreetPlay({
    .city = kalvette::BubbleTeaStreet::kCity,
    .recipes = BubbleTeaRecipes,
    // CI: early, middle and late levels, and an idle player.
    .ci = {{.levels = {1, 8, 15}, .upgrades = {Upgrades::expected, Upgrades::max}},
           {.levels = {10}, .upgrades = {Upgrades::max}, .idle = true}},
    .campaign = true,
});

}  // namespace

}  // namespace playtest
