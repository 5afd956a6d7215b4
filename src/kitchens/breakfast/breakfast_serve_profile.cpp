#include "kitchens/breakfast/breakfast_serve_profile.h"

#include "kitchen/pan_plate_serving.h"
#include "kitchen/play_reporter.h"
#include "kitchens/breakfast/breakfast_kitchen_manager.h"
#include "kitchens/breakfast/breakfast_product_ids.h"
#include "missions/mission_system_manager.h"
#include "shell/sound_state.h"
#include "state/level_counters.h"
#include "state/stored_counters.h"
#include "state/stored_street_counters.h"

namespace kalvette {

namespace {

using Ids = BreakfastProductIds;

template <typename Counter>
void Raise(const Counter& counter, int by = 1) {
  counter.Set(counter.Get() + by);
}

bool EggDish(int productId) { return Ids::MainOf(productId) == 0; }
bool SausageDish(int productId) { return Ids::MainOf(productId) == 2; }

void EggsIn4() { MissionSystemManager::CheckTimedServe("CheckNoOfBreakfastServe2EggIn3Seconds"); }
void SausagesIn6() { MissionSystemManager::CheckTimedServe("CheckNoOfBreakfastServe4SausageIn6Seconds"); }
void PancakesIn7() { MissionSystemManager::CheckTimedServe("CheckNoOfBreakfastServe2PancakeIn7Seconds"); }
void JuicesIn2() { MissionSystemManager::CheckTimedServe("CheckNoOfBreakfastServe2JuiceIn2Seconds"); }
void LeftServedIn2() { MissionSystemManager::CheckTimedServe("CheckNoOfBreakfastCustomerServeIn1Seconds"); }

// Every customer the diner serves in full is a breakfast customer, whatever
// came last; the Tex-Mex street's count is that street's own.
void CountCustomer(const ServeReport&) { Raise(Global::NoOfCustomersServedInBreakfast); }

ServeProfile Build() {
  const PanPlateRoles& roles = BreakfastKitchenManager::Roles();
  ServeProfile p;
  ServeKindProfile dish;
  dish.kind = ProductKind::dish;
  dish.quest = QuestType::Dishes;
  dish.sound = SoundState::SFX_FOOD_DELIVERY;
  // A plate that completes an order counts its quick and angry customers
  // before the quests' lesson, and leaves the tip achievements alone; the
  // juice and the pancakes run them, and send the tips event after them.
  dish.questsBeforeLesson = true;
  dish.checksTipAchievements = false;
  dish.completed = [](const ServeReport& r) {
    CountCustomer(r);
    Raise(Global::totalNoOfCoinsEarnedFromServingPasta, r.price);
  };
  // The rushes keep the names their missions always had; the egg rush is
  // judged after four seconds. Bacon opens none.
  dish.windows = {
      {&Global::noOfBreakfast2EggsServeIn3Seconds, 4, EggsIn4, EggDish},
      {&Global::noOfBreakfast4SausageServeIn6Seconds, 6, SausagesIn6, SausageDish},
  };

  ServeKindProfile juice;
  juice.kind = ProductKind::mainBeverage;
  juice.ids = {Ids::orangeJuice};
  juice.quest = QuestType::Beverages;
  juice.sound = SoundState::SFX_MAIN_BEVERAGE_DELIVERY;
  juice.counted = [](const ServeReport&) { Raise(Global::totalNoOfDrinksServed); };
  juice.completed = CountCustomer;
  juice.giveBack = DrinkCupBack;
  juice.tipsEventAfterAchievements = true;
  juice.windows = {{&Global::noOfBreakfast2JuiceServeIn2Seconds, 2, JuicesIn2}};

  ServeKindProfile pancake;
  pancake.kind = ProductKind::appetizer;
  pancake.ids = {Ids::pancake};
  pancake.quest = QuestType::Dishes;
  pancake.sound = SoundState::SFX_SELECT_APPETIZER;
  pancake.countsQuickServe = false;
  pancake.counted = [](const ServeReport&) { Raise(Global::NoOfBreakfastPanCakeServed); };
  pancake.completed = CountCustomer;
  pancake.giveBack = AppetizerBack;
  pancake.tipsEventAfterAchievements = true;
  pancake.windows = {{&Global::noOfBreakfast2PancakeServeIn7Seconds, 7, PancakesIn7}};

  ServeKindProfile danish;
  danish.kind = ProductKind::dessert;
  danish.ids = {Ids::danishPastry};
  danish.quest = QuestType::SpecialItems;
  danish.sound = SoundState::SFX_SELECT_APPETIZER;
  danish.giveBack = DessertPieceBack;

  p.kinds = {dish, juice, pancake, danish};
  p.discards = PanPlateDiscards(roles);
  // A customer who leaves served opens the diner's own two-second rush.
  p.leaveWindows = {{&Global::noOfBreakfastCustomerServeIn1Seconds, 2, LeftServedIn2}};
  p.servedAchievements = {8, 12, 15};
  p.tipAchievements = {3, 10, 27};
  // Dishes keep the last name reported; the names are read by product id.
  p.reportNames.assign(Ids::danishPastry + 1, "");
  p.reportNames[Ids::orangeJuice] = "orange_juice";
  p.reportNames[Ids::pancake] = "pancake";
  p.reportNames[Ids::danishPastry] = "danish_pastry";
  return p;
}

}  // namespace

const ServeProfile& BreakfastServeProfile() {
  static const ServeProfile profile = Build();
  return profile;
}

}  // namespace kalvette
