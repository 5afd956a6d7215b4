/*
 * Builds the table that tells the shared serving code what a serve on this street changes: which
 * counters rise, which timed checks run, which quest and sound belong to it, and how an item goes
 * back. Build fills one entry for each of the four product kinds, then adds the settings that hold
 * for the whole street. The callbacks keep no state of their own; they read and write Global
 * counters, so their results outlast the call. TexMexServeProfile builds the table on its first
 * call and hands out that same object afterwards.
 */
#include "kitchens/texmex/texmex_serve_profile.h"

#include "kitchen/pan_plate_serving.h"
#include "kitchen/play_reporter.h"
#include "kitchen/products.h"
#include "kitchens/texmex/maxicon_kitchen_manager.h"
#include "kitchens/texmex/texmex_product_ids.h"
#include "missions/mission_system_manager.h"
#include "platform/node.h"
#include "quests/custom_achievements_manager.h"
#include "shell/sound_state.h"
#include "state/level_counters.h"
#include "state/stored_counters.h"
#include "state/stored_street_counters.h"

namespace kalvette {

namespace {

// Reads the counter and writes back the sum, so a counter at 100 raised by 12 is stored as 112.
// Without a second argument it goes up by one.
template <typename Counter>
void Raise(const Counter& counter, int by = 1) {
  counter.Set(counter.Get() + by);
}

// Asks the kitchen's roles which main lies in the dish, so sides on the plate make no difference
// to the match. The numbers 0 and 2 below are positions among the mains and must follow their
// order in Roles().
bool OnMain(int productId, int main) { return MaxiconKitchenManager::Roles().MainOfDish(productId) == main; }
bool Quesadilla(int productId) { return OnMain(productId, 0); }
bool Chimichanga(int productId) { return OnMain(productId, 2); }

// These wrappers take no arguments so that they can stand in the windows tables below. The strings
// are lookup keys and differ in their capitals, so copy them exactly.
void QuesadillasIn4() { MissionSystemManager::CheckTimedServe("ChecknoOfQuesadillaServedIn4Seconds"); }
void QuesadillasIn10() { MissionSystemManager::CheckTimedServe("ChecknoOfQuesadillaServedIn10Seconds"); }
void ChimichangasIn6() { MissionSystemManager::CheckTimedServe("CheckNoOfChimichangaServedIn6Seconds"); }
void SmoothiesIn7() { MissionSystemManager::CheckTimedServe("CheckNoOfSmoothiesServedIn7Seconds"); }

// Every customer of the level has tipped.
void CountTipper(const ServeReport&) {
  // The first test matters because with no customers counted yet 0 >= 0 would hold and set the
  // flag at once. With 12 customers the flag stays as it was at 11 tips and is set at 12; nothing
  // here clears it.
  if (Global::totalNoOfCustomers > 0 && Global::noOfCustomerWhoPayedTipInALevel >= Global::totalNoOfCustomers)
    Global::isCollectTipFromEveryCustomerInMexican = true;
}

ServeProfile Build() {
  ServeProfile p;
  // The dish entry names no product ids and no way back, unlike the other three, which each list
  // the single id they stand for.
  ServeKindProfile dish;
  dish.kind = ProductKind::dish;
  dish.quest = QuestType::Dishes;
  dish.sound = SoundState::SFX_FOOD_DELIVERY;
  dish.counted = [](const ServeReport&) { Raise(Global::NoOfMainDishesServedInTexMex); };
  // Only a finished dish adds its price to the coin total; the smoothie and corn steps count the
  // customer and the tip but leave that total alone.
  dish.completed = [](const ServeReport& r) {
    Raise(Global::NoOfCustomersServedInTexMex);
    Raise(Global::totalNoOfCoinsEarnedFromServingPasta, r.price);
    CountTipper(r);
  };
  // Each row holds the counter, the limit in seconds, the check to run and a filter on the main.
  // The filters keep a chimichanga out of the quesadilla counts and the other way round.
  dish.windows = {
      {&Global::noOfQuesadillaServedIn4Seconds, 4, QuesadillasIn4, Quesadilla},
      {&Global::noOfQuesadillaServedIn10Seconds, 10, QuesadillasIn10, Quesadilla},
      {&Global::noOfChimichangaServedIn6Seconds, 6, ChimichangasIn6, Chimichanga},
  };

  ServeKindProfile smoothie;
  smoothie.kind = ProductKind::mainBeverage;
  smoothie.ids = {TexMexProductIds::strawberrySmoothie};
  smoothie.quest = QuestType::Beverages;
  smoothie.sound = SoundState::SFX_MAIN_BEVERAGE_DELIVERY;
  smoothie.counted = [](const ServeReport&) { Raise(Global::totalNoOfDrinksServed); };
  smoothie.completed = [](const ServeReport& r) {
    Raise(Global::NoOfCustomersServedInTexMex);
    CountTipper(r);
  };
  smoothie.giveBack = DrinkCupBack;
  // No filter is needed here, since this entry covers one product id.
  smoothie.windows = {{&Global::noOfSmoothiesServedIn7Seconds, 7, SmoothiesIn7}};

  ServeKindProfile corn;
  corn.kind = ProductKind::appetizer;
  corn.ids = {TexMexProductIds::corn};
  corn.quest = QuestType::Dishes;
  corn.sound = SoundState::SFX_SELECT_APPETIZER;
  // Corn alone switches this off; the other entries keep the default.
  corn.countsQuickServe = false;
  corn.counted = [](const ServeReport&) { Raise(Global::NoOfCornDishesServed); };
  corn.completed = [](const ServeReport& r) {
    Raise(Global::NoOfCustomersServedInTexMex);
    CountTipper(r);
  };
  corn.giveBack = AppetizerBack;

  ServeKindProfile churros;
  churros.kind = ProductKind::dessert;
  churros.ids = {TexMexProductIds::churros};
  churros.quest = QuestType::SpecialItems;
  churros.sound = SoundState::SFX_SELECT_APPETIZER;
  // Churros set no completed step, so in this table they raise their own count and neither the
  // customer count nor the tip check.
  churros.counted = [](const ServeReport&) { Raise(Global::NoOfChurrosServed); };
  churros.giveBack = DessertPieceBack;

  // The entries are copied into the profile here, so a field set on one of the locals after this
  // line would not reach it.
  p.kinds = {dish, smoothie, corn, churros};
  // Uses the same roles as the street's plate rules, so both agree on which pans and plates belong
  // to which main.
  p.discards = PanPlateDiscards(MaxiconKitchenManager::Roles());
  p.leaveWindows = {{&Global::noOfCustomerServedIn3Seconds, 3, CustomAchievementsManager::CheckCustomerServedIn3Sec}};
  p.servedAchievements = {8, 12, 15};
  p.tipAchievements = {3, 10, 27};
  // Dishes keep the last name reported; the names are read by product id.
  p.reportNames.assign(TexMexProductIds::churros + 1, "");
  p.reportNames[TexMexProductIds::strawberrySmoothie] = "strawberry_smoothie";
  p.reportNames[TexMexProductIds::corn] = "corn";
  p.reportNames[TexMexProductIds::churros] = "churros";
  return p;
}

}  // namespace

const ServeProfile& TexMexServeProfile() {
  // Built on first use rather than at program start, so Roles() is first asked when a caller needs
  // the profile. The reference stays valid until the program ends.
  static const ServeProfile profile = Build();
  return profile;
}

}  // namespace kalvette
