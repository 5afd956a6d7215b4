/*
 * Fills one table that tells the shared serving code what to count, play and check for each of the
 * street's four kinds of product. The table holds plain functions and captureless lambdas, so it
 * keeps no state of its own: what they change lives in the Global counters and, for the rush
 * clock, in the current kitchen. Counters are raised first and mission checks follow, so a check
 * sees the new values. The table is built once and then shared read-only.
 */
#include "kitchens/space/space_serve_profile.h"

#include "kitchen/pan_plate_serving.h"
#include "kitchen/play_reporter.h"
#include "kitchens/space/space_kitchen_manager.h"
#include "kitchens/space/space_product_ids.h"
#include "missions/mission_system_manager.h"
#include "state/level_counters.h"
#include "state/stored_counters.h"
#include "state/stored_street_counters.h"

namespace kalvette {

namespace {

using Ids = SpaceProductIds;
using K = SpaceStreetKitchenManager;

// Works on a const counter because Set changes the value the counter stands for, not the counter
// object. The new value is the one just read plus the step, so a step of r.price adds a whole
// price at once.
template <typename Counter>
void Raise(const Counter& counter, int by = 1) {
  counter.Set(counter.Get() + by);
}

// Mains are numbered by role, 0 for star steak and 2 for astro burrito, in the order the scene
// lists them.
bool OnMain(int productId, int main) { return K::Roles().MainOfDish(productId) == main; }
bool StarSteak(int productId) { return OnMain(productId, 0); }
bool AstroBurrito(int productId) { return OnMain(productId, 2); }

void StarSteaksIn4() { MissionSystemManager::CheckTimedServe("ChecknoOfStarSteakServedIn4Seconds"); }
void BurritosIn6() { MissionSystemManager::CheckTimedServe("CheckNoOfAstroBurritoServedIn6Seconds"); }
// The rush clock goes back to zero before the mission check. With no kitchen alive the reset is
// skipped, but the check still runs.
void StarSteaksIn10() {
  if (SpaceStreetKitchenManager* kitchen = K::instance()) kitchen->starSteakRushSeconds = 0;
  MissionSystemManager::CheckTimedServe("ChecknoOfStarSteakServedIn10Seconds");
}
void ZingsIn7() { MissionSystemManager::CheckTimedServe("CheckNoOfNeutronZingServedIn7Seconds"); }

// Every customer served, whatever item completed the order; once every
// customer of the level has tipped, the tips mission is looked at.
void CustomerServed(const ServeReport&) {
  Raise(Global::NoOfCustomerServedInSpaceStreet);
  // Without the first test a level with no customers would pass, since 0 >= 0. With 20 customers,
  // 19 tips do nothing and the 20th lets the flag be set. The flag must be set before
  // CheckMissions so that the check can see it.
  if (Global::totalNoOfCustomers > 0 && Global::noOfCustomerWhoPayedTipInALevel >= Global::totalNoOfCustomers) {
    Global::isCollectTipFromEveryCustomerInSpaceStreet = true;
    MissionSystemManager::CheckMissions();
  }
}

ServeProfile Build() {
  ServeProfile p;
  ServeKindProfile dish;
  dish.kind = ProductKind::dish;
  dish.quest = QuestType::Dishes;
  dish.sound = SoundState::SFX_FOOD_DELIVERY;
  dish.counted = [](const ServeReport&) { Raise(Global::NoOfMainDishesServedInSpaceStreet); };
  dish.completed = [](const ServeReport& r) {
    Raise(Global::totalNoOfCoinsEarnedFromServingPasta, r.price);
    CustomerServed(r);
  };
  // Each window's last function filters by main, so a dish on the space crab passes none of them
  // and counts only in the totals.
  dish.windows = {
      {&Global::noOfStartSteakServedIn4Seconds, 4, StarSteaksIn4, StarSteak},
      // Judged at the fourth; the kitchen's own clock starts the rush over.
      {.counter = &Global::noOfStartSteakServedIn10Seconds,
       .seconds = 0,
       .check = StarSteaksIn10,
       .takes = StarSteak,
       .reachAt = 4},
      {&Global::noOfAstroBurritoServedIn6Seconds, 6, BurritosIn6, AstroBurrito},
  };

  ServeKindProfile zing;
  zing.kind = ProductKind::mainBeverage;
  zing.ids = {Ids::neutronZing};
  zing.quest = QuestType::Beverages;
  zing.sound = SoundState::SFX_MAIN_BEVERAGE_DELIVERY;
  zing.counted = [](const ServeReport&) { Raise(Global::totalNoOfDrinksServed); };
  zing.completed = CustomerServed;
  zing.giveBack = DrinkCupBack;
  zing.windows = {{&Global::noOfNeutronZingServedIn7Seconds, 7, ZingsIn7}};

  ServeKindProfile kabab;
  kabab.kind = ProductKind::appetizer;
  kabab.ids = {Ids::spaceKabab};
  kabab.quest = QuestType::Dishes;
  kabab.sound = SoundState::SFX_SELECT_APPETIZER;
  kabab.countsQuickServe = false;
  kabab.counted = [](const ServeReport&) { Raise(Global::NoOfSpaceKababServed); };
  kabab.completed = CustomerServed;
  kabab.giveBack = AppetizerBack;

  ServeKindProfile churros;
  churros.kind = ProductKind::dessert;
  churros.ids = {Ids::tessaractChurros};
  churros.quest = QuestType::SpecialItems;
  churros.sound = SoundState::SFX_SELECT_APPETIZER;
  // Only a churros the customer still waited for counts.
  churros.counted = [](const ServeReport& r) {
    if (r.accepted) Raise(Global::NoOfTessaractChurrosServed);
  };
  churros.giveBack = DessertPieceBack;

  // The kinds are copied here, so a field set on dish, zing, kabab or churros after this line
  // would not reach the profile.
  p.kinds = {dish, zing, kabab, churros};
  p.discards = PanPlateDiscards(K::Roles());
  // No three-second window for a customer who leaves served here, and no
  // timed-quest counter: the street sends the daily quest events only.
  p.countsTimedQuests = false;
  p.servedAchievements = {8, 12, 15};
  p.tipAchievements = {3, 10, 27};
  // Names are indexed by product id, and ids without a name keep an empty string. The size comes
  // from the churros id, so a named product with a higher id needs a larger size first.
  p.reportNames.assign(Ids::tessaractChurros + 1, "");
  p.reportNames[Ids::neutronZing] = "Neutron_Zing";
  p.reportNames[Ids::spaceKabab] = "Space_Kabab";
  p.reportNames[Ids::tessaractChurros] = "Tessaract_Churros";
  return p;
}

}  // namespace

const ServeProfile& SpaceServeProfile() {
  // Built on the first call, not at program start, and every later call returns the same object.
  static const ServeProfile profile = Build();
  return profile;
}

}  // namespace kalvette
