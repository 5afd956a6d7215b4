/*
 * Turns one street's table into a list of discard rules, each with a test on the held node, a
 * price and, for most, a way to give the source back. Rules for pan items, sides, appliance plates
 * and merchandise are added only when the table names some; the drink, dessert piece and dish
 * rules are added for every street. The lambdas copy what they need, so the rules do not depend on
 * the table staying alive.
 */
#include "kitchen/group_discards.h"

#include <algorithm>

#include "appliances/frying_pan_details.h"
#include "appliances/pan_cooking_rows.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/product_details.h"
#include "kitchen/product_manager.h"
#include "kitchen/serve_give_backs.h"
#include "platform/node.h"

namespace kalvette {

namespace {

bool Listed(const std::vector<std::string>& names, const std::string& name) {
  return std::ranges::find(names, name) != names.end();
}

bool StartsWithAny(const std::vector<std::string>& prefixes, const std::string& name) {
  return std::ranges::any_of(prefixes, [&](const std::string& p) { return name.rfind(p, 0) == 0; });
}

bool ContainsAny(const std::vector<std::string>& parts, const std::string& name) {
  return std::ranges::any_of(parts, [&](const std::string& p) { return name.find(p) != std::string::npos; });
}

// Reads the price from the held node itself and ignores the source; a node without ProductDetails
// costs 0.
int OwnPrice(const platform::Node& held, const platform::Node*) {
  const auto* product = held.GetComponent<ProductDetails>();
  return product ? product->price : 0;
}

// Reads the price from the dish the held copy came from, not from the copy; with no source, or
// none that has a ProductManager, the cost is 0.
int SourceDishPrice(const platform::Node&, const platform::Node* source) {
  const auto* dish = source ? source->GetComponent<ProductManager>() : nullptr;
  return dish ? dish->productPrice : 0;
}

}  // namespace

std::vector<DiscardRule> GroupDiscards(const GroupDiscardTable& t) {
  const int city = t.city;
  const int first = t.firstIngredient;
  std::vector<DiscardRule> rules;
  if (!t.panItems.empty()) {
    // Ingredient ids become row numbers by subtraction: id 105 in a street whose first ingredient
    // is 100 is row 5.
    const int row = t.panIngredient - first;
    rules.push_back(
        {.kind = DiscardKind::sauce,
         .takes = [names = t.panItems](const platform::Node& h) { return Listed(names, h.name); },
         .price = [row, city](const platform::Node&,
                              const platform::Node*) { return rows::PriceAtStored(rows::Ingredient(row, city)); },
         .giveBack =
             [keep = t.panKeepsItem](platform::Node& item) {
               // The pan is found through the item's parent, so the item must still hang under it
               // when this runs. An item with no pan above it skips the reset but is still hidden
               // unless it is to be kept.
               if (auto* pan = item.Parent() ? item.Parent()->GetComponent<FryingPanDetails>() : nullptr)
                 pan->ResetAfterPuttingInRightPlace();
               if (!keep) item.SetActive(false);
             }});
  }
  if (!t.sidePrefixes.empty()) {
    rules.push_back(
        {.kind = DiscardKind::topping,
         .takes = [prefixes = t.sidePrefixes](const platform::Node& h) { return StartsWithAny(prefixes, h.name); },
         .price =
             [first, city](const platform::Node& h, const platform::Node*) {
               // The copy's own tag picks the row, so one rule prices all the sides; a copy
               // without a tag costs 0.
               const auto* tag = h.GetComponent<IngredientDetails>();
               return tag ? rows::PriceAtStored(rows::Ingredient(tag->ID - first, city)) : 0;
             }});
  }
  rules.push_back({.kind = DiscardKind::ready,
                   .takes = [](const platform::Node& h) { return h.name == "Main Beverage"; },
                   .price = OwnPrice,
                   .giveBack = DrinkCupBack});
  if (!t.appliancePlates.empty()) {
    rules.push_back(
        {.kind = DiscardKind::ready,
         .takes = [parts = t.appliancePlates](const platform::Node& h) { return ContainsAny(parts, h.name); },
         .price = SourceDishPrice,
         .giveBack =
             [restart = t.restart](platform::Node& dish) {
               // The test above looks at the held copy, but the bin passes the selected source
               // here, so it is the appliance's own dish that is reset and hidden. The restart
               // comes last, so a dish it shows again is not hidden by this step.
               if (auto* manager = dish.GetComponent<ProductManager>()) manager->Reset();
               dish.SetActive(false);
               if (restart) restart();
             }});
  }
  rules.push_back({.kind = DiscardKind::ready,
                   .takes = [](const platform::Node& h) { return h.name == "SpecialItem2"; },
                   .price = OwnPrice,
                   .giveBack = DessertPieceBack});
  // Takes a held node by its component, whatever its name. No give-back is set because the bin's
  // dish case resets the plate and the dish itself.
  rules.push_back({.kind = DiscardKind::dish,
                   .takes = [](const platform::Node& h) { return h.GetComponent<ProductManager>() != nullptr; },
                   .price = SourceDishPrice});
  // The table's default range, 0 to -1, is empty, so a street that sets no merchandise gets no
  // rule for it.
  if (t.firstMerch <= t.lastMerch) {
    rules.push_back({.kind = DiscardKind::ready,
                     .takes =
                         [lo = t.firstMerch, hi = t.lastMerch](const platform::Node& h) {
                           const auto* product = h.GetComponent<ProductDetails>();
                           return product && product->ID >= lo && product->ID <= hi;
                         },
                     .price = OwnPrice,
                     .giveBack = ShowAgain});
  }
  return rules;
}

}  // namespace kalvette
