/*
 * Builds the one table that tells shared serving and binning code how this street's cones,
 * smoothies and cake pops behave. Each kind pairs a counting callback, which raises stored
 * counters and may inform rushes, missions and lessons, with a give-back callback that resets the
 * place the food came from. The bin rules reuse those give-backs without the serve counting. The
 * callbacks keep no state of their own: they look up the makers, the kitchen and the stand on each
 * call and skip whichever is absent.
 */
#include "kitchens/icecream/icecream_serve_profile.h"

#include "appliances/dessert_stand.h"
#include "appliances/drink_dispenser.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/kitchen.h"
#include "kitchen/plate_rules.h"
#include "kitchen/play_reporter.h"
#include "kitchen/product_details.h"
#include "kitchen/product_manager.h"
#include "kitchens/icecream/candy_floss_maker.h"
#include "kitchens/icecream/icecream_kitchen_manager.h"
#include "kitchens/icecream/icecream_lessons.h"
#include "kitchens/icecream/icecream_makers.h"
#include "kitchens/icecream/icecream_menu.h"
#include "kitchens/icecream/icecream_plate_rules.h"
#include "kitchens/icecream/icecream_rushes.h"
#include "missions/mission_system_manager.h"
#include "platform/node.h"
#include "platform/sprite_renderer.h"
#include "shell/sound_state.h"
#include "state/stored_cookers.h"
#include "state/stored_counters.h"
#include "state/stored_street_counters.h"

namespace kalvette {

namespace {

template <typename Counter>
void Raise(const Counter& counter, int by = 1) {
  counter.Set(counter.Get() + by);
}

// Touches only the renderer on the node itself, so pictures on its children keep their state.
void PictureOn(platform::Node* node) {
  if (!node) return;
  if (auto* picture = node->GetComponent<platform::SpriteRenderer>()) picture->SetEnabled(true);
}

// Null while no kitchen is current; both callers then leave out the rush but still raise their
// counters.
platform::Component* WindowOwner() { return Kitchen::Current(); }

// A cone served or thrown away empties its holder: under a maker, the maker's
// slot and its counters; in the fridge, the fridge slot.
void ConeBack(platform::Node& cone) {
  platform::Node* slot = cone.Parent();
  if (!slot) return;
  IcecreamMakers* makers = IcecreamMakers::instance();
  // The maker is not reached from the cone itself: a sibling under the same slot carries the
  // details whose ID picks the maker to reset.
  if (slot->name.find("Slot") != std::string::npos) {
    for (const auto& child : slot->Children()) {
      auto* details = child->GetComponent<IcecreamMakerDetails>();
      if (details && makers) makers->ResetIcecreamInIcecreamMaker(details->ID);
    }
    // Leaves even when no sibling had maker details, so a cone in a maker's slot is never emptied
    // as a fridge cone.
    return;
  }
  if (auto* holder = cone.GetComponent<ProductManager>()) EmptyConeHolder(*holder);
}

// Counts every report it gets, without looking at whether the customer accepted, unlike the cake
// pop's callback. The counters rise before the mission check, so that check already sees the new
// totals.
void ConeCounted(const ServeReport& r) {
  Raise(Global::NoOfIceCreamsServedInIceCreamStreet);
  Raise(Global::NoOfCandyFlossIceCreamServed);
  if (platform::Component* owner = WindowOwner()) IcecreamRushes::Of().ConeServed(*owner, r.productId);
  MissionSystemManager::CheckMissions();
  icecream_lessons::ConeServed(r.productId);
}

void SmoothieCounted(const ServeReport&) {
  Raise(Global::NoOfIceCreamSmoothiesServed);
  Raise(Global::totalNoOfDrinksServed);
  if (platform::Component* owner = WindowOwner()) IcecreamRushes::Of().SmoothieServed(*owner);
  MissionSystemManager::CheckMissions();
}

// The glass goes back under its machine, empty, and every lever may pour again.
void SmoothieBack(platform::Node& cup) {
  // The machine sits two levels above the cup, and the cup's own ID tells it which glass to reset.
  // If either is missing the machine is left alone, yet the levers are still freed and the cup is
  // shown again.
  platform::Node* parent = cup.Parent();
  platform::Node* grand = parent ? parent->Parent() : nullptr;
  auto* machine = grand ? grand->GetComponent<BeverageManager>() : nullptr;
  auto* spout = cup.GetComponent<BeverageDispenser>();
  if (machine && spout) machine->ResetAfterRightDelivery(spout->ID);
  if (IcecreamKitchenManager* kitchen = IcecreamKitchenManager::instance()) kitchen->SmoothieLeversReady();
  cup.SetActive(true);
  PictureOn(&cup);
}

// The piece goes off before the stand resets, so whatever the stand switches on during its reset
// stays on. The picture is enabled last, so a piece activated later is not invisible.
void CakePopBack(platform::Node& piece) {
  piece.SetActive(false);
  if (SpecialItem2* stand = SpecialItem2::instance()) stand->ResetAfterRightDelivery();
  PictureOn(&piece);
}

bool NameHas(const platform::Node& n, const char* part) { return n.name.find(part) != std::string::npos; }

int OwnPrice(const platform::Node& held, const platform::Node*) {
  auto* product = held.GetComponent<ProductDetails>();
  return product ? product->price : 0;
}

// The price comes from the node the cone was taken from, not from the held one; without a source
// or its product record it is 0.
int SourceConePrice(const platform::Node&, const platform::Node* source) {
  auto* made = source ? source->GetComponent<ProductManager>() : nullptr;
  return made ? made->productPrice : 0;
}

// A candy-floss cone thrown away leaves its place on the maker empty; the
// automatic maker spins the next at once.
void FlossConeBack(platform::Node& place) {
  place.SetActive(false);
  // Switching the renderers back on does not show the inactive place; it makes sure the next cone
  // is seen once the place is activated.
  if (auto* r = place.GetComponent<platform::SpriteRenderer>()) r->SetEnabled(true);
  if (place.ChildCount() > 0)
    if (auto* r = place.Child(0)->GetComponent<platform::SpriteRenderer>()) r->SetEnabled(true);
  if (Global::isAutoCookerEnabledForIceCream.Get()) {
    // The flag belongs to the class, so it is set even with no maker present, and it is already
    // true when StartNow runs.
    CandyFlossMaker::startCandyFlossMaker = true;
    if (CandyFlossMaker* maker = CandyFlossMaker::instance()) maker->StartNow();
  }
}

void SmoothieBinned(platform::Node& cup) {
  auto* record = cup.GetComponent<ProductDetails>();
  // Only the first machine's glasses count as smoothies in the bin.
  if (record && record->ID == icecream::kSpearmintSmoothie) Raise(Global::NoOfIceCreamsSmoothieInTheRecycleBin);
  // The glass is reset exactly as after a serve, so a binned smoothie also frees the levers.
  SmoothieBack(cup);
}

std::vector<DiscardRule> Discards() {
  // Priced by the cone's ingredient row alone; neither the held node nor its source is asked.
  DiscardRule floss{DiscardKind::ready, [](const platform::Node& n) { return NameHas(n, "CandyFlawsCone_"); },
                    [](const platform::Node&, const platform::Node*) { return IngredientRowPrice(icecream::coneRow); },
                    FlossConeBack};
  // Captured by value below, so the price rule keeps its own copy after this function returns.
  IcecreamConeRules rows;
  DiscardRule topping{DiscardKind::topping,
                      [](const platform::Node& n) {
                        auto* tag = n.GetComponent<IngredientDetails>();
                        // Both ends are included, so every id between the two must belong to a
                        // topping for this test to hold.
                        return tag && tag->ID >= icecream::kSourPatch && tag->ID <= icecream::kChocolateCandy;
                      },
                      [rows](const platform::Node& held, const platform::Node*) {
                        auto* tag = held.GetComponent<IngredientDetails>();
                        auto row = tag ? rows.PriceRow(tag->ID) : std::nullopt;
                        return row ? IngredientRowPrice(*row) : 0;
                      },
                      nullptr};
  // This name must match in full, whereas the floss, cake pop and cone rules accept their text
  // anywhere in the name.
  DiscardRule smoothie{DiscardKind::ready, [](const platform::Node& n) { return n.name == "Main Beverage"; }, OwnPrice,
                       SmoothieBinned};
  DiscardRule cakePop{DiscardKind::ready, [](const platform::Node& n) { return NameHas(n, "SpecialItem2"); }, OwnPrice,
                      CakePopBack};
  // "SpecialItem2" also contains "Item", so the name alone would let a cake pop through; the
  // product manager is asked for too.
  DiscardRule cone{DiscardKind::dish,
                   [](const platform::Node& n) { return NameHas(n, "Item") && n.GetComponent<ProductManager>(); },
                   SourceConePrice, ConeBack};
  return {floss, topping, smoothie, cakePop, cone};
}

ServeProfile Build() {
  ServeProfile p;
  std::vector<int> cones;
  // The ids come from the menu, so a cone added there is served without a change here.
  for (const icecream::Cone& c : icecream::Cones()) cones.push_back(c.id);
  const ServeKindProfile cone{.kind = ProductKind::dish,
                              .ids = std::move(cones),
                              .quest = QuestType::Dishes,
                              .sound = SoundState::SFX_FOOD_DELIVERY,
                              .counted = ConeCounted,
                              .giveBack = ConeBack};
  const ServeKindProfile smoothie{
      .kind = ProductKind::mainBeverage,
      .ids = {icecream::kSpearmintSmoothie, icecream::kRoseSmoothie, icecream::kForestBerrySmoothie},
      .quest = QuestType::Beverages,
      .sound = SoundState::SFX_MAIN_BEVERAGE_DELIVERY,
      .counted = SmoothieCounted,
      .giveBack = SmoothieBack};
  // Only a cake pop the customer still waited for counts.
  const ServeKindProfile cakePop{.kind = ProductKind::dessert,
                                 .ids = {icecream::kCakePop},
                                 .quest = QuestType::SpecialItems,
                                 .sound = SoundState::SFX_SELECT_APPETIZER,
                                 .counted =
                                     [](const ServeReport& r) {
                                       if (r.accepted) Raise(Global::NoOfIceCreamsCandyPopsServed);
                                     },
                                 .giveBack = CakePopBack};

  // The street's customers count in its own play only: no other street's counter rises here.
  p.kinds = {cone, smoothie, cakePop};
  p.discards = Discards();
  p.servedAchievements = {8, 12, 15};  // customers served: first, 700, 1500
  p.tipAchievements = {3, 10, 27};     // tips 1000 and 3000; 20000 coins earned
  // Reports name the smoothies and the cake pop; cones keep the last name, by product id.
  p.reportNames.assign(icecream::kCakePop + 1, "");
  // The list is indexed by product id and runs from 0 to the cake pop's id: with 475 that makes
  // 476 entries. An id named here must not be above the cake pop's, or the write falls outside the
  // list.
  p.reportNames[icecream::kSpearmintSmoothie] = "Spearmint_Smoothie";
  p.reportNames[icecream::kRoseSmoothie] = "Rose_Smoothie";
  p.reportNames[icecream::kForestBerrySmoothie] = "forestBerry_Smoothie";
  p.reportNames[icecream::kCakePop] = "cake_pop";
  return p;
}

}  // namespace

// Built on the first call and shared from then on. It can outlast a kitchen because its callbacks
// capture no nodes.
const ServeProfile& IcecreamServeProfile() {
  static const ServeProfile profile = Build();
  return profile;
}

}  // namespace kalvette
