// How the pizza street serves each kind of product, and what the bin does
// with each kind of held item.

#include "appliances/dessert_stand.h"
#include "appliances/drink_dispenser.h"
#include "appliances/pizza_oven.h"
#include "appliances/potato_wedges_manager.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/play_reporter.h"
#include "kitchen/product_details.h"
#include "kitchen/product_manager.h"
#include "kitchen/products.h"
#include "kitchens/pizza/pizza_kitchen_manager.h"
#include "kitchens/pizza/pizza_lessons.h"
#include "kitchens/pizza/pizza_plate_rules.h"
#include "kitchens/pizza/pizza_product_ids.h"
#include "kitchens/pizza/pizza_street.h"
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

// Works through Get and Set, so it suits counters that offer both; the truffle's level counter
// below takes += instead. Without a second argument it adds one.
template <typename Counter>
void Raise(const Counter& counter, int by = 1) {
  counter.Set(counter.Get() + by);
}

// Looks exactly two nodes up, as the tea urn is built: a glass hangs on a tap's stand, and the
// stand on the urn. A missing parent, a missing grandparent or one without the component gives
// null, so callers must test the result.
template <typename Appliance>
Appliance* Grandparent(platform::Node& item) {
  platform::Node* parent = item.Parent();
  platform::Node* grand = parent ? parent->Parent() : nullptr;
  return grand ? grand->GetComponent<Appliance>() : nullptr;
}

// Accepts null, so a plate's parent can be passed in unchecked.
void PictureOn(platform::Node* node) {
  if (auto* picture = node ? node->GetComponent<platform::SpriteRenderer>() : nullptr) picture->SetEnabled(true);
}

// A pizza that left an oven empties it; one from a slab is freed by its slab.
void OvenLetsGo(platform::Node& pizza) {
  platform::Node* home = pizza.Parent();
  if (auto* oven = home ? home->GetComponent<PizzaOven>() : nullptr) oven->Taken();
}

// The glass carries its tap's number, so with ID 2 the urn is told to reset tap 2. Showing the
// glass again does not depend on finding the urn.
void TeaBack(platform::Node& cup) {
  auto* machine = Grandparent<BeverageManager>(cup);
  auto* spout = cup.GetComponent<BeverageDispenser>();
  if (machine && spout) machine->ResetAfterRightDelivery(spout->ID);
  cup.SetActive(true);
  PictureOn(&cup);
}

// Unlike the tea glass, the plate is hidden here, and it is its parent's picture that is switched
// on.
void WingsBack(platform::Node& plate) {
  plate.SetActive(false);
  PictureOn(plate.Parent());
  if (auto* fryer = Grandparent<PotatoWedgesManager>(plate)) fryer->ResetAfterRightDelivery();
}

// The stand is reached through its single instance, not through the piece's parents. The piece is
// hidden but its picture is enabled, so it can be drawn once the piece is made active again.
void TruffleBack(platform::Node& piece) {
  piece.SetActive(false);
  if (SpecialItem2* stand = SpecialItem2::instance()) stand->ResetAfterRightDelivery();
  PictureOn(&piece);
}

bool Contains(const platform::Node& n, const std::string& part) { return n.name.find(part) != std::string::npos; }

// The price is read from the held item itself, so the source node is ignored. An item without
// product details is worth 0.
int OwnPrice(const platform::Node& held, const platform::Node*) {
  auto* product = held.GetComponent<ProductDetails>();
  return product ? product->price : 0;
}

// Each rule joins a kind, a test on the held node, a price and what to do with the item's source.
// The last is null for a topping; the other rules use the same functions as giveBack in Build, so
// changing one alters both serving and binning.
std::vector<DiscardRule> Discards() {
  DiscardRule topping{DiscardKind::topping, [](const platform::Node& n) { return PizzaToppingCopy(n); },
                      [](const platform::Node& held, const platform::Node*) {
                        // The tag's ID is turned into a row counted from zero: kFirstId gives row
                        // 0 and kFirstId + 3 gives row 3. Without a tag the price is 0.
                        auto* tag = held.GetComponent<IngredientDetails>();
                        return tag ? IngredientRowPrice(tag->ID - pizza_ids::kFirstId) : 0;
                      },
                      nullptr};
  DiscardRule tea{DiscardKind::ready, [](const platform::Node& n) { return n.name == "Main Beverage"; }, OwnPrice,
                  TeaBack};
  DiscardRule wings{DiscardKind::ready, [](const platform::Node& n) { return Contains(n, "Appetizer"); }, OwnPrice,
                    WingsBack};
  DiscardRule truffle{DiscardKind::ready, [](const platform::Node& n) { return Contains(n, "SpecialItem2"); }, OwnPrice,
                      TruffleBack};
  DiscardRule pizza{DiscardKind::dish, [](const platform::Node& n) { return Contains(n, "Item"); },
                    [](const platform::Node&, const platform::Node* source) {
                      // A pizza's price comes from the node it was taken from, not from the held
                      // one; with no source, or no ProductManager on it, the price is 0.
                      auto* made = source ? source->GetComponent<ProductManager>() : nullptr;
                      return made ? made->productPrice : 0;
                    },
                    OvenLetsGo};
  // The name tests overlap: "SpecialItem2" also contains "Item", so a truffle passes the pizza's
  // test too. The pizza's broad rule therefore stands last, behind the narrower ones.
  return {topping, tea, wings, truffle, pizza};
}

ServeProfile Build() {
  ServeProfile p;
  ServeKindProfile pizza;
  pizza.kind = ProductKind::dish;
  // The range stops before kFirstProduct + kProductCount. Pizzas are picked out by the plate
  // rules, so a new one in the range that IsPizza accepts needs no change here, while the sides
  // are listed by hand below.
  for (int id = pizza_ids::kFirstProduct; id < pizza_ids::kFirstProduct + pizza_ids::kProductCount; ++id) {
    if (PizzaPlateRules::IsPizza(id)) pizza.ids.push_back(id);
  }
  pizza.quest = QuestType::Dishes;
  pizza.sound = SoundState::SFX_FOOD_DELIVERY;
  // Coins rise by the price in the report, so a pizza sold for 30 adds 30, not 1.
  pizza.completed = [](const ServeReport& r) {
    Raise(Global::totalNoOfCoinsEarnedFromServingPasta, r.price);
    pizza_lessons::Served();
  };
  pizza.giveBack = OvenLetsGo;
  // Each row ties a counter to a length in seconds and the mission check for it. The plus sign
  // turns the captureless lambda into a plain function pointer.
  pizza.windows = {
      {&Global::noOfPizzaServedIn10Seconds, 10,
       +[] { MissionSystemManager::CheckTimedServe("CheckNoOfPizzaServedIn10Seconds"); }},
      {&Global::noOfPizzaServedIn5Seconds, 5,
       +[] { MissionSystemManager::CheckTimedServe("ChecknoOfPizzaServedIn5Seconds"); }},
  };

  ServeKindProfile tea;
  tea.kind = ProductKind::mainBeverage;
  tea.ids = {PizzaProductIds::PeachIcedTea};
  tea.quest = QuestType::Beverages;
  tea.sound = SoundState::SFX_SIDE_BEVERAGE_SELECT;
  tea.counted = [](const ServeReport&) {
    Raise(Global::totalNoOfDrinksServed);
    Raise(Global::TotalNoOfPeachIcedTeaServed);
  };
  tea.giveBack = TeaBack;
  tea.windows = {{&Global::noOfLemonIcedTeaServedIn7Seconds, 7,
                  +[] { MissionSystemManager::CheckTimedServe("ChecknoOfLemonIcedTeaServedIn7Seconds"); }}};

  ServeKindProfile wings;
  wings.kind = ProductKind::appetizer;
  wings.ids = {PizzaProductIds::ChickenWings};
  wings.quest = QuestType::Dishes;
  wings.sound = SoundState::SFX_MAIN_BEVERAGE_DELIVERY;
  // Only the wings set this; the other three kinds keep the default.
  wings.countsQuickServe = false;
  wings.counted = [](const ServeReport&) { Raise(Global::totalNoOfChickenWingsServed); };
  wings.giveBack = WingsBack;
  wings.windows = {{&Global::noOfChickenWingsServedIn8Seconds, 8,
                    +[] { MissionSystemManager::CheckTimedServe("ChecknoOfChickenWingsServedIn8Seconds"); }}};

  ServeKindProfile truffle;
  truffle.kind = ProductKind::dessert;
  truffle.ids = {PizzaProductIds::ChocolateTruffle};
  truffle.quest = QuestType::SpecialItems;
  truffle.sound = SoundState::SFX_SELECT_APPETIZER;
  truffle.counted = [](const ServeReport&) {
    Raise(Global::totalNoOfChocolateTruffleServed);
    Global::noOfChocolateTruffleServedInALevel += 1;
  };
  truffle.giveBack = TruffleBack;

  // The kinds are copied in here, so anything set on them after this line would not reach the
  // profile.
  p.kinds = {pizza, tea, wings, truffle};
  p.discards = Discards();
  p.leaveWindows = {{&Global::noOfCustomerServedIn3Seconds, 3, CustomAchievementsManager::CheckCustomerServedIn3Sec}};
  p.servedAchievements = {8, 12, 15};
  p.tipAchievements = {3, 10, 27};
  return p;
}

}  // namespace

// Built on the first call and kept until the program ends, so callers may hold on to the
// reference.
const ServeProfile& PizzaServeProfile() {
  static const ServeProfile profile = Build();
  return profile;
}

}  // namespace kalvette
