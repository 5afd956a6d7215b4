// The sandwich street, as the bot makes it: bread tapped onto a free plate,
// the toppings dragged on, the plate dragged to a free grill and the toasted
// sandwich served from the grill; cola, soup and cookies straight to the
// customer. A burnt sandwich goes in the bin.

#include "appliances/frying_pan_details.h"
#include "kitchen/product_manager.h"
#include "kitchens/sandwich/sandwich_plate_rules.h"
#include "kitchens/sandwich/sandwich_rows.h"
#include "platform/node.h"
#include "playtest/bot_recipes.h"
#include "playtest/bot_recipes_plate_groups.h"
#include "playtest/street_play.h"

namespace playtest {

const BotRecipes& SandwichRecipes() {
  namespace sw = kalvette::sandwich;
  static const BotRecipes recipes = [] {
    BotRecipes r{
        .ingredients =
            {
                {sw::kBread, {.pick = "Ingredient_Bread_#", .tap = true}},
                {sw::kCheese, {.pick = "Ingredient_Cheese_#"}},
                {sw::kAvocado, {.pick = "Ingredient_Avocado_#"}},
                {sw::kTomato, {.pick = "Ingredient_Tomato_#"}},
                {sw::kLettuce, {.pick = "Ingredient_Lettuce_#"}},
                {sw::kHam, {.pick = "Ingredient_Ham_#"}},
                {sw::kOnion, {.pick = "Ingredient_Onion_#"}},
            },
        .dishes = PlateGroupDishes({
            .recipes = &sw::ProductIngredients(),
            .firstProduct = sw::kFirstProduct,
            .madeOn = [](const std::vector<int>&) { return static_cast<int>(sw::Place::plate); },
            .places = {{static_cast<int>(sw::Place::plate), "Plate *", ""}},
            .partOrder = {sw::kBread},
        }),
        .ready =
            {
                {sw::kCola, {.pick = "Main Beverage"}},
                {sw::kSoup, {.pick = "Appetizer#", .start = "Appetizer_Raw", .makeSeconds = 12}},
                {sw::kCookies, {.pick = "SpecialItem Parent"}},
            },
        // A burnt sandwich on its grill is good for the bin only.
        .spoiltItem =
            [](const platform::Node& node) {
              const auto* sandwich = node.GetComponent<kalvette::ProductManager>();
              const platform::Node* grill = node.Parent();
              return sandwich && sandwich->isSandwichBurned && !sandwich->isItemPrepared && grill &&
                     grill->GetComponent<kalvette::FryingPanDetails>();
            },
    };
    // Every sandwich is toasted on a free grill before it is served.
    for (BotDish& dish : r.dishes) dish.cookIn = "Pan_0*";
    return r;
  }();
  return recipes;
}

namespace {

const bool added = AddStreetPlay({
    .city = kalvette::sandwich::kCity,
    .recipes = SandwichRecipes,
    // CI: its first level, the soup one, a late one, and an idle player.
    .ci = {{.levels = {1, 7, 30}, .upgrades = {Upgrades::expected, Upgrades::max}},
           {.levels = {30}, .upgrades = {Upgrades::max}, .idle = true}},
    .campaign = true,
});

}  // namespace

}  // namespace playtest
