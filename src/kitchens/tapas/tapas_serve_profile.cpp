#include "kitchens/tapas/tapas_serve_profile.h"

#include "appliances/plate_batch_cooker.h"
#include "kitchen/group_discards.h"
#include "kitchen/kitchen.h"
#include "kitchen/pan_plate_serving.h"
#include "kitchen/play_reporter.h"
#include "kitchen/serve_give_backs.h"
#include "kitchens/tapas/tapas_kitchen_manager.h"
#include "kitchens/tapas/tapas_rows.h"
#include "quests/custom_achievements_manager.h"
#include "shell/sound_state.h"
#include "state/level_counters.h"
#include "state/stored_counters.h"
#include "state/stored_street_counters.h"

namespace kalvette {

using namespace tapas;

namespace {

TapasKitchenManager* Here() { return dynamic_cast<TapasKitchenManager*>(Kitchen::Current()); }

// Every customer completed counts for the tip mission and the eight-second window.
void Completed(const ServeReport& r) {
  TipEveryCustomer(r, Global::isCollectTipFromEveryCustomerInTapas);
  if (TapasKitchenManager* kitchen = Here()) kitchen->CountCustomerServed();
}

std::vector<DiscardRule> Discards() {
  std::vector<DiscardRule> rules;
  // Each pan group's tapa is priced from its own row.
  for (const PanGroup& g : kPanGroups) {
    const std::vector<DiscardRule> own = GroupDiscards({
        .city = kCity,
        .firstIngredient = kCalamari,
        .panItems = {g.name, std::string(g.name) + "_Burnt"},
        .panIngredient = g.ingredient,
    });
    if (!own.empty()) rules.push_back(own.front());
  }
  const std::vector<DiscardRule> rest = GroupDiscards({
      .city = kCity,
      .firstIngredient = kCalamari,
      .sidePrefixes = {"MarinatedOlive_", "LemonSlice_", "ChilliAioli_", "BechamelSauce_"},
      .appliancePlates = {"CroquettePlate"},
      .restart =
          [] {
            TapasKitchenManager* kitchen = Here();
            PlateBatchCooker* fryer = kitchen ? kitchen->croquetteFyerManager.Get() : nullptr;
            if (fryer && fryer->automatic) fryer->StartNow();
          },
  });
  rules.insert(rules.end(), rest.begin(), rest.end());
  return rules;
}

bool TakesCroquette(int productId) { return IsCroquette(productId); }

ServeProfile Make() {
  ServeProfile p;
  ServeKindProfile dish;
  dish.kind = ProductKind::dish;
  dish.quest = QuestType::Dishes;
  dish.sound = SoundState::SFX_FOOD_DELIVERY;
  // A croquette is handed over from its fryer plate, with the appetizer's sound.
  dish.soundById = {{kCr, SoundState::SFX_SELECT_APPETIZER}, {kCrBs, SoundState::SFX_SELECT_APPETIZER}};
  // The street's missions read these counters; they count tapas play only.
  dish.completed = Completed;
  dish.counted = [](const ServeReport& r) {
    if (TapasKitchenManager* kitchen = Here()) kitchen->CountChallenges(r.productId);
    if (IsPlateDish(r.productId))
      Global::totalNoOfCoinsEarnedFromServingPasta.Set(Global::totalNoOfCoinsEarnedFromServingPasta.Get() + r.price);
  };
  ServeKindProfile drink;
  drink.kind = ProductKind::mainBeverage;
  drink.ids = {kCucumberFresca, kPineappleFresca, kTamarindFresca, kWatermelonFresca};
  drink.quest = QuestType::Beverages;
  drink.sound = SoundState::SFX_MAIN_BEVERAGE_DELIVERY;
  drink.giveBack = DrinkCupBack;
  drink.counted = [](const ServeReport& r) {
    Global::totalNoOfDrinksServed.Set(Global::totalNoOfDrinksServed.Get() + 1);
    if (r.productId == kCucumberFresca)
      Global::NoOfCucumberFrescaServed.Set(Global::NoOfCucumberFrescaServed.Get() + 1);
  };
  drink.completed = Completed;
  ServeKindProfile cake;
  cake.kind = ProductKind::dessert;
  cake.ids = {kCake};
  cake.quest = QuestType::SpecialItems;
  cake.sound = SoundState::SFX_SELECT_APPETIZER;
  cake.giveBack = DessertPieceBack;
  p.kinds = {dish, drink, cake};
  p.tipFor = TapasTip;
  // A croquette order done for a customer with no dessert to wait for opens the three-second window as they leave.
  p.leaveWindows = {
      {&Global::noOfCustomerServedIn3Seconds, 3, CustomAchievementsManager::CheckCustomerServedIn3Sec, TakesCroquette}};
  p.discards = Discards();
  p.servedAchievements = {8, 12, 15};  // customers served: first, 700, 1500
  p.tipAchievements = {3, 10, 27};     // tips 1000 and 3000; 20000 coins earned
  // Croquettes and frescas name themselves for the reports that follow; a
  // plate dish leaves the last name as it was.
  p.reportNames.assign(kWatermelonFresca + 1, "");
  p.reportNames[kCr] = "croquette";
  p.reportNames[kCrBs] = "croquette_bechamelsauce";
  p.reportNames[kCucumberFresca] = "cucumber_fresca";
  p.reportNames[kPineappleFresca] = "pineapple_fresca";
  p.reportNames[kTamarindFresca] = "tamarind_fresca";
  p.reportNames[kWatermelonFresca] = "watermelon_fresca";
  return p;
}

}  // namespace

int TapasTip(int productId, int itemsOrdered) {
  const int n = itemsOrdered;
  if (IsFresca(productId)) return n * (16 - n);
  if (IsPlateDish(productId) || IsCroquette(productId)) return n * (13 - n);
  return 0;
}

const ServeProfile& TapasServeProfile() {
  static const ServeProfile profile = Make();
  return profile;
}

}  // namespace kalvette
