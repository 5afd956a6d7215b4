/*
 * Builds one table that tells the shared serving code how this kitchen's four kinds of product are
 * served, counted, rushed and thrown away. Each kind carries callbacks: some raise stored counters
 * and may then ask for a mission check, others return the served piece to the appliance it came
 * from. The latter find that appliance through the node tree or the stand's single instance, so
 * they depend on how the scene nests its nodes. The discard rules reuse them, which gives a binned
 * waffle and a served one the same way back.
 */
#include "kitchens/bakery/bakery_serve_profile.h"

#include "appliances/dessert_stand.h"
#include "appliances/drink_dispenser.h"
#include "appliances/pizza_oven.h"
#include "appliances/potato_wedges_manager.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/play_reporter.h"
#include "kitchen/product_details.h"
#include "kitchen/product_manager.h"
#include "kitchens/bakery/bakery_kitchen_manager.h"
#include "kitchens/bakery/bakery_lessons.h"
#include "kitchens/bakery/bakery_plate_rules.h"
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

template <typename Counter>
void Raise(const Counter& counter, int by = 1) {
  counter.Set(counter.Get() + by);
}

// A null node, or one without a SpriteRenderer, is skipped, so callers can pass a parent
// unchecked.
void PictureOn(platform::Node* node) {
  if (!node) return;
  if (auto* picture = node->GetComponent<platform::SpriteRenderer>()) picture->SetEnabled(true);
}

// Looks exactly two levels up, as the scene nests them: waffle, dish, iron, or cup, spout stand,
// machine. The result is null when an ancestor or the component is absent, so an extra node in
// between would silently skip the appliance's reset.
template <typename Appliance>
Appliance* Grandparent(platform::Node& item) {
  platform::Node* parent = item.Parent();
  platform::Node* grand = parent ? parent->Parent() : nullptr;
  return grand ? grand->GetComponent<Appliance>() : nullptr;
}

void CakeCounted(const ServeReport& r) {
  bakery_lessons::CakeServed();
  // The lesson hears of each cake, but only one with a cherry goes on to the counter and the
  // mission check.
  if (!BakeryPlateRules::HasCherry(r.productId)) return;
  Raise(Global::noOfCakeServedWithCherry);
  MissionSystemManager::CheckMissions();
}

// Children served in a level count for the street's mission.
void CustomerDone(const ServeReport& r) {
  if (!r.kid) return;
  Global::noOfKidServedInALevel += 1;
  MissionSystemManager::CheckMissions();
}

// The rushes: serves of a kind within a few seconds, checked as their window closes.
template <const char* kCheck>
void Rush() {
  MissionSystemManager::CheckTimedServe(kCheck);
}
// These are named arrays because a string literal can't be a template argument. Each gives Rush
// its own function without parameters, which a window can hold.
constexpr char kTwoCakes[] = "Serve2CakesIn5Seconds";
constexpr char kFourCakes[] = "Serve4cakesin8seconds";
constexpr char kCocoas[] = "Serve2GlassesOfHotChocolateIn5seconds";

// The waffle's plate shows empty and the iron bakes the next one.
void WaffleBack(platform::Node& waffle) {
  waffle.SetActive(false);
  PictureOn(waffle.Parent());
  if (auto* iron = Grandparent<PotatoWedgesManager>(waffle)) iron->ResetAfterRightDelivery();
}

// The cup goes back under the machine, which fills it again.
void CocoaBack(platform::Node& cup) {
  // The spout's ID tells the machine which of its four places to reset. Unlike a waffle or a
  // donut, the cup ends up active, with its picture switched on.
  auto* machine = Grandparent<BeverageManager>(cup);
  auto* spout = cup.GetComponent<BeverageDispenser>();
  if (machine && spout) machine->ResetAfterRightDelivery(spout->ID);
  cup.SetActive(true);
  PictureOn(&cup);
}

void DonutBack(platform::Node& piece) {
  piece.SetActive(false);
  if (SpecialItem2* stand = SpecialItem2::instance()) stand->ResetAfterRightDelivery();
  // The piece itself is inactive by now; enabling its picture makes it visible again once the node
  // is reactivated.
  PictureOn(&piece);
}

// A cake served or thrown away from its oven leaves the oven empty.
void OvenBack(platform::Node& cake) {
  platform::Node* oven = cake.Parent();
  // Only the direct parent is asked: a cake still on its plate has a parent without a PizzaOven,
  // so nothing happens.
  if (auto* baker = oven ? oven->GetComponent<PizzaOven>() : nullptr) baker->Taken();
}

bool NameHas(const platform::Node& n, const std::string& part) { return n.name.find(part) != std::string::npos; }

int OwnPrice(const platform::Node& held, const platform::Node*) {
  auto* product = held.GetComponent<ProductDetails>();
  return product ? product->price : 0;
}

std::vector<DiscardRule> Discards() {
  // A scoop or a piece of fruit costs its row's price; the copy's tag names the row.
  DiscardRule topping{DiscardKind::topping,
                      [](const platform::Node& n) {
                        auto* tag = n.GetComponent<IngredientDetails>();
                        // The lower bound is exclusive and the upper inclusive, so the sponge
                        // bases don't pass but the gems do.
                        return tag && tag->ID > kRoundBase && tag->ID <= kGems;
                      },
                      [](const platform::Node& held, const platform::Node*) {
                        auto* tag = held.GetComponent<IngredientDetails>();
                        // The trays tag themselves with kSquareBase plus their row, so the
                        // subtraction gives the row back: kSquareBase + 2 becomes row 2, the
                        // butter cream.
                        return tag ? IngredientRowPrice(tag->ID - kSquareBase) : 0;
                      },
                      nullptr};
  DiscardRule drink{DiscardKind::ready, [](const platform::Node& n) { return n.name == "Main Beverage"; }, OwnPrice,
                    CocoaBack};
  DiscardRule waffle{DiscardKind::ready, [](const platform::Node& n) { return NameHas(n, "Appetizer"); }, OwnPrice,
                     WaffleBack};
  DiscardRule donut{DiscardKind::ready, [](const platform::Node& n) { return NameHas(n, "SpecialItem2"); }, OwnPrice,
                    DonutBack};
  // "SpecialItem2" contains "Item" as well, so a node of that name passes both this test and the
  // donut's; the returned list keeps the donut first.
  DiscardRule cake{DiscardKind::dish, [](const platform::Node& n) { return NameHas(n, "Item"); },
                   [](const platform::Node&, const platform::Node* source) {
                     // The price comes from the ProductManager on the source node, not from the
                     // held one, so a discard without a source costs 0.
                     auto* made = source ? source->GetComponent<ProductManager>() : nullptr;
                     return made ? made->productPrice : 0;
                   },
                   OvenBack};
  return {topping, drink, waffle, donut, cake};
}

ServeProfile Build() {
  ServeProfile p;
  ServeKindProfile cake;
  cake.kind = ProductKind::dish;
  // The range stops just before kHotChocolate. BakeryStreet::KindOf calls unlisted ids dishes, so
  // a cake numbered outside this range would be a dish there yet belong to no kind here.
  for (int id = kFirstCake; id < kHotChocolate; ++id) cake.ids.push_back(id);
  cake.quest = QuestType::Dishes;
  cake.sound = SoundState::SFX_FOOD_DELIVERY;
  cake.giveBack = OvenBack;
  cake.counted = CakeCounted;
  cake.completed = [](const ServeReport& r) {
    // The coins are added first, so a mission check made by CustomerDone already sees the new
    // total.
    Raise(Global::totalNoOfCoinsEarnedFromServingPasta, r.price);
    CustomerDone(r);
  };
  // Each window has its own counter, its length in seconds and the check for its close; cakes have
  // one of 5 and one of 8 seconds.
  cake.windows = {{&Global::noOfCakeServedIn5Seconds, 5, Rush<kTwoCakes>},
                  {&Global::TotalNoOfCakesServedIn8Sec, 8, Rush<kFourCakes>}};

  ServeKindProfile cocoa;
  cocoa.kind = ProductKind::mainBeverage;
  cocoa.ids = {kHotChocolate};
  cocoa.quest = QuestType::Beverages;
  cocoa.sound = SoundState::SFX_MAIN_BEVERAGE_DELIVERY;
  cocoa.counted = [](const ServeReport&) { Raise(Global::totalNoOfDrinksServed); };
  cocoa.giveBack = CocoaBack;
  cocoa.completed = CustomerDone;
  cocoa.windows = {{&Global::noOfHotCholteServedIn5sec, 5, Rush<kCocoas>}};

  ServeKindProfile waffle;
  waffle.kind = ProductKind::appetizer;
  waffle.ids = {kWaffle};
  waffle.quest = QuestType::Dishes;
  waffle.sound = SoundState::SFX_MAIN_BEVERAGE_DELIVERY;
  waffle.countsQuickServe = false;
  waffle.counted = [](const ServeReport&) {
    Raise(Global::totalNoOfWaffleServed);
    MissionSystemManager::CheckMissions();
  };
  waffle.giveBack = WaffleBack;
  waffle.completed = CustomerDone;

  ServeKindProfile donut;
  donut.kind = ProductKind::dessert;
  donut.ids = {kDonut};
  donut.quest = QuestType::SpecialItems;
  donut.sound = SoundState::SFX_SELECT_APPETIZER;
  donut.giveBack = DonutBack;
  donut.completed = CustomerDone;

  p.kinds = {cake, cocoa, waffle, donut};
  p.discards = Discards();
  p.leaveWindows = {{&Global::noOfCustomerServedIn3Seconds, 3, CustomAchievementsManager::CheckCustomerServedIn3Sec}};
  p.servedAchievements = {8, 12, 15};   // customers served: first, 700, 1500
  p.tipAchievements = {3, 10, 27, 49};  // tips 1000, 3000 and 100000; 20000 coins earned
  return p;
}

}  // namespace

const ServeProfile& BakeryServeProfile() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid.
  static const ServeProfile profile = Build();
  return profile;
}

}  // namespace kalvette
