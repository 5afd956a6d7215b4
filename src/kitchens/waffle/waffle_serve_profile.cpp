/*
 * Fills the one ServeProfile that the shared serving and bin code reads for this street. Build
 * sets up a record for each product kind (its ids, quest, sound, counters and timed windows) and
 * adds the bin rules from Discards. The callbacks hold no state: they reach the maker and the
 * cupcake stand through their instances, the cocoa machine through the cup's parents, and the
 * totals through Global counters. The give-back functions return a thrown or served item's source
 * to use, so they must match how the touch code lifted it.
 */
#include "kitchens/waffle/waffle_serve_profile.h"

#include "appliances/dessert_stand.h"
#include "appliances/drink_dispenser.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/plate_rules.h"
#include "kitchen/play_reporter.h"
#include "kitchen/product_details.h"
#include "kitchen/product_manager.h"
#include "kitchens/waffle/waffle_kitchen_manager.h"
#include "kitchens/waffle/waffle_lessons.h"
#include "kitchens/waffle/waffle_maker.h"
#include "kitchens/waffle/waffle_product_ids.h"
#include "missions/mission_system_manager.h"
#include "platform/node.h"
#include "platform/sprite_renderer.h"
#include "quests/custom_achievements_manager.h"
#include "shell/sound_state.h"
#include "state/level_counters.h"
#include "state/stored_counters.h"
#include "state/stored_street_counters.h"

namespace kalvette {

namespace {

using namespace waffle_ids;

// Reads the counter and writes it back in two steps, so it suits plain counting on one thread. The
// callers here all use the default step of one.
template <typename Counter>
void Raise(const Counter& counter, int by = 1) {
  counter.Set(counter.Get() + by);
}

// Accepts null and nodes without a sprite, so the give-back functions can call it unchecked.
void PictureOn(platform::Node* node) {
  if (!node) return;
  if (auto* picture = node->GetComponent<platform::SpriteRenderer>()) picture->SetEnabled(true);
}

// Looks exactly two levels up. A missing parent, grandparent or component gives null, so another
// node put between an item and its appliance would make the lookup fail quietly.
template <typename Appliance>
Appliance* Grandparent(platform::Node& item) {
  platform::Node* parent = item.Parent();
  platform::Node* grand = parent ? parent->Parent() : nullptr;
  return grand ? grand->GetComponent<Appliance>() : nullptr;
}

// The mission name is a template argument, so each name yields a plain function with no captures.
// The names must be arrays with static storage, as below; a string literal cannot be passed here.
template <const char* kCheck>
void Rush() {
  MissionSystemManager::CheckTimedServe(kCheck);
}
constexpr char kWaffles[] = "Serve3WafflesIn3Seconds";
constexpr char kCocoas[] = "Serve3RedVelvetHotChocolateIn3Seconds";

// The cup goes back under the machine, which fills it again.
void CocoaBack(platform::Node& cup) {
  // The machine needs the spout's ID to know which cup to refill, so both must be found; the cup
  // is shown again either way.
  auto* machine = Grandparent<BeverageManager>(cup);
  auto* spout = cup.GetComponent<BeverageDispenser>();
  if (machine && spout) machine->ResetAfterRightDelivery(spout->ID);
  cup.SetActive(true);
  PictureOn(&cup);
}

void CupcakeBack(platform::Node& piece) {
  // The piece is hidden before the stand is reset. Its picture is switched on last, so it shows
  // whenever the piece is next activated.
  piece.SetActive(false);
  if (SpecialItem2* stand = SpecialItem2::instance()) stand->ResetAfterRightDelivery();
  PictureOn(&piece);
}

// A waffle thrown away leaves its slot of the maker; the one below is the top.
void WaffleBack(platform::Node& slot) {
  // The node's name is the key to the maker's slot, so the lifted copy and the slot must go by the
  // same name.
  if (WaffleMaker* maker = WaffleMaker::instance()) maker->Reset(slot.name);
}

// A stack thrown away leaves the board or its dome empty.
void BoardBack(platform::Node& board) {
  if (auto* stack = board.GetComponent<ProductManager>()) stack->Reset();
  // Lifting a stack hides its node, so it is shown again once it is emptied.
  board.SetActive(true);
}

bool NameHas(const platform::Node& n, const char* part) { return n.name.find(part) != std::string::npos; }

int OwnPrice(const platform::Node& held, const platform::Node*) {
  auto* product = held.GetComponent<ProductDetails>();
  return product ? product->price : 0;
}

// Ignores the held copy and reads the price from the dish or stack it was lifted from; no source
// costs nothing.
int SourceDishPrice(const platform::Node&, const platform::Node* source) {
  auto* made = source ? source->GetComponent<ProductManager>() : nullptr;
  return made ? made->productPrice : 0;
}

std::vector<DiscardRule> Discards() {
  DiscardRule waffle{DiscardKind::ready, [](const platform::Node& n) { return NameHas(n, "Waffle_"); },
                     [](const platform::Node& held, const platform::Node*) {
                       auto* tag = held.GetComponent<IngredientDetails>();
                       return tag ? tag->price : 0;
                     },
                     WaffleBack};
  DiscardRule stack{DiscardKind::ready, [](const platform::Node& n) { return NameHas(n, "Slab"); }, SourceDishPrice,
                    BoardBack};
  // A ladle of syrup or a piece of fruit costs its row's price.
  DiscardRule topping{DiscardKind::topping,
                      [](const platform::Node& n) {
                        auto* tag = n.GetComponent<IngredientDetails>();
                        // The range leaves out the waffle itself and takes in the blueberry syrup,
                        // so new toppings need ids between those two.
                        return tag && tag->ID > kWaffleBake && tag->ID <= kBlueberrySyrup;
                      },
                      [](const platform::Node& held, const platform::Node*) {
                        auto* tag = held.GetComponent<IngredientDetails>();
                        // An id two above kWaffleBake reads ingredient row 2. The tap rules add
                        // the same offset to turn a row into an id.
                        return tag ? IngredientRowPrice(tag->ID - kWaffleBake) : 0;
                      },
                      nullptr};
  DiscardRule drink{DiscardKind::ready, [](const platform::Node& n) { return n.name == "Main Beverage"; }, OwnPrice,
                    CocoaBack};
  DiscardRule shake{DiscardKind::ready, [](const platform::Node& n) { return NameHas(n, "MilkShake_"); }, OwnPrice,
                    nullptr};
  DiscardRule cupcake{DiscardKind::ready, [](const platform::Node& n) { return NameHas(n, "SpecialItem2"); }, OwnPrice,
                      CupcakeBack};
  DiscardRule dish{DiscardKind::dish, [](const platform::Node& n) { return NameHas(n, "Item"); }, SourceDishPrice,
                   nullptr};
  // "SpecialItem2" also contains "Item", so the dish test accepts a cupcake too. The cupcake rule
  // must stay ahead of the dish rule for a search that takes the first match.
  return {waffle, stack, topping, drink, shake, cupcake, dish};
}

bool TakesWaffle(int id) { return IsServedWaffle(id); }

ServeProfile Build() {
  ServeProfile p;
  ServeKindProfile dish;
  dish.kind = ProductKind::dish;
  dish.quest = QuestType::Dishes;
  dish.sound = SoundState::SFX_FOOD_DELIVERY;
  // The tip achievements count the drinks' tips only.
  dish.checksTipAchievements = false;
  dish.counted = [](const ServeReport& r) { waffle_lessons::DishServed(r.productId); };
  // TakesWaffle narrows this window to served waffles, since the dish kind lists no ids of its
  // own.
  dish.windows = {{&Global::noOfWaffleStreetWaffleServe3In3Seconds, 3, Rush<kWaffles>, TakesWaffle}};

  ServeKindProfile cocoa;
  cocoa.kind = ProductKind::mainBeverage;
  cocoa.ids = {kHotChocolate};
  cocoa.quest = QuestType::Beverages;
  cocoa.sound = SoundState::SFX_MAIN_BEVERAGE_DELIVERY;
  cocoa.counted = [](const ServeReport&) { Raise(Global::totalNoOfDrinksServed); };
  cocoa.giveBack = CocoaBack;
  cocoa.windows = {{&Global::noOfRedVelvetHotChocolateServe3In3Seconds, 3, Rush<kCocoas>}};

  ServeKindProfile shake;
  shake.kind = ProductKind::sideBeverage;
  shake.ids = {kVanillaShake, kChocolateShake};
  shake.quest = QuestType::Beverages;
  shake.sound = SoundState::SFX_MILKSHAKE_SERVED;
  shake.countsQuickServe = false;
  // A vanilla shake raises two counters, a chocolate one only the drinks total.
  shake.counted = [](const ServeReport& r) {
    Raise(Global::totalNoOfDrinksServed);
    if (r.productId == kVanillaShake) Raise(Global::NoOfVanillaShakesServed);
  };

  ServeKindProfile cupcake;
  cupcake.kind = ProductKind::dessert;
  cupcake.ids = {kCupCake};
  cupcake.quest = QuestType::SpecialItems;
  cupcake.sound = SoundState::SFX_SELECT_APPETIZER;
  cupcake.giveBack = CupcakeBack;
  cupcake.counted = [](const ServeReport&) { Raise(Global::NoOfCupCakesServed); };

  // The records are copied here, so a field set on one of them after this line would not reach the
  // profile.
  p.kinds = {dish, cocoa, shake, cupcake};
  p.discards = Discards();
  // A milkshake served last earns the merchandise tip.
  p.tipFor = [](int last, int) { return last == kVanillaShake || last == kChocolateShake ? 10 : 4; };
  p.leaveWindows = {{&Global::noOfCustomerServedIn3Seconds, 3, CustomAchievementsManager::CheckCustomerServedIn3Sec}};
  p.servedAchievements = {8, 12, 15};
  p.tipAchievements = {3, 10, 27};
  return p;
}

}  // namespace

const ServeProfile& WaffleServeProfile() {
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  static const ServeProfile profile = Build();
  return profile;
}

}  // namespace kalvette
