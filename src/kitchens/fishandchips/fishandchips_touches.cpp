// What a touch-down does in the fish-and-chips kitchen, and where a held item
// may be dropped.

#include <algorithm>

#include "appliances/dessert_stand.h"
#include "appliances/drink_dispenser.h"
#include "appliances/frying_pan_details.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/ingredients.h"
#include "kitchen/plate_pouring.h"
#include "kitchen/product_manager.h"
#include "kitchens/fishandchips/fishandchips_kitchen_manager.h"
#include "kitchens/fishandchips/fishandchips_lessons.h"
#include "kitchens/fishandchips/fishandchips_plate_rules.h"
#include "kitchens/fishandchips/fishandchips_step_ids.h"
#include "platform/sprite_renderer.h"
#include "shell/sound_state.h"
#include "state/stored_desserts.h"

namespace kalvette {

using namespace fishandchips;
namespace Rows = FishAndChipsRows;

namespace {

platform::Node* Source(const NodeList& list, int level) {
  if (level < 0 || level >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<std::size_t>(level)].Get();
}

// The slot a chips portion's name gives: its first digit of 0 to 2.
int SlotOf(const std::string& name) {
  for (char d : {'0', '1', '2'})
    if (name.find(d) != std::string::npos) return d - '0';
  return 0;
}

// Only the first four places fly coin icons to the counter.
constexpr const char* kCoinPlaces[] = {"C1", "C2", "C3", "C4"};

}  // namespace

void FishAndChipsKitchenManager::DipCod() {
  const int trays = EffectiveLevel(ApplianceRow(Rows::kBeerBatterTrays)) + 1;
  for (int i = 0; i < trays; ++i) {
    if (platform::Node* cod = Source(beerBatterCodRaw, i); cod && !cod->ActiveSelf()) cod->SetActive(true);
    Play(SoundState::SFX_PICK2);
  }
  fishandchips_lessons::CodDipped();
}

bool FishAndChipsKitchenManager::FryCod() {
  const int trays = EffectiveLevel(ApplianceRow(Rows::kBeerBatterTrays)) + 1;
  platform::Node* first = nullptr;
  for (int i = 0; i < trays && !first; ++i)
    if (platform::Node* cod = Source(beerBatterCodRaw, i); cod && cod->ActiveSelf()) first = cod;
  if (!first) return false;
  Play(SoundState::SFX_PICK2);
  Play(SoundState::SFX_MEX_COSTER);
  // Whichever battered cod was touched, the trays empty from the first one.
  if (!PlateGroupKitchen::StartPan(fryingPan, ApplianceRow(Rows::kCodPans), kCooking, rawCodSprites,
                                   IngredientRow(Rows::kCod), CodRules()))
    return false;
  first->SetActive(false);
  fishandchips_lessons::CodInPan();
  return true;
}

void FishAndChipsKitchenManager::SetOutPlate() {
  if (ProductManager* dish = SetOutFirst(servingPlates, ApplianceRow(Rows::kServingPlates))) {
    dish->productPrice = EmptyPlatePrice();
    Play(SoundState::SFX_PLATE_PUT_DOWN);
  }
  // The lesson goes on whether or not a plate was free.
  fishandchips_lessons::PlateSetOut();
}

void FishAndChipsKitchenManager::TakeChips(platform::Node& portion) {
  HandCutChipsFryer* fryer = chipsFryer.Get();
  const int slot = SlotOf(portion.name);
  if (!fryer || !fryer->Take(slot)) return;
  Play(SoundState::SFX_PICK2);
  HoldCopy(portion, "", false, false);
  // The cone in the fryer stays empty while its chips are in the hand.
  SetPicture(portion, false);
  if (slot < static_cast<int>(fryer->handCutChipsTissue.size()))
    if (auto& tissue = fryer->handCutChipsTissue[static_cast<std::size_t>(slot)]) tissue->SetActive(false);
  heldChips_ = slot;
}

void FishAndChipsKitchenManager::ChipsBack() {
  HandCutChipsFryer* fryer = chipsFryer.Get();
  const int slot = std::exchange(heldChips_, -1);
  if (!fryer || slot < 0 || slot >= static_cast<int>(fryer->slots.size())) return;
  platform::Node* node = fryer->slots[static_cast<std::size_t>(slot)].Get();
  if (!fryer->IsTaken(slot) || !node) return;
  fryer->PutBack(slot);
  if (node->ChildCount() > 0) SetPicture(*node->Child(0), true);
  if (slot < static_cast<int>(fryer->handCutChipsTissue.size()))
    if (auto& tissue = fryer->handCutChipsTissue[static_cast<std::size_t>(slot)]) tissue->SetActive(true);
}

void FishAndChipsKitchenManager::ChipsUsed() {
  HandCutChipsFryer* fryer = chipsFryer.Get();
  const int slot = std::exchange(heldChips_, -1);
  if (!fryer || slot < 0 || slot >= static_cast<int>(fryer->slots.size())) return;
  fryer->UseUp(slot);
  if (platform::Node* node = fryer->slots[static_cast<std::size_t>(slot)].Get(); node && node->ChildCount() > 0)
    SetPicture(*node->Child(0), true);
  if (slot < static_cast<int>(fryer->handCutChipsTissue.size()))
    if (auto& tissue = fryer->handCutChipsTissue[static_cast<std::size_t>(slot)]) tissue->SetActive(false);
}

void FishAndChipsKitchenManager::OnLanded(int ingredient, bool ownItem) {
  if (!ownItem && ingredient == kChips) ChipsUsed();
  if (ownItem && ingredient == kCod) {
    // A cod taken from the warmer leaves its place free.
    if (platform::Node* cod = std::exchange(warmCod_, {}).Get()) FreeWarmerSlot(*cod);
    fishandchips_lessons::CodPlated();
  }
}

void FishAndChipsKitchenManager::HoldCrumpet(platform::Node& crumpet) {
  HoldCopy(crumpet, "Crumpet", true, true);
  Play(SoundState::SFX_PLATE_PICK_UP);
}

void FishAndChipsKitchenManager::HoldTart(platform::Node& stand) {
  HoldNextStandPiece(stand);
  Play(SoundState::SFX_SELECT_APPETIZER);
}

TapRules FishAndChipsKitchenManager::Taps() {
  // A sauce bottle in the hand tips over to pour; the pea pot tilts towards the plate.
  auto pot = [this](const NodeList& list, int ingredient) {
    return [this, &list, ingredient](platform::Node&) {
      platform::Node* s = Source(list, EffectiveLevel(IngredientRow(RowOf(ingredient))));
      if (!s) return;
      HoldSide(*s, SoundState::SFX_PICK2);
      if (platform::Node* held = selectedObject.Get()) held->SetLocalEulerZ(ingredient == kMushyBeans ? -54.f : -150.f);
      // The pot on the shelf is in the hand: its place stays empty until the hold ends.
      SetPicture(*s, false);
      heldSide_ = platform::Ref<platform::Node>(s);
    };
  };
  TapRules rules;
  rules.push_back({.name = Containing(kBattered),
                   .during = During({TapOnbeerBatter}),
                   .action = [this](platform::Node&) { FryCod(); },
                   .anyInput = true});
  // Coins are taken with no step showing, or while the first earning is pointed out.
  rules.push_back({.name = Named("Coin_Gold"),
                   .during = During({firstEarningMsg}),
                   .action =
                       [this](platform::Node& p) {
                         CollectCoins(p, kCoinPlaces);
                         fishandchips_lessons::CoinsCollected();
                       },
                   .anyInput = true});
  // The cod, the serving plates, the customers, the fryer and the crumpet pan
  // stay touchable whatever step the guide shows.
  rules.push_back({.name = Containing("Plate", "PlateChunk"),
                   .during = AnyLesson(),
                   .action = [this](platform::Node& p) { PickPlace(p, SoundState::SFX_PLATE_PICK_UP); }});
  rules.push_back({.name = Named(PlateStack()),
                   .during = During({TapOnPlateFishAndChips}),
                   .action = [this](platform::Node&) { SetOutPlate(); }});
  rules.push_back(
      {.name = Containing("CodChunk_"), .during = During({TapOnCod}), .action = [this](platform::Node&) { DipCod(); }});
  rules.push_back(
      {.name = Named(Pot("Ketchup_", kKetchup)), .during = NoLesson(), .action = pot(ketchupChunk, kKetchup)});
  rules.push_back(
      {.name = Named(Pot("Mustard_", kMustard)), .during = NoLesson(), .action = pot(mustardChunk, kMustard)});
  rules.push_back({.name = Named(Pot("MushyBeans_", kMushyBeans)),
                   .during = NoLesson(),
                   .action = pot(mushyBeansChunk, kMushyBeans)});
  rules.push_back({.name = Named(kCooked), .during = AnyLesson(), .action = [this](platform::Node& cod) {
                     const bool warm = cod.Parent() && cod.Parent()->name.find("Storage") != std::string::npos;
                     HoldItself(cod, true);
                     warmCod_ = warm ? platform::Ref<platform::Node>(&cod) : platform::Ref<platform::Node>();
                     Play(SoundState::SFX_PICK2);
                   }});
  rules.push_back({.name = Containing("HandCutChips_"),
                   .during = NoLesson(),
                   .action = [this](platform::Node& portion) { TakeChips(portion); }});
  rules.push_back({.name = Containing(kBurnt), .during = AnyLesson(), .action = [this](platform::Node& cod) {
                     HoldItself(cod, false);
                     Play(SoundState::SFX_PICK2);
                   }});
  rules.push_back(
      {.name = Containing("DustBin"), .during = NoLesson(), .action = [this](platform::Node&) { HandleDustBin(); }});
  rules.push_back({.name = Named("Main Beverage"), .during = NoLesson(), .action = [this](platform::Node& glass) {
                     HoldCopy(glass, "Main Beverage", true, true);
                     Play(SoundState::SFX_MAIN_BEVERAGE_SELECT);
                   }});
  rules.push_back({.name = Containing("Crumpet_"), .during = NoLesson(), .action = [this](platform::Node& crumpet) {
                     HoldCrumpet(crumpet);
                   }});
  rules.push_back(CustomerTap());
  rules.push_back({.name = Named("DeepFryer"), .during = AnyLesson(), .action = [this](platform::Node&) {
                     if (HandCutChipsFryer* fryer = chipsFryer.Get()) fryer->StartNow();
                   }});
  rules.push_back({.name = Named("Crumpetpan"), .during = AnyLesson(), .action = [this](platform::Node&) {
                     if (CrumpetPanmaker* pan = crumpetPanmaker.Get()) pan->StartNow();
                   }});
  rules.push_back({.name = Named("SpecialItem Parent"),
                   .during = NoLesson(),
                   .when = [] { return Global::FishAndChipsCherryTratCount.Get() != 0; },
                   .action = [this](platform::Node& stand) { HoldTart(stand); }});
  return rules;
}

DropTargets FishAndChipsKitchenManager::Drops() {
  // Chips thrown away leave their cone empty for the next batch.
  DropTarget bin = DustBinTarget();
  bin.drop = [this, drop = bin.drop](platform::Node& target, platform::Node& held) {
    const bool chips = held.name.find("HandCutChips_") != std::string::npos;
    const DropResult result = drop(target, held);
    if (chips && !Holding()) ChipsUsed();
    return result;
  };
  if (bin.arrive) {
    bin.arrive = [this, arrive = bin.arrive](platform::Node& target, platform::Node& held) {
      const bool chips = held.name.find("HandCutChips_") != std::string::npos;
      arrive(target, held);
      if (chips && !Holding()) ChipsUsed();
    };
  }
  return {PlaceTarget(Containing("Plate", "PlateChunk"), false), WarmerTarget(), CustomerTarget(), bin};
}

DropTarget FishAndChipsKitchenManager::WarmerTarget() {
  return {.name = Containing("Storage"),
          .drop = [this](platform::Node& place, platform::Node& held) { return KeepWarm(place, held, false); },
          .arrive = [this](platform::Node& place, platform::Node& held) { KeepWarm(place, held, true); }};
}

DropResult FishAndChipsKitchenManager::KeepWarm(platform::Node& place, platform::Node& held, bool fromGlide) {
  platform::Node* kept = place.ChildCount() > 0 ? place.Child(0) : nullptr;
  if (held.name != kCooked || !kept || kept->ActiveSelf() || &held == kept) {
    if (!fromGlide) return DropResult::back;
    EnableItem();
    if (IsOwnItem(held)) {
      resetSelected1();
    } else {
      DestroySelected();
    }
    return DropResult::stays;
  }
  if (auto* box = place.GetComponent<platform::BoxCollider>()) box->SetEnabled(false);
  kept->SetActive(true);
  kept->name = kCooked;
  auto* tag = kept->GetComponent<IngredientDetails>();
  if (!tag) tag = &kept->AddComponent<IngredientDetails>();
  const auto* from = held.GetComponent<IngredientDetails>();
  tag->ID = kCod;
  tag->price = from ? from->price : 0;
  tag->XP = Ingredients::IngredientXP[kCod];
  auto* picture = held.GetComponent<platform::SpriteRenderer>();
  if (auto* keptPicture = kept->GetComponent<platform::SpriteRenderer>(); keptPicture && picture)
    keptPicture->sprite = picture->sprite;
  // Where the cod came from is free again: its pan, or the place it was kept in.
  if (auto* pan = held.Parent() ? held.Parent()->GetComponent<FryingPanDetails>() : nullptr) {
    pan->ResetAfterPuttingInRightPlace();
    held.SetPosition(itemPos);
    held.SetLocalScale({scaleX, scaleY, held.LocalScale().z});
    held.SetActive(false);
  } else {
    held.SetPosition(itemPos);
    held.SetLocalScale({scaleX, scaleY, held.LocalScale().z});
    FreeWarmerSlot(held);
  }
  warmCod_ = {};
  scaleX = scaleY = 0;
  doScale = true;
  selectedObject = {};
  Play(SoundState::SFX_MEX_COSTER);
  return DropResult::taken;
}

// --- the held item ---

namespace {

void SetOrder(platform::Node& node, int order) {
  if (auto* r = node.GetComponent<platform::SpriteRenderer>()) r->sortingOrder = order;
}

constexpr int kResting = 6;      // a cod lying in its pan
constexpr int kHeldCopy = 18;    // a copy lifted from its place
constexpr int kHeldItself = 14;  // a cod or a burnt one lifted from its pan
constexpr int kHeldLayers = 19;  // a lifted plate's layers, all above it

bool IsPlateCopy(const platform::Node& held) { return held.name == "Item" || held.name == "Item(Clone)"; }

}  // namespace

// A plate's layers share one order; their depths keep them lying on the
// plate as they lay on its place, the cod over the sides, the sauces on top.
void FishAndChipsKitchenManager::HeldSortingOrder(platform::Node& held) {
  SetOrder(held, isItemSelected ? kHeldCopy : kHeldItself);
  if (!isItemSelected || !IsPlateCopy(held)) return;
  for (const auto& child : held.Children())
    if (child->ActiveSelf()) SetOrder(*child, kHeldLayers);
}

void FishAndChipsKitchenManager::OwnItemBack(platform::Node& held, bool atOnce) {
  (void)atOnce;
  SetOrder(held, kResting);
}

}  // namespace kalvette
