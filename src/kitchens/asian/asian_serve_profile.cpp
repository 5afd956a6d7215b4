/*
 * Sets out, one record for each kind of product, what serving a dish, green tea, dumplings or
 * pudding adds to the counters, which sound it names and how quickly a rush must be served. Build
 * fills the records on the first call of AsianServeProfile, and later calls hand out that same
 * constant object. The callbacks capture nothing and work on the Global counters at the moment
 * they are called, so the profile itself holds no progress.
 */
#include "kitchens/asian/asian_serve_profile.h"

#include "kitchen/pan_plate_serving.h"
#include "kitchen/play_reporter.h"
#include "kitchens/asian/asian_kitchen_manager.h"
#include "kitchens/asian/asian_product_ids.h"
#include "kitchens/asian/asian_sounds.h"
#include "missions/mission_system_manager.h"
#include "shell/sound_state.h"
#include "state/level_counters.h"
#include "state/stored_counters.h"
#include "state/stored_street_counters.h"

namespace kalvette {

namespace {

using Ids = AsianProductIds;

// Adds by reading the value and setting it again, so one helper serves counters of different types
// as long as they have Get and Set. A count of 4 becomes 5 by default; a dish's price is passed as
// the step for the coin total.
template <typename Counter>
void Raise(const Counter& counter, int by = 1) {
  counter.Set(counter.Get() + by);
}

// The dishes of all mains share one record, so the tofu window needs this filter: a fish dish,
// main 1, must not count towards it.
bool TofuDish(int productId) { return Ids::MainOf(productId) == 0; }

void TofuIn7() { MissionSystemManager::CheckTimedServe("CheckNoOfTofuServedIn7Seconds"); }
void TeaIn8() { MissionSystemManager::CheckTimedServe("CheckNoOfGreenTeaServedIn8Seconds"); }
void PuddingIn2() { MissionSystemManager::CheckTimedServe("CheckNoOfPuddingServedIn2Seconds"); }

// A customer served in full here counts on this street alone; the main
// dishes keep their own count.
void CountCustomer(const ServeReport&) {
  Raise(Global::NoOfCustomersServedInAsiaStreat);
  // The street's customer is already counted above; only the tip check is skipped once its flag is
  // set, so the missions are checked once when the goal is reached and not at each later customer.
  if (Global::isCollectTipFromEveryCustomerInAsian) return;
  // Without the first test a level with no customers set would pass at once, as 0 tips are at
  // least 0 customers. With 8 customers, the check passes from the 8th tip on.
  if (Global::totalNoOfCustomers > 0 && Global::noOfCustomerWhoPayedTipInALevel >= Global::totalNoOfCustomers) {
    // The flag goes up before the check, so that the missions already find it set.
    Global::isCollectTipFromEveryCustomerInAsian = true;
    MissionSystemManager::CheckMissions();
  }
}

ServeProfile Build() {
  const PanPlateRoles& roles = AsianKitchenManager::Roles();
  ServeProfile p;
  ServeKindProfile dish;
  // This record lists no ids, unlike the other three: a dish's id tells its main and its gravy, so
  // there are many of them.
  dish.kind = ProductKind::dish;
  dish.quest = QuestType::Dishes;
  dish.sound = SoundState::SFX_FOOD_DELIVERY;
  // The counts add up rather than exclude each other: a fish dish with soy gravy raises all three.
  dish.counted = [](const ServeReport& r) {
    if (Ids::MainOf(r.productId) == 1) Raise(Global::NoOfAsianFishServed);
    if (Ids::HasSoyGravy(r.productId)) Raise(Global::NoOfAsianSoyGravyServed);
    Raise(Global::NoOfMainDishesServedInAsianStreat);
  };
  // Wraps CountCustomer instead of naming it directly, because the dish's price must be added to
  // the coin total as well.
  dish.completed = [](const ServeReport& r) {
    CountCustomer(r);
    Raise(Global::totalNoOfCoinsEarnedFromServingPasta, r.price);
  };
  dish.windows = {{&Global::noOfTofuServedIn7Seconds, 7, TofuIn7, TofuDish}};

  ServeKindProfile tea;
  tea.kind = ProductKind::mainBeverage;
  tea.ids = {Ids::greenTea};
  tea.quest = QuestType::Beverages;
  tea.sound = SoundState::SFX_MAIN_BEVERAGE_DELIVERY;
  tea.counted = [](const ServeReport&) { Raise(Global::totalNoOfDrinksServed); };
  tea.completed = CountCustomer;
  tea.giveBack = DrinkCupBack;
  // No filter is needed here, since the record's only id is the green tea.
  tea.windows = {{&Global::noOfGreenTeaServedIn8Seconds, 8, TeaIn8}};

  ServeKindProfile dumplings;
  dumplings.kind = ProductKind::appetizer;
  dumplings.ids = {Ids::dumpling};
  dumplings.quest = QuestType::Dishes;
  dumplings.sound = AsianSound::SFX_ASIAN_DUMPLING_VESSEL_PICK;
  dumplings.countsQuickServe = false;
  dumplings.counted = [](const ServeReport&) { Raise(Global::NoOfDumplingDishesServed); };
  dumplings.completed = CountCustomer;
  dumplings.giveBack = AppetizerBack;

  ServeKindProfile pudding;
  pudding.kind = ProductKind::dessert;
  pudding.ids = {Ids::pudding};
  pudding.quest = QuestType::SpecialItems;
  pudding.sound = SoundState::SFX_SELECT_APPETIZER;
  pudding.counted = [](const ServeReport&) { Raise(Global::NoOfAsianPuddingServed); };
  pudding.giveBack = DessertPieceBack;
  pudding.windows = {{&Global::noOfPuddingServedIn2Seconds, 2, PuddingIn2}};

  p.kinds = {dish, tea, dumplings, pudding};
  p.discards = PanPlateDiscards(roles);
  p.servedAchievements = {8, 12, 15};
  p.tipAchievements = {3, 10, 27};
  // Dishes keep the last name reported; the names are read by product id.
  p.reportNames.assign(Ids::pudding + 1, "");
  // The table ends at the pudding's id, so that id must stay the highest named here; a higher one
  // would be written past the end.
  p.reportNames[Ids::greenTea] = "green_tea";
  p.reportNames[Ids::dumpling] = "dumpling";
  p.reportNames[Ids::pudding] = "pudding";
  return p;
}

}  // namespace

const ServeProfile& AsianServeProfile() {
  static const ServeProfile profile = Build();
  return profile;
}

}  // namespace kalvette
