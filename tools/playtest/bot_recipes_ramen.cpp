// The ramen street, as the bot makes it: noodles boiled and laid in a bowl
// the broth pot filled, an egg or nori and katsu on top; sides dragged onto
// a tray; gyoza and takoyaki from the oven and the maker, with tea or nori
// on their plates; kombucha, merchandise and the mochi straight to the customer.

#include "kitchens/ramen/ramen_rows.h"
#include "playtest/bot_recipes.h"
#include "playtest/street_play.h"

namespace playtest {

const BotRecipes& RamenRecipes() {
  const std::string bowl = "Bowl *", tray = "Side Plate *";
  const std::string pot = "Broth Pot";
  const std::string oven = "Gyoza_Oven Spot *", maker = "Takoyaki_Maker Spot *";
  static const BotRecipes recipes{
      .ingredients =
          {
              {114, {.pick = "Noodles_Cooked", .start = "NoodlesRaw_#", .making = "Noodles_Cooking"}},
              {115, {.pick = "Onigiri_#"}},
              {116, {.pick = "EggRolls_#"}},
              {117, {.pick = "BoiledEgg_#"}},
              {118, {.pick = "Main Beverage"}},
              {119, {.pick = "Nori_#"}},
              {120, {.start = "Gyoza_Oven", .makeSeconds = 12}},
              {121, {.pick = "Katsu_#"}},
              {122, {.pick = "SoySauce_#"}},
              {123, {.start = "Takoyaki_Maker", .makeSeconds = 12}},
          },
      .dishes =
          {
              {.item = 675, .parts = {114}, .plate = bowl, .setOut = pot},
              {.item = 681, .parts = {114, 117}, .plate = bowl, .setOut = pot},
              {.item = 682, .parts = {114, 119}, .plate = bowl, .setOut = pot},
              {.item = 683, .parts = {114, 121}, .plate = bowl, .setOut = pot},
              {.item = 692, .parts = {114, 119, 121}, .plate = bowl, .setOut = pot},
              {.item = 693, .parts = {114, 117, 121}, .plate = bowl, .setOut = pot},
              {.item = 676, .parts = {115}, .plate = tray},
              {.item = 677, .parts = {116}, .plate = tray},
              {.item = 684, .parts = {115, 116}, .plate = tray},
              {.item = 685, .parts = {115, 122}, .plate = tray},
              {.item = 686, .parts = {115, 121}, .plate = tray},
              {.item = 687, .parts = {116, 122}, .plate = tray},
              {.item = 688, .parts = {116, 121}, .plate = tray},
              {.item = 689, .parts = {121, 122}, .plate = tray},
              {.item = 694, .parts = {115, 116, 122}, .plate = tray},
              {.item = 695, .parts = {115, 116, 121}, .plate = tray},
              {.item = 696, .parts = {115, 121, 122}, .plate = tray},
              {.item = 697, .parts = {116, 121, 122}, .plate = tray},
              {.item = 698, .parts = {115, 116, 121, 122}, .plate = tray},
              {.item = 680, .parts = {120}, .plate = oven},
              {.item = 691, .parts = {120, 118}, .plate = oven},
              {.item = 678, .parts = {123}, .plate = maker},
              {.item = 690, .parts = {123, 119}, .plate = maker},
          },
      .ready =
          {
              {679, {.pick = "Main Beverage"}},
              {700, {.pick = "ChocolateSticks_#"}},
              {701, {.pick = "KitsuneMask_#"}},
              {702, {.pick = "KawaiiPlushies_#"}},
              {703, {.pick = "JapaneseFan_#"}},
              {699, {.pick = "SpecialItem Parent"}},
          },
      .spoilt = {"Noodles_Burnt"},
  };
  return recipes;
}

namespace {

const bool added = AddStreetPlay({
    .city = kalvette::ramen::kCity,
    .recipes = RamenRecipes,
    // CI: its first level, the gyoza one, the takoyaki one, and an idle player.
    .ci = {{.levels = {1, 11, 27}, .upgrades = {Upgrades::expected, Upgrades::max}},
           {.levels = {27}, .upgrades = {Upgrades::max}, .idle = true}},
    // The street opens only while live operations switch it on; the campaign skips it while they do not.
    .campaign = true,
});

}  // namespace

}  // namespace playtest
