#include "kitchens/alpine/alpine_serve_profile.h"

#include "kitchen/group_discards.h"
#include "kitchen/kitchen.h"
#include "kitchen/play_reporter.h"
#include "kitchen/serve_give_backs.h"
#include "kitchens/alpine/alpine_kitchen_manager.h"
#include "kitchens/alpine/alpine_rows.h"
#include "shell/sound_state.h"
#include "state/level_counters.h"
#include "state/stored_counters.h"
#include "state/stored_street_counters.h"

namespace kalvette {

using namespace alpine;

namespace {

constexpr int kPlateTip = 4;
// A customer finished with the schorle or the fondue tips like merchandise.
constexpr int kCounterItemTip = 10;

AlpineKitchenManager* Here() { return dynamic_cast<AlpineKitchenManager*>(Kitchen::Current()); }

// Every customer the street completes counts for its tip mission and, when
// they walk out, for its seven-second rush; they count Alpine play only.
void CustomerDone(const ServeReport& r) {
  if (r.leaves) {
    if (AlpineKitchenManager* kitchen = Here()) kitchen->CountDeparture();
  }
  TipEveryCustomer(r, Global::isCollectTipFromEveryCustomerInAlpine);
}

ServeProfile Make() {
  ServeProfile p;
  ServeKindProfile dish;
  dish.kind = ProductKind::dish;
  dish.quest = QuestType::Dishes;
  dish.sound = SoundState::SFX_FOOD_DELIVERY;
  dish.counted = [](const ServeReport& r) {
    if (IsPotatoSkins(r.productId)) {
      Global::NoOfPotSServed.Set(Global::NoOfPotSServed.Get() + 1);
      if (AlpineKitchenManager* kitchen = Here()) kitchen->CountPotatoSkins();
    }
  };
  dish.completed = [](const ServeReport& r) {
    Global::totalNoOfCoinsEarnedFromServingPasta.Set(Global::totalNoOfCoinsEarnedFromServingPasta.Get() + r.price);
    CustomerDone(r);
  };
  // The schorle glass and the fondue pot never leave the counter: a copy is handed over.
  ServeKindProfile schorle;
  schorle.kind = ProductKind::mainBeverage;
  schorle.ids = {kSho};
  schorle.quest = QuestType::Beverages;
  schorle.sound = SoundState::SFX_MILKSHAKE_SERVED;
  schorle.giveBack = ShowAgain;
  schorle.counted = [](const ServeReport&) {
    Global::totalNoOfDrinksServed.Set(Global::totalNoOfDrinksServed.Get() + 1);
  };
  schorle.completed = CustomerDone;
  ServeKindProfile fondue = schorle;
  fondue.kind = ProductKind::merchandise;
  fondue.ids = {kFon};
  fondue.quest = QuestType::Dishes;
  fondue.counted = nullptr;
  ServeKindProfile cake;
  cake.kind = ProductKind::dessert;
  cake.ids = {kBlackForest};
  cake.quest = QuestType::SpecialItems;
  cake.sound = SoundState::SFX_SELECT_APPETIZER;
  cake.giveBack = DessertPieceBack;
  cake.counted = [](const ServeReport& r) {
    if (r.accepted) Global::NoOfBlackForestCakeServed.Set(Global::NoOfBlackForestCakeServed.Get() + 1);
  };
  p.kinds = {dish, schorle, fondue, cake};
  p.tipFor = AlpineTip;

  // Each pan group's food is priced from its own ingredient row.
  p.discards = GroupDiscards({
      .city = kCity,
      .firstIngredient = kSausage,
      .panItems = {"Sausage_Cooked", "Sausage_Burnt"},
      .panIngredient = kSausage,
      .sidePrefixes = {"PretzelBun_", "Ketchup_", "Mustard_", "Curry sauce_", "Sauerkraut_", "Emmental cheese_"},
      .appliancePlates = {"PotatoPlate"},
      .firstMerch = kFon,
      .lastMerch = kSho,
  });
  const std::vector<DiscardRule> rosti = GroupDiscards({
      .city = kCity,
      .firstIngredient = kSausage,
      .panItems = {"Rosti_Ready", "Rosti_Burnt"},
      .panIngredient = kRosti,
  });
  p.discards.insert(p.discards.begin(), rosti.begin(), rosti.begin() + 1);
  p.servedAchievements = {8, 12, 15};  // customers served: first, 700, 1500
  p.tipAchievements = {3, 10, 27};     // tips 1000 and 3000; 20000 coins earned
  // Reports name the counter items and the cake; plates keep the last name, by product id.
  p.reportNames.assign(kBlackForest + 1, "");
  p.reportNames[kFon] = "ChocolateFondue";
  p.reportNames[kSho] = "Schorle";
  p.reportNames[kBlackForest] = "Blackforest";
  return p;
}

}  // namespace

int AlpineTip(int productId, int) { return productId == kSho || productId == kFon ? kCounterItemTip : kPlateTip; }

const ServeProfile& AlpineServeProfile() {
  static const ServeProfile profile = Make();
  return profile;
}

}  // namespace kalvette
