#include "kitchens/taco/taco_serve_profile.h"

#include <string>

#include "appliances/pan_cooking_rows.h"
#include "kitchen/group_discards.h"
#include "kitchen/kitchen.h"
#include "kitchen/play_reporter.h"
#include "kitchen/serve_give_backs.h"
#include "kitchens/taco/taco_cooking.h"
#include "kitchens/taco/taco_kitchen_manager.h"
#include "kitchens/taco/taco_lessons.h"
#include "kitchens/taco/taco_rows.h"
#include "level/play_mode.h"
#include "missions/mission_system_manager.h"
#include "shell/sound_state.h"
#include "state/level_counters.h"
#include "state/stored_counters.h"
#include "state/stored_street_counters.h"

namespace kalvette {

using namespace taco;

namespace {

template <typename Counter>
void Raise(const Counter& counter) {
  counter.Set(counter.Get() + 1);
}

TacoKitchenManager* Here() { return dynamic_cast<TacoKitchenManager*>(Kitchen::Current()); }

// The street's hard-shell count leaves the plain shell out; its bowl count
// takes the plain bowl in.
bool IsHardShell(int id) { return id > kHst && id <= TacoProductIds::Taco_HstMrRb; }
bool IsBowl(int id) { return id >= kBwlt && id <= TacoProductIds::Taco_BwltMrRb; }
bool WithGuacamole(int id) {
  return id == kHstG || id == TacoProductIds::Taco_HstGMr || id == TacoProductIds::Taco_BwltG ||
         id == TacoProductIds::Taco_BwltGMr || id == kChpG;
}

// Every customer the street completes counts for its seven-second rush and,
// whatever they were served last, for the level's every-customer-tipped flag.
void CustomerDone(const ServeReport& r) {
  if (TacoKitchenManager* kitchen = Here()) kitchen->CountCustomer();
  TipEveryCustomer(r, Global::isCollectTipFromEveryCustomerInTacoStreet);
}

// A taco or chips plate finishing the order tips four coins, an empanada two;
// in the chef challenge every last item tips two.
int TacoTip(int lastProductId, int) {
  if (PlayMode::Current().ChefKitchen()) return 2;
  return lastProductId == kEmpanadaDish ? 2 : 4;
}

void GuacamoleRush() { MissionSystemManager::CheckTimedServe("Serve3dishesWithGlucamolein5secondsinTaco"); }

bool IsShell(const std::string& name) {
  return name == "HardTacoCooked" || name == "BowlTacoCooked" || name == "Taco_Burned" || name == "BowlTaco_Burned";
}

ServeProfile Make() {
  ServeProfile p;
  ServeKindProfile dish;
  dish.kind = ProductKind::dish;
  dish.quest = QuestType::Dishes;
  dish.sound = SoundState::SFX_FOOD_DELIVERY;
  // The empanada is handed over as an appetizer is.
  dish.soundById = {{TacoProductIds::Taco_Empanada, SoundState::SFX_SELECT_APPETIZER}};
  dish.completed = CustomerDone;
  dish.counted = [](const ServeReport& r) {
    taco_lessons::Served(r.productId);
    if (IsHardShell(r.productId)) Raise(Global::NoOfHardShellserved);
    if (IsBowl(r.productId)) Raise(Global::NoOfBowlTacoserved);
    if (r.productId == kChpG) Raise(Global::NoOfGlucomoleAndChipsServed);
    if (r.productId == kChpS) Raise(Global::NoOfSalsaAndChipsServed);
    if (r.productId == kChpRb) Raise(Global::NoOfBeansAndChipsServed);
  };
  dish.windows = {{&Global::TotalNoOfGlucamoleServedin5Second, 5, GuacamoleRush, WithGuacamole}};
  ServeKindProfile flan;
  flan.kind = ProductKind::dessert;
  flan.ids = {kFlan};
  flan.quest = QuestType::SpecialItems;
  flan.sound = SoundState::SFX_SELECT_APPETIZER;
  flan.giveBack = DessertPieceBack;
  p.kinds = {dish, flan};
  p.tipFor = TacoTip;

  // A shell thrown away leaves its cooker empty (the automatic cooker starts
  // its next one); it costs the tortilla it was made from.
  p.discards.push_back({.kind = DiscardKind::sauce,
                        .takes = [](const platform::Node& h) { return IsShell(h.name); },
                        .price =
                            [](const platform::Node&, const platform::Node*) {
                              return rows::PriceAtStored(rows::Ingredient(RowOf(kPlainTortilla), kCity));
                            },
                        .giveBack =
                            [](platform::Node& item) {
                              if (Kitchen* kitchen = Kitchen::Current()) item.SetPosition(kitchen->itemPos);
                              if (auto* cooker = item.Parent() ? item.Parent()->GetComponent<TacoCooking>() : nullptr)
                                cooker->ResetAppliance();
                              else
                                item.SetActive(false);
                            }});
  for (DiscardRule& rule : GroupDiscards({
           .city = kCity,
           .firstIngredient = kPlainTortilla,
           .sidePrefixes = {"PlainTortilla_", "Guacamole_", "Salsa_", "RefriedBeans_", "Cheese_", "MexicanRice_"},
           .appliancePlates = {"NachoItem", "Empanada_Plate"},
       }))
    p.discards.push_back(std::move(rule));
  p.servedAchievements = {8, 12, 15};
  p.tipAchievements = {3, 10, 27};
  return p;
}

}  // namespace

const ServeProfile& TacoServeProfile() {
  static const ServeProfile profile = Make();
  return profile;
}

}  // namespace kalvette
