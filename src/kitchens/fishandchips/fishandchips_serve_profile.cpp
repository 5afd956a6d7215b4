/*
 * Describes what serving or binning each of this street's products does: the counters raised, the
 * quest and sound chosen, and how a used item goes back to its station. Build fills one record per
 * kind of product and adds the tip, the bin rules and the achievements; the result is made once
 * and shared. Timed cod serves run through a counter that the window's check function reads and
 * then clears.
 */
#include "kitchens/fishandchips/fishandchips_serve_profile.h"

#include <algorithm>

#include "kitchen/group_discards.h"
#include "kitchen/pan_plate_serving.h"
#include "kitchen/play_reporter.h"
#include "kitchen/product_details.h"
#include "kitchen/product_ids.h"
#include "kitchens/fishandchips/fishandchips_fryers.h"
#include "kitchens/fishandchips/fishandchips_rows.h"
#include "missions/mission_system_manager.h"
#include "platform/node.h"
#include "shell/sound_state.h"
#include "state/stored_counters.h"
#include "state/stored_street_counters.h"

namespace kalvette {

namespace {

template <typename Counter>
void Raise(const Counter& counter) {
  counter.Set(counter.Get() + 1);
}

// A served crumpet leaves its place on the pan empty for the next batch.
void CrumpetBack(platform::Node& crumpet) {
  // Shared by serving and binning. The node is matched by address against the pan's slots, and its
  // position there is the index UseUp needs: the third slot gives 2. With no pan, or a node that
  // is not one of its slots, the crumpet is only hidden.
  CrumpetPanmaker* pan = CrumpetPanmaker::instance();
  if (!pan) {
    crumpet.SetActive(false);
    return;
  }
  const auto at = std::ranges::find_if(pan->slots, [&](const auto& slot) { return slot.Get() == &crumpet; });
  if (at == pan->slots.end()) {
    crumpet.SetActive(false);
    return;
  }
  pan->UseUp(static_cast<int>(at - pan->slots.begin()));
}

// What the bin takes: cod from a pan or the warmer, a sauce, peas or chips
// in the hand, a crumpet, a glass of cider, a slice of tart and a plated dish.
std::vector<DiscardRule> Discards() {
  std::vector<DiscardRule> rules = GroupDiscards({
      .city = fishandchips::kCity,
      .firstIngredient = fishandchips::kKetchup,
      .panItems = {fishandchips::kCooked, fishandchips::kBurnt},
      .panIngredient = fishandchips::kCod,
      .sidePrefixes = {"Ketchup_", "Mustard_", "MushyBeans_", "HandCutChips_"},
  });
  const DiscardRule crumpet{.kind = DiscardKind::ready,
                            .takes = [](const platform::Node& h) { return h.name == "Crumpet"; },
                            .price =
                                [](const platform::Node& h, const platform::Node*) {
                                  const auto* product = h.GetComponent<ProductDetails>();
                                  // A crumpet without product details is binned at a price of 0.
                                  return product ? product->price : 0;
                                },
                            .giveBack = CrumpetBack};
  rules.insert(rules.begin(), crumpet);
  return rules;
}

ServeProfile Build() {
  ServeProfile p;
  ServeKindProfile cod;
  cod.kind = ProductKind::dish;
  cod.quest = QuestType::Dishes;
  cod.sound = SoundState::SFX_FOOD_DELIVERY;
  // This kind lists no product ids, unlike the three below, so the counter and the timed window
  // each test for a cod plate themselves.
  cod.counted = [](const ServeReport& r) {
    if (IsCodPlate(r.productId)) Raise(Global::NoOfCodServed);
  };
  cod.windows = {{&FishAndChipsCounters::currentServeCodIn5Seconds, 5, CheckServe3CodIn5Seconds, IsCodPlate}};

  ServeKindProfile crumpet;
  crumpet.kind = ProductKind::appetizer;
  crumpet.ids = {ProductIds::Crumpet};
  crumpet.quest = QuestType::Dishes;
  crumpet.sound = SoundState::SFX_MILKSHAKE_SERVED;
  // Crumpets share the Dishes quest with the cod but stay out of the quick-serve count.
  crumpet.countsQuickServe = false;
  crumpet.counted = [](const ServeReport&) { Raise(Global::NoOfCrumpetServed); };
  crumpet.giveBack = CrumpetBack;

  ServeKindProfile cider;
  cider.kind = ProductKind::mainBeverage;
  cider.ids = {ProductIds::Cider};
  cider.quest = QuestType::Beverages;
  cider.sound = SoundState::SFX_MAIN_BEVERAGE_DELIVERY;
  // Cider raises the general drinks total, where the other kinds raise counters of their own.
  cider.counted = [](const ServeReport&) { Raise(Global::totalNoOfDrinksServed); };
  cider.giveBack = DrinkCupBack;

  ServeKindProfile tart;
  tart.kind = ProductKind::dessert;
  tart.ids = {ProductIds::CherryTrat};
  tart.quest = QuestType::SpecialItems;
  tart.sound = SoundState::SFX_SELECT_APPETIZER;
  tart.counted = [](const ServeReport&) { Raise(Global::NoOfCherryTartServed); };
  tart.giveBack = DessertPieceBack;

  // The records are copied here, so a change to one of them after this line would not reach the
  // profile.
  p.kinds = {cod, crumpet, cider, tart};
  // Every customer served with more than half their patience left tips the
  // same four coins, whatever they ordered last.
  p.tip = 4;
  p.discards = Discards();
  p.servedAchievements = {8, 12, 15};  // customers served: first, 700, 1500
  p.tipAchievements = {3, 10, 27};     // tips 1000 and 3000; 20000 coins earned
  return p;
}

}  // namespace

// Both ends are included, 531 to 546, which relies on the sixteen cod ids staying in one unbroken
// run; crumpet, cider and tart fall outside it.
bool IsCodPlate(int productId) { return productId >= ProductIds::Cod && productId <= ProductIds::CodKpHcpMdMbns; }

void CheckServe3CodIn5Seconds() {
  if (FishAndChipsCounters::currentServeCodIn5Seconds >= FishAndChipsCounters::kCodInFiveSeconds) {
    MissionSystemManager::CheckTimedServe("Serve3CodIn5Seconds");
  }
  // Cleared whether or not the goal was met, so a count one short is dropped and the next window
  // starts from 0.
  FishAndChipsCounters::currentServeCodIn5Seconds = 0;
}

const ServeProfile& FishAndChipsServeProfile() {
  // Built on the first call; later calls return the same object, so callers may keep the
  // reference.
  static const ServeProfile profile = Build();
  return profile;
}

}  // namespace kalvette
