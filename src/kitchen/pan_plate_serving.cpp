/*
 * Builds the ordered list of discard rules for a pan-and-plate kitchen; each entry pairs a name
 * test with a price and, where something must be freed, a function that puts the item back. Those
 * functions climb from the item's node to the holder or appliance above it, except the dessert's,
 * which asks for the stand's single instance. The side rules keep a reference to the role table,
 * so the table must outlive the returned rules.
 */
#include "kitchen/pan_plate_serving.h"

#include <string>

#include "appliances/dessert_stand.h"
#include "appliances/drink_dispenser.h"
#include "appliances/potato_wedges_manager.h"
#include "kitchen/held_item.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/kitchen.h"
#include "kitchen/plate_rules.h"
#include "kitchen/product_details.h"
#include "kitchen/product_manager.h"
#include "platform/node.h"
#include "platform/sprite_renderer.h"

namespace kalvette {

namespace {

bool Contains(const platform::Node& n, const std::string& part) { return n.name.find(part) != std::string::npos; }

void PictureOn(platform::Node* node) {
  if (auto* picture = node ? node->GetComponent<platform::SpriteRenderer>() : nullptr) picture->SetEnabled(true);
}

int OwnPrice(const platform::Node& held, const platform::Node*) {
  auto* product = held.GetComponent<ProductDetails>();
  return product ? product->price : 0;
}

// The level a side's tray shows now, as its copy's name carries it.
std::string Level(int row) {
  // With no current kitchen the suffix is "0", so the name test still has something to compare.
  const Kitchen* kitchen = Kitchen::Current();
  return std::to_string(kitchen ? kitchen->EffectiveLevel(IngredientRow(row)) : 0);
}

}  // namespace

void DrinkCupBack(platform::Node& cup) {
  platform::Node* stand = cup.Parent();
  auto* machine = stand && stand->Parent() ? stand->Parent()->GetComponent<BeverageManager>() : nullptr;
  auto* spout = cup.GetComponent<BeverageDispenser>();
  // The machine sits two nodes above the cup, past its stand. If the machine or the spout is not
  // found, the cup is still shown below, only without the machine's reset.
  if (machine && spout) machine->ResetAfterRightDelivery(spout->ID);
  cup.SetActive(true);
  PictureOn(&cup);
}

void AppetizerBack(platform::Node& piece) {
  piece.SetActive(false);
  platform::Node* place = piece.Parent();
  PictureOn(place);
  auto* pot = place && place->Parent() ? place->Parent()->GetComponent<PotatoWedgesManager>() : nullptr;
  if (pot) pot->ResetAfterRightDelivery();
}

void DessertPieceBack(platform::Node& piece) {
  piece.SetActive(false);
  if (SpecialItem2* stand = SpecialItem2::instance()) stand->ResetAfterRightDelivery();
  PictureOn(&piece);
}

void MainBack(platform::Node& main) {
  platform::Node* home = main.Parent();
  if (!home) return;
  for (const auto& c : home->Components()) {
    // HoldHome is a base class that different kinds of holder share, so the parent's components
    // are tried one by one through a cast.
    if (auto* pan = dynamic_cast<HoldHome*>(c.get())) pan->Taken();
  }
}

std::vector<DiscardRule> PanPlateDiscards(const PanPlateRoles& roles) {
  std::vector<DiscardRule> rules;
  // One rule per main, plus five: sides, drink, appetizer, dessert and dish.
  rules.reserve(roles.mains.size() + 5);
  for (const PanPlateMain& main : roles.mains) {
    rules.push_back(
        {DiscardKind::sauce,
         [name = main.name, burnt = main.BurntName()](const platform::Node& n) {
           return n.name == name || n.name == burnt;
         },
         [row = main.ingredientRow](const platform::Node&, const platform::Node*) { return IngredientRowPrice(row); },
         MainBack});
  }
  rules.push_back({DiscardKind::topping,
                   [&roles](const platform::Node& n) {
                     for (const PanPlateSide& side : roles.sides) {
                       // The level is read when an item is tested, not when the rules are built,
                       // so an upgrade needs no new rules. A tray named "X" at level 2 matches a
                       // name containing "X2".
                       if (Contains(n, side.tray + Level(side.ingredientRow))) return true;
                     }
                     return false;
                   },
                   [&roles](const platform::Node& held, const platform::Node*) {
                     auto* tag = held.GetComponent<IngredientDetails>();
                     const int row = tag ? roles.RowOf(tag->ID) : -1;
                     return row < 0 ? 0 : IngredientRowPrice(row);
                   },
                   nullptr});
  rules.push_back(
      {DiscardKind::ready, [](const platform::Node& n) { return n.name == "Main Beverage"; }, OwnPrice, DrinkCupBack});
  rules.push_back(
      {DiscardKind::ready, [](const platform::Node& n) { return Contains(n, "Appetizer"); }, OwnPrice, AppetizerBack});
  rules.push_back({DiscardKind::ready, [](const platform::Node& n) { return Contains(n, "SpecialItem2"); }, OwnPrice,
                   DessertPieceBack});
  // "SpecialItem2" also contains "Item", so this broad test has to stay behind the dessert's rule.
  rules.push_back({DiscardKind::dish, [](const platform::Node& n) { return Contains(n, "Item"); },
                   [](const platform::Node&, const platform::Node* source) {
                     // The price is read from the source node's ProductManager, not from the held
                     // node; with no source the dish is worth 0.
                     auto* made = source ? source->GetComponent<ProductManager>() : nullptr;
                     return made ? made->productPrice : 0;
                   },
                   nullptr});
  return rules;
}

}  // namespace kalvette
