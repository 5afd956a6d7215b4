// What a touch-down does in the tapas kitchen, and where a held item may be
// dropped.

#include "appliances/dessert_stand.h"
#include "appliances/drink_dispenser.h"
#include "appliances/frying_pan_details.h"
#include "appliances/plate_batch_cooker.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/product_manager.h"
#include "kitchens/tapas/tapas_kitchen_manager.h"
#include "kitchens/tapas/tapas_stations.h"
#include "kitchens/tapas/tapas_warmer.h"
#include "shell/sound_state.h"
#include "state/stored_desserts.h"

namespace kalvette {

using namespace tapas;

namespace {

// Gives null for a level the list has no entry for, and a bowl tap then does nothing: with three
// entries, levels 0 to 2 give a node and 3 gives null.
platform::Node* Source(const NodeList& list, int level) {
  if (level < 0 || level >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<std::size_t>(level)].Get();
}

// The coin piles of the four counter places fly their coin icons to the counter.
constexpr const char* kCoinPlaces[] = {"C1", "C2", "C3", "C4"};

}  // namespace

// A group's rules are made on first use and kept in panRules_, so later calls return the same
// object; the cooked and burnt pictures have to be loaded before the first call. Nothing here
// checks group, which must be a valid index into kPanGroups.
const PanCooking* TapasKitchenManager::PanRules(int group) {
  const auto at = static_cast<std::size_t>(group);
  if (!panRules_[at])
    panRules_[at] = std::make_shared<TapaPanCooking>(kPanGroups[at], cookedSprites[at], burntSprites[at]);
  return panRules_[at].get();
}

void TapasKitchenManager::StartPan(int group) {
  const auto at = static_cast<std::size_t>(group);
  const PanGroup& g = kPanGroups[at];
  Play(SoundState::SFX_MEX_COSTER);
  // TapaPanCooking::Cook accepts only this exact name, so the "_Cooking" ending has to stay the
  // same in both places.
  PlateGroupKitchen::StartPan(pans[at], ApplianceRow(g.applianceRow), std::string(g.name) + "_Cooking", rawSprites[at],
                              IngredientRow(RowOf(g.ingredient)), PanRules(group));
}

TapRules TapasKitchenManager::Taps() {
  // Makes the action for a bowl. The list is captured by reference, so it is the kitchen's own
  // member and not a copy; the level is looked up at each tap, not when the rules are built.
  auto bowl = [this](const NodeList& list, int ingredient) {
    return [this, &list, ingredient](platform::Node&) {
      platform::Node* s = Source(list, EffectiveLevel(IngredientRow(RowOf(ingredient))));
      if (s) HoldSide(*s, SoundState::SFX_PICK2);
    };
  };
  TapRules rules;
  for (int g = 0; g < 4; ++g) {
    rules.push_back({.name = Named(RawTray(g)),
                     .during = NoLesson(),
                     .action = [this, g](platform::Node&) { StartPan(g); },
                     .anyInput = true});
  }
  rules.push_back({.name = Named("Croquette Fryer"),
                   .during = NoLesson(),
                   .action =
                       [this](platform::Node&) {
                         if (PlateBatchCooker* fryer = croquetteFyerManager.Get()) fryer->StartNow();
                       },
                   .anyInput = true});
  rules.push_back({.name = Named("Coin_Gold"),
                   .during = NoLesson(),
                   .action = [this](platform::Node& p) { CollectCoins(p, kCoinPlaces); },
                   .anyInput = true});
  // These are the names Cook and Burn leave on a tapa. The loop makes no rule for the "_Cooking"
  // name, which belongs to one still frying.
  for (const PanGroup& g : kPanGroups) {
    rules.push_back({.name = Named(g.name), .during = NoLesson(), .action = [this](platform::Node& tapa) {
                       HoldItself(tapa, true);
                       Play(SoundState::SFX_PICK2);
                     }});
    rules.push_back(
        {.name = Named(std::string(g.name) + "_Burnt"), .during = NoLesson(), .action = [this](platform::Node& tapa) {
           HoldItself(tapa, false);
           Play(SoundState::SFX_PICK2);
         }});
  }
  rules.push_back({.name = Named(Bowl("MarinatedOlive_", kMarinatedOlive)),
                   .during = NoLesson(),
                   .action = bowl(marinatedOlive, kMarinatedOlive)});
  rules.push_back(
      {.name = Named(Bowl("LemonSlice_", kLemonSlice)), .during = NoLesson(), .action = bowl(lemonSlice, kLemonSlice)});
  rules.push_back({.name = Named(Bowl("ChilliAioli_", kChilliAioli)),
                   .during = NoLesson(),
                   .action = bowl(chilliAioli, kChilliAioli)});
  rules.push_back({.name = Named(Bowl("BechamelSauce_", kBechamelSauce)),
                   .during = NoLesson(),
                   .action = bowl(bechamelSauce, kBechamelSauce)});
  rules.push_back(
      {.name = Containing("DustBin"), .during = NoLesson(), .action = [this](platform::Node&) { HandleDustBin(); }});
  // Matches on part of the name because FrescaFilling::AfterReady adds the fruit to it; both
  // places have to keep the words "Main Beverage".
  rules.push_back({.name = Containing("Main Beverage"), .during = NoLesson(), .action = [this](platform::Node& cup) {
                     HoldCopy(cup, "Main Beverage", true, true);
                     Play(SoundState::SFX_MAIN_BEVERAGE_SELECT);
                   }});
  rules.push_back({.name = Containing("CroquettePlate"), .during = NoLesson(), .action = [this](platform::Node& dish) {
                     HoldAppliancePlate(dish, "CroquettePlate", SoundState::SFX_PLATE_PICK_UP);
                   }});
  rules.push_back(CustomerTap());
  // With a stored count of zero the tap does nothing; HoldCake relies on this check and makes none
  // itself.
  rules.push_back({.name = Named("SpecialItem Parent"),
                   .during = NoLesson(),
                   .when = [] { return Global::TapasTresLechesCakeCount.Get() != 0; },
                   .action = [this](platform::Node& stand) { HoldCake(stand); }});
  // A plate with a dish on it gives up the dish, with the plate's own sound;
  // an empty plate stays put and silent.
  rules.push_back({.name = Containing("Tapas Plate"), .during = NoLesson(), .action = [this](platform::Node& p) {
                     // ChildCount is tested first because Child(0) needs a child to exist. Only
                     // the first child is looked at, and it has to carry a ProductManager, be
                     // active and not be bare.
                     ProductManager* dish = p.ChildCount() > 0 ? p.Child(0)->GetComponent<ProductManager>() : nullptr;
                     if (dish && dish->node().ActiveSelf() && !dish->IsBare()) SelectItemFromSlab(dish->node());
                   }});
  return rules;
}

void TapasKitchenManager::HoldCake(platform::Node& stand) {
  HoldNextStandPiece(stand);
  Play(SoundState::SFX_SELECT_APPETIZER);
}

// --- drops ---

DropTargets TapasKitchenManager::Drops() {
  // The plate names repeat the ones matched in Taps, so renaming a plate node means changing both.
  return {PlaceTarget(Containing("CroquettePlate"), true), FreeingSlot(PlaceTarget(Containing("Tapas Plate"), false)),
          CustomerTarget(), WarmerTarget(), DustBinTarget()};
}

// --- the held item ---

namespace {

void SetOrder(platform::Node& node, int order) {
  if (auto* r = node.GetComponent<platform::SpriteRenderer>()) r->sortingOrder = order;
}

// Above the held plate: the main lowest, then the fried sides, the olives,
// the lemon and the sauces on top.
int LayerOrder(int id) {
  // A plate with chorizo, padron peppers, lemon and aioli gets 22, 23, 25 and 26. An id without a
  // case gets 21 and lies below the listed foods.
  switch (id) {
    case kCalamari:
    case kChorizo:
    case kCroquette:
      return 22;
    case kPatatasBravas:
    case kPadronPeppers:
      return 23;
    case kMarinatedOlive:
      return 24;
    case kLemonSlice:
      return 25;
    case kChilliAioli:
    case kBechamelSauce:
      return 26;
    default:
      return 21;
  }
}

constexpr int kResting = 6;  // a tapa lying in its pan

}  // namespace

// Only direct children are ordered. Tagged foods get fixed numbers from 21 to 26 whatever
// look.heldOrder is, so it has to stay below 21 for them to show above the plate; untagged
// children sit one above it.
void TapasKitchenManager::HeldSortingOrder(platform::Node& held) {
  SetOrder(held, look.heldOrder);
  for (const auto& child : held.Children()) {
    const auto* tag = child->GetComponent<IngredientDetails>();
    SetOrder(*child, tag ? LayerOrder(tag->ID) : look.heldOrder + 1);
  }
}

// The order is chosen from the node's parent, so the item has to be back under its home before
// this runs. A parent with a TapasWarmerSlot gives kWarmerKeptOrder; another parent, or none,
// gives kResting.
void TapasKitchenManager::OwnItemBack(platform::Node& held, bool atOnce) {
  (void)atOnce;
  const platform::Node* home = held.Parent();
  SetOrder(held, home && home->GetComponent<TapasWarmerSlot>() ? kWarmerKeptOrder : kResting);
}

}  // namespace kalvette
