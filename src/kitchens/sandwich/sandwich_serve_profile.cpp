/*
 * Builds the table that says what a serve or a discard means in this street. Every product kind
 * gets an entry with its quest, its sound and the callbacks to run for it. Those callbacks raise
 * global counters or free the place the product came from, and the timed windows lead on to the
 * mission manager. Discards start from the shared group's rules, with two of the street's own put
 * in front.
 */
#include "kitchens/sandwich/sandwich_serve_profile.h"

#include "appliances/frying_pan_details.h"
#include "kitchen/group_discards.h"
#include "kitchen/play_reporter.h"
#include "kitchen/product_details.h"
#include "kitchen/product_manager.h"
#include "kitchen/serve_give_backs.h"
#include "kitchens/sandwich/sandwich_plate_rules.h"
#include "kitchens/sandwich/sandwich_rows.h"
#include "missions/mission_system_manager.h"
#include "platform/node.h"
#include "shell/sound_state.h"
#include "state/level_counters.h"
#include "state/stored_counters.h"
#include "state/stored_street_counters.h"

namespace kalvette {

using namespace sandwich;

namespace {

// Adds one through Get and Set, which suits the stored counters; the plain number in CustomerDone
// is raised with += instead.
template <typename Counter>
void Raise(const Counter& counter) {
  counter.Set(counter.Get() + 1);
}

// A sandwich served or thrown away from its grill leaves the grill free.
void FreeGrill(platform::Node& sandwich) {
  // A sandwich with no parent, or whose parent is no grill, leaves nothing to reset.
  if (auto* grill = sandwich.Parent() ? sandwich.Parent()->GetComponent<FryingPanDetails>() : nullptr)
    grill->ResetAfterPuttingInRightPlace();
}

// The street's kids are counted for its level mission, its own play only.
void CustomerDone(const ServeReport& r) {
  if (r.kid) Global::noOfKidServedInSandwichStreetALevel += 1;
}

void SandwichesIn3() { MissionSystemManager::CheckTimedServe("Serve4SandwichIn3Seconds"); }
void CustomersIn3() { MissionSystemManager::CheckTimedServe("Serve4ClientsIn3SecondsInSandwich"); }

ServeProfile Make() {
  ServeProfile p;
  ServeKindProfile dish;
  dish.kind = ProductKind::dish;
  dish.quest = QuestType::Dishes;
  dish.sound = SoundState::SFX_FOOD_DELIVERY;
  dish.completed = CustomerDone;
  dish.giveBack = FreeGrill;
  // A cheese sandwich raises two counters, the one for cheese and the one for main dishes; a
  // sandwich without cheese raises only the second.
  dish.counted = [](const ServeReport& r) {
    if (HasCheese(r.productId)) Raise(Global::NoOfSandwichWithCheesServedInSandwichStreet);
    Raise(Global::NoOfMainDishesServedInSandwichStreet);
  };
  dish.windows = {{&Global::TotalNoOfSandWichServedIn3Sec, 3, SandwichesIn3}};

  ServeKindProfile cola;
  cola.kind = ProductKind::mainBeverage;
  cola.ids = {kCola};
  cola.quest = QuestType::Beverages;
  cola.sound = SoundState::SFX_MAIN_BEVERAGE_DELIVERY;
  cola.giveBack = DrinkCupBack;
  cola.counted = [](const ServeReport&) {
    Raise(Global::totalNoOfDrinksServedInSandwichStreet);
    Raise(Global::totalNoOfDrinksServed);
  };
  cola.completed = CustomerDone;

  ServeKindProfile soup;
  soup.kind = ProductKind::appetizer;
  soup.ids = {kSoup};
  soup.quest = QuestType::Dishes;
  soup.sound = SoundState::SFX_SELECT_APPETIZER;
  soup.countsQuickServe = false;
  soup.giveBack = AppetizerBack;
  soup.completed = CustomerDone;

  // Cookies leave completed unset, so unlike the other three kinds they do not run CustomerDone
  // and its count of kids.
  ServeKindProfile cookies;
  cookies.kind = ProductKind::dessert;
  cookies.ids = {kCookies};
  cookies.quest = QuestType::SpecialItems;
  cookies.sound = SoundState::SFX_SELECT_APPETIZER;
  cookies.giveBack = DessertPieceBack;
  cookies.counted = [](const ServeReport&) { Raise(Global::noOfCookiesServed); };

  p.kinds = {dish, cola, soup, cookies};
  p.tip = 4;
  p.leaveWindows = {{&Global::totalNoOfClientsServedIn3SecondsInSandwich, 3, CustomersIn3}};

  p.discards = GroupDiscards({
      .city = kCity,
      .firstIngredient = kBread,
      .sidePrefixes = {"Ingredient_"},
  });
  // A sandwich from a grill empties its grill; a bowl of soup goes back to its pot.
  p.discards.insert(p.discards.begin(),
                    {{.kind = DiscardKind::dish,
                      .takes =
                          [](const platform::Node& h) {
                            // SelectItemFromGrill hangs a BasePlate child on the copy it makes, so
                            // a sandwich carried from a grill passes both tests. A held topping
                            // has no ProductManager and fails the first.
                            return h.GetComponent<ProductManager>() != nullptr && h.Find("BasePlate") != nullptr;
                          },
                      .price =
                          [](const platform::Node&, const platform::Node* source) {
                            // The price comes from the sandwich's source, not from the held copy;
                            // with no source, or one without a ProductManager, it is 0.
                            const auto* dish = source ? source->GetComponent<ProductManager>() : nullptr;
                            return dish ? dish->productPrice : 0;
                          },
                      .giveBack = FreeGrill},
                     {.kind = DiscardKind::ready,
                      .takes = [](const platform::Node& h) { return h.name == "Appetizer"; },
                      .price =
                          [](const platform::Node& h, const platform::Node*) {
                            const auto* product = h.GetComponent<ProductDetails>();
                            return product ? product->price : 0;
                          },
                      .giveBack = AppetizerBack}});
  p.servedAchievements = {8, 12, 15};  // customers served: first, 700, 1500
  p.tipAchievements = {3, 10, 27};     // tips 1000 and 3000; 20000 coins earned
  return p;
}

}  // namespace

const ServeProfile& SandwichServeProfile() {
  // Make runs on the first call only; later calls return the same object, so callers may keep the
  // reference.
  static const ServeProfile profile = Make();
  return profile;
}

}  // namespace kalvette
