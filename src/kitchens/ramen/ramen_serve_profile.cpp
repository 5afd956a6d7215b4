#include "kitchens/ramen/ramen_serve_profile.h"

#include "kitchen/group_discards.h"
#include "kitchen/play_reporter.h"
#include "kitchen/serve_give_backs.h"
#include "kitchens/ramen/ramen_kitchen_manager.h"
#include "kitchens/ramen/ramen_lessons.h"
#include "kitchens/ramen/ramen_rows.h"
#include "missions/mission_system_manager.h"
#include "quests/custom_quest_manager.h"
#include "shell/sound_state.h"
#include "state/level_counters.h"
#include "state/stored_counters.h"
#include "state/stored_street_counters.h"

namespace kalvette {

using namespace ramen;

namespace {

bool IsBowl(int id) { return id == 675 || (id >= 681 && id <= 683) || id == 692 || id == 693; }
bool IsGyoza(int id) { return id == kGy || id == kKtGy; }

template <typename Counter>
void Raise(const Counter& counter) {
  counter.Set(counter.Get() + 1);
}

RamenStreetKitchenManager* Here() { return dynamic_cast<RamenStreetKitchenManager*>(Kitchen::Current()); }

// Every customer the street completes counts for its tip mission and its
// eight-second rush; they count ramen play only, and no other street's.
void CustomerDone(const ServeReport& r) {
  if (RamenStreetKitchenManager* kitchen = Here()) kitchen->CountCustomer();
  TipEveryCustomer(r, Global::isCollectTipFromEveryCustomerInRamenStreet);
}

// Of the customer quests the street keeps only the angry customers: served
// a dish, they count once the quests are open to the player; served the tea,
// only after the quests' lesson as well. The shop's goods never count.
void AngryCustomer(const ServeReport& r, bool open) {
  if (!r.angry || !open) return;
  CustomQuestManager::totalNoOfAngryCustServed += 1;
  if (TimedQuestHere()) CustomQuestManager::totalNoOfAngryCustServedInLoc += 1;
}

void DishCustomerDone(const ServeReport& r) {
  CustomerDone(r);
  AngryCustomer(r, TimedQuestsOpen());
}

void TeaCustomerDone(const ServeReport& r) {
  CustomerDone(r);
  AngryCustomer(r, TimedQuestsCount());
}

void KombuchaRush() { MissionSystemManager::CheckTimedServe("CheckNoOframenGyozaServe3In6Seconds"); }

ServeProfile Make() {
  ServeProfile p;
  ServeKindProfile dish;
  dish.kind = ProductKind::dish;
  dish.quest = QuestType::Dishes;
  dish.sound = SoundState::SFX_FOOD_DELIVERY;
  dish.completed = DishCustomerDone;
  dish.counted = [](const ServeReport& r) {
    ramen_lessons::Served(r.productId);
    if (IsBowl(r.productId)) Raise(Global::NoOfRamenServed);
    // Gyoza with its tea is a drink served as well.
    if (r.productId == kKtGy) DrinkOnPlateServed();
    // The automatic oven fills its plates again after each gyoza serve.
    if (IsGyoza(r.productId))
      if (RamenStreetKitchenManager* kitchen = Here()) kitchen->RestartAutoOven();
  };
  ServeKindProfile tea;
  tea.kind = ProductKind::mainBeverage;
  tea.ids = {kKt};
  tea.quest = QuestType::Beverages;
  tea.sound = SoundState::SFX_MAIN_BEVERAGE_DELIVERY;
  tea.giveBack = DrinkCupBack;
  tea.counted = [](const ServeReport&) {
    Raise(Global::totalNoOfDrinksServed);
    Raise(Global::NoOfKobuchaTeaServed);
  };
  tea.completed = TeaCustomerDone;
  // The street's three-in-six rush counts its kombucha teas, under the name
  // its mission always had.
  tea.windows = {{&Global::noOframenGyozaServe3In6Seconds, 6, KombuchaRush}};
  // Chocolate sticks rustle as they are handed over; the others go quietly.
  ServeKindProfile sticks;
  sticks.kind = ProductKind::merchandise;
  sticks.ids = {kChocolateSticks};
  sticks.quest = QuestType::none;  // the shop's goods feed no daily quest
  sticks.sound = SoundState::SFX_SELECT_APPETIZER;
  sticks.giveBack = ShowAgain;  // the display never left its shelf
  sticks.completed = CustomerDone;
  ServeKindProfile merch = sticks;
  merch.ids = {kKitsuneMask, kKawaiiPlushies, kJapaneseFan};
  merch.sound = std::nullopt;
  ServeKindProfile mochi;
  mochi.kind = ProductKind::dessert;
  mochi.ids = {kMochi};
  mochi.quest = QuestType::SpecialItems;
  mochi.sound = SoundState::SFX_SELECT_APPETIZER;
  mochi.giveBack = DessertPieceBack;
  p.kinds = {dish, tea, sticks, merch, mochi};
  p.tip = 4;
  // The timed quests' counters are the street's own (above), not the shared set.
  p.countsTimedQuests = false;

  p.discards = GroupDiscards({
      .city = kCity,
      .firstIngredient = kNoodles,
      .panItems = {"Noodles_Cooked", "Noodles_Burnt"},
      .panIngredient = kNoodles,
      .panKeepsItem = true,
      .sidePrefixes = {"Onigiri_", "EggRolls_", "SoySauce_", "Katsu_", "BoiledEgg_", "Nori_"},
      .appliancePlates = {"Takoyaki_Plate", "Gyoza_Plate"},
      .restart =
          [] {
            if (RamenStreetKitchenManager* kitchen = Here()) kitchen->RestartAutoOven();
          },
      .firstMerch = kChocolateSticks,
      .lastMerch = kJapaneseFan,
  });
  p.servedAchievements = {8, 12, 15};  // customers served: first, 700, 1500
  p.tipAchievements = {3, 10, 27};     // tips 1000 and 3000; 20000 coins earned
  return p;
}

}  // namespace

const ServeProfile& RamenServeProfile() {
  static const ServeProfile profile = Make();
  return profile;
}

}  // namespace kalvette
