/*
 * Builds the table of serving rules that the pasta street hands to the shared serving code. Each
 * product kind gets its ids, quest and sound, and where needed a callback that raises counters and
 * one that returns the emptied holder to its appliance. A second list tells by node name what a
 * held item is when it is thrown away, what it costs and who takes it back. The table is built
 * once, so the callbacks look up nodes, stands and upgrade levels at the moment they run.
 */
#include "kitchens/pasta/pasta_serve_profile.h"

#include "appliances/dessert_stand.h"
#include "appliances/drink_dispenser.h"
#include "appliances/potato_wedges_manager.h"
#include "kitchen/held_item.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/plate_rules.h"
#include "kitchen/play_reporter.h"
#include "kitchen/product_details.h"
#include "kitchen/product_manager.h"
#include "kitchens/pasta/bruschetta_stand.h"
#include "kitchens/pasta/pasta_plate_rules.h"
#include "missions/mission_system_manager.h"
#include "platform/node.h"
#include "platform/sprite_renderer.h"
#include "quests/custom_achievements_manager.h"
#include "shell/sound_state.h"
#include "startup/upgrade_manager.h"
#include "state/level_counters.h"
#include "state/run_context.h"
#include "state/stored_counters.h"
#include "state/stored_ftue.h"
#include "state/stored_street_counters.h"

namespace kalvette {

namespace {

// For counters that are read and written through Get and Set; the per-level counts below take +=
// directly.
template <typename Counter>
void Raise(const Counter& counter, int by = 1) {
  counter.Set(counter.Get() + by);
}

// Only ever switches a picture on. A null node or one without a renderer is passed over, so
// callers can hand in Parent() unchecked.
void SwitchPicture(platform::Node* node) {
  if (!node) return;
  if (auto* picture = node->GetComponent<platform::SpriteRenderer>()) picture->SetEnabled(true);
}

// One dish can raise several totals: product 3 counts as red and as cheese, product 5 as white
// alone. The per-level count goes up by one whichever dish it is.
void DishCounted(const ServeReport& r) {
  using namespace Global;
  const bool red = r.productId >= 0 && r.productId <= 3;
  const bool cheese = r.productId == 1 || r.productId == 3;
  if (red) Raise(totalNoOfRedPastaServed);
  if (cheese) Raise(totalNoOfCheesePastaServed);
  if (r.productId == 5 || r.productId == 6) Raise(totalNoOfWhitePastaServed);
  noOfPastaServedInALevel += 1;
  // The first red pasta handed over marks the first lesson's dish as served.
  if (r.productId == 0) IsFTUECustomer01CookedPastaDragSuccessEventRegistered.Set(true);
}

// The overall pasta total is raised here and not in DishCounted, so a dish that passes through
// both is counted in it once.
void DishCompleted(const ServeReport& r) {
  Raise(Global::totalNoOfPastaServed);
  Raise(Global::totalNoOfCoinsEarnedFromServingPasta, r.price);
}

// Looks exactly two levels up, as from a coffee cup through its spout node to the machine's body.
// Gives null when either parent or the component is missing, so callers must test the result.
template <typename Appliance>
Appliance* Grandparent(platform::Node& item) {
  platform::Node* parent = item.Parent();
  platform::Node* grand = parent ? parent->Parent() : nullptr;
  return grand ? grand->GetComponent<Appliance>() : nullptr;
}

// The oven's slot is hidden; its tray picture shows it empty, and the oven
// takes it back for its next batch.
void GarlicBreadBack(platform::Node& slot) {
  slot.SetActive(false);
  SwitchPicture(slot.Parent());
  if (auto* oven = Grandparent<PotatoWedgesManager>(slot)) oven->ResetAfterRightDelivery();
}

// The cup goes back under the machine, which fills it again.
void CoffeeBack(platform::Node& cup) {
  auto* machine = Grandparent<BeverageManager>(cup);
  auto* spout = cup.GetComponent<BeverageDispenser>();
  // The reset is for one spout, so it needs the cup's own ID as well as the machine; without
  // either, the cup is still shown again below.
  if (machine && spout) machine->ResetAfterRightDelivery(spout->ID);
  cup.SetActive(true);
  // The picture may sit on the cup itself or, when the node is called "Item", on its parent.
  SwitchPicture(cup.name == "Item" ? cup.Parent() : &cup);
}

// The stand's piece is hidden and the stand counts it gone; its own picture
// stays for the next one.
void CheesecakeBack(platform::Node& piece) {
  piece.SetActive(false);
  if (SpecialItem2* stand = SpecialItem2::instance()) stand->ResetAfterRightDelivery();
  SwitchPicture(&piece);
}

// The board lays a fresh slice of bruschetta at once.
void BruschettaBack(platform::Node& piece) {
  // Unlike the cheesecake, the piece is not switched off here, since the board refills its place
  // straight away.
  if (SpecialItem1* board = SpecialItem1::instance()) board->ResetAfterRightDelivery();
  SwitchPicture(&piece);
}

// The pan or the cooker's pan the sauce came from lets go of it.
void SauceBack(platform::Node& sauce) {
  // The sauce node hangs under its pan, so the parent is searched. The cast finds holders by their
  // HoldHome interface, which lets one function serve different kinds of pan.
  platform::Node* home = sauce.Parent();
  if (!home) return;
  for (const auto& c : home->Components()) {
    if (auto* pan = dynamic_cast<HoldHome*>(c.get())) pan->Taken();
  }
}

// The level as text for building names: with row 2 shown at level 1, "Ingredient2_" + Lv(2) gives
// "Ingredient2_1".
std::string Lv(int row) { return std::to_string(ShownLevel(false, row)); }

bool Contains(const platform::Node& n, const std::string& part) { return n.name.find(part) != std::string::npos; }

// The price carried by the held item itself, or 0 if it has no product record. The source node is
// not needed.
int OwnPrice(const platform::Node& held, const platform::Node*) {
  auto* product = held.GetComponent<ProductDetails>();
  return product ? product->price : 0;
}

std::vector<DiscardRule> Discards() {
  DiscardRule red{DiscardKind::sauce,
                  [](const platform::Node& n) {
                    // Asked for at each test, not stored in the rule, because the names contain
                    // upgrade levels and the rules outlive a level change.
                    const PastaSauceNames names = CurrentSauceNames();
                    return n.name == names.redCooked || n.name == names.redBurnt;
                  },
                  [](const platform::Node&, const platform::Node*) { return IngredientRowPrice(1); }, SauceBack};
  DiscardRule white{DiscardKind::sauce,
                    [](const platform::Node& n) {
                      const PastaSauceNames names = CurrentSauceNames();
                      return n.name == names.whiteCooked || n.name == names.whiteBurnt;
                    },
                    [](const platform::Node&, const platform::Node*) { return IngredientRowPrice(5); }, SauceBack};
  DiscardRule topping{DiscardKind::topping,
                      [](const platform::Node& n) {
                        return Contains(n, "Ingredient2_" + Lv(2)) || Contains(n, "Ingredient3_" + Lv(3)) ||
                               Contains(n, "Ingredient6_" + Lv(6));
                      },
                      [](const platform::Node& held, const platform::Node*) {
                        // The name only decides that this is a topping; the price row comes from
                        // the item's ID, and an item without that tag costs 0.
                        auto* tag = held.GetComponent<IngredientDetails>();
                        return tag ? IngredientRowPrice(tag->ID) : 0;
                      },
                      nullptr};
  DiscardRule drink{DiscardKind::ready, [](const platform::Node& n) { return n.name == "Main Beverage"; }, OwnPrice,
                    CoffeeBack};
  DiscardRule appetizer{DiscardKind::ready, [](const platform::Node& n) { return Contains(n, "Appetizer"); }, OwnPrice,
                        GarlicBreadBack};
  DiscardRule bruschetta{DiscardKind::ready, [](const platform::Node& n) { return Contains(n, "SpecialItem1"); },
                         OwnPrice, BruschettaBack};
  DiscardRule dessert{DiscardKind::ready, [](const platform::Node& n) { return Contains(n, "SpecialItem2"); }, OwnPrice,
                      CheesecakeBack};
  // "Item" is also part of "SpecialItem1" and "SpecialItem2", so this test overlaps the bruschetta
  // and dessert rules; keep it after them in the list.
  DiscardRule dish{DiscardKind::dish, [](const platform::Node& n) { return Contains(n, "Item"); },
                   [](const platform::Node&, const platform::Node* source) {
                     // A dish is priced by the ProductManager on the node it came from, not by the
                     // held node. No source or no manager gives 0.
                     auto* made = source ? source->GetComponent<ProductManager>() : nullptr;
                     return made ? made->productPrice : 0;
                   },
                   nullptr};
  return {red, white, topping, drink, appetizer, bruschetta, dessert, dish};
}

// Fields not set for a kind keep their defaults. The report names stand in product id order, so
// place 4 is the coffee and place 7 the garlic bread; a new product must keep that alignment.
ServeProfile Build() {
  ServeProfile p;
  ServeKindProfile dish;
  dish.kind = ProductKind::dish;
  // Id 4 is left out because it is the coffee; these ids must agree with the ranges tested in
  // DishCounted.
  dish.ids = {0, 1, 2, 3, 5, 6};
  dish.quest = QuestType::Dishes;
  dish.sound = SoundState::SFX_PLATE_PUT_DOWN;
  dish.counted = DishCounted;
  dish.completed = DishCompleted;

  ServeKindProfile bread;
  bread.kind = ProductKind::appetizer;
  bread.ids = {7};
  // Bread is an appetizer by kind but shares the dishes quest with the pasta.
  bread.quest = QuestType::Dishes;
  bread.sound = SoundState::SFX_PLATE_ON_WOOD;
  bread.countsQuickServe = false;
  bread.counted = [](const ServeReport&) {
    Raise(Global::totalNoOfGarlicBreadServed);
    Global::noOfGarlicBreadServedInALevel += 1;
  };
  bread.giveBack = GarlicBreadBack;

  ServeKindProfile coffee;
  coffee.kind = ProductKind::mainBeverage;
  coffee.ids = {4};
  coffee.quest = QuestType::Beverages;
  coffee.sound = SoundState::SFX_MAIN_BEVERAGE_DELIVERY;
  coffee.achievements = {11, 13};  // two hundred cups; drinks
  // Each row joins a counter, its length in seconds and the matching check. The counter is given
  // by address, so the live value is used, not a copy from build time.
  coffee.windows = {
      {&Global::noOfCoffeeServedIn3Seconds, 3, MissionSystemManager::ChecknoOfCoffeeServedIn3Seconds},
      {&Global::noOfCoffeeServedIn5Seconds, 5, MissionSystemManager::ChecknoOfCoffeeServedIn5Seconds},
  };
  // A cup raises both the drinks total and the coffee total by one.
  coffee.counted = [](const ServeReport&) {
    Raise(Global::totalNoOfDrinksServed);
    Raise(Global::totalNoOfCoffeeServed);
  };
  coffee.giveBack = CoffeeBack;

  // Bruschetta counts toward the dessert quests only: no statistic of its own.
  ServeKindProfile bruschetta;
  bruschetta.kind = ProductKind::dessert;
  bruschetta.ids = {10};
  bruschetta.quest = QuestType::SpecialItems;
  bruschetta.sound = SoundState::SFX_SELECT_APPETIZER;
  bruschetta.giveBack = BruschettaBack;

  ServeKindProfile cheesecake;
  cheesecake.kind = ProductKind::dessert;
  cheesecake.ids = {11};
  cheesecake.quest = QuestType::SpecialItems;
  cheesecake.sound = SoundState::SFX_SELECT_APPETIZER;
  // Serving and coins are both recorded here, with no separate completed step: a cake sold for 40
  // adds 1 to the total served and 40 to its coins.
  cheesecake.counted = [](const ServeReport& r) {
    Raise(Global::totalNoOfCheeseCakeServed);
    Global::noOfCheeseCakeServedInALevel += 1;
    Raise(Global::totalNoOfCoinsEarnedFromServingCheeseCake, r.price);
  };
  cheesecake.giveBack = CheesecakeBack;

  // The kinds are copied into the profile, so any change to them must come before this line.
  p.kinds = {dish, bread, coffee, bruschetta, cheesecake};
  p.discards = Discards();
  p.leaveWindows = {{&Global::noOfCustomerServedIn3Seconds, 3, CustomAchievementsManager::CheckCustomerServedIn3Sec}};
  p.servedAchievements = {8, 12, 15};  // customers served: first, 700, 1500
  p.tipAchievements = {3, 10, 27};     // tips 1000 and 3000; 20000 coins earned
  // White pasta keeps the last name reported.
  p.reportNames = {"pasta_redsauce",
                   "pasta_redsauce_cheese",
                   "pasta_redsauce_olive",
                   "pasta_redsauce_olive_cheese",
                   "expresso_coffee",
                   "",
                   "",
                   "garlic_bread",
                   "",
                   "",
                   "bruschetta",
                   "cheese_cake"};
  return p;
}

}  // namespace

const ServeProfile& PastaServeProfile() {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // reference.
  static const ServeProfile profile = Build();
  return profile;
}

}  // namespace kalvette
