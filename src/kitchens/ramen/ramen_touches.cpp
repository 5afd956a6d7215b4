// What a touch-down does in the ramen kitchen, and where a held item may be
// dropped.

#include "appliances/dessert_stand.h"
#include "appliances/drink_dispenser.h"
#include "appliances/frying_pan_details.h"
#include "appliances/plate_batch_cooker.h"
#include "customers/customer_spawn_handler.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/plate_details.h"
#include "kitchen/product_manager.h"
#include "kitchens/ramen/ramen_kitchen_manager.h"
#include "kitchens/ramen/ramen_plate_rules.h"
#include "kitchens/ramen/ramen_rows.h"
#include "kitchens/ramen/ramen_sounds.h"
#include "kitchens/ramen/ramen_stations.h"
#include "kitchens/ramen/ramen_step_ids.h"
#include "level/generate_collectable_coins.h"
#include "platform/scene.h"
#include "shell/sound_state.h"
#include "state/stored_desserts.h"
#include "tutorial/step_ids.h"

namespace kalvette {

using namespace ramen;

namespace {

platform::Node* Source(const NodeList& list, int level) {
  if (level < 0 || level >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<std::size_t>(level)].Get();
}

ProductManager* DishOf(platform::Node& place) {
  return place.ChildCount() > 0 ? place.Child(0)->GetComponent<ProductManager>() : nullptr;
}

int IngredientOf(const platform::Node& held) {
  const auto* tag = held.GetComponent<IngredientDetails>();
  return tag ? tag->ID : -1;
}

int PlateIdOf(const platform::Node& node) {
  const auto* details = node.GetComponent<PlateDetails>();
  return details ? details->ID : -1;
}

void Picture(platform::Node& node, bool on) {
  if (auto* r = node.GetComponent<platform::SpriteRenderer>()) r->SetEnabled(on);
}

constexpr float kGyozaGrowth = 0.15f;

}  // namespace

const PanCooking* RamenStreetKitchenManager::PanRules() {
  if (!panRules_) panRules_ = std::make_shared<NoodlePanCooking>(*this);
  return panRules_.get();
}

void RamenStreetKitchenManager::StartNoodles() {
  wrongDelivery = false;
  // The tap is heard whether a pan is free or not.
  Play(RamenSound::SFX_NOODLES_TAP);
  const int usable = std::min(Capacity(ApplianceRow(kNoodlePans)), static_cast<int>(fryingPan.size()));
  for (int i = 0; i < usable; ++i) {
    platform::Node* pan = fryingPan[static_cast<std::size_t>(i)].Get();
    auto* details = pan ? pan->GetComponent<FryingPanDetails>() : nullptr;
    if (!pan || !pan->ActiveInHierarchy() || !details || !details->isEmpty || !details->isUnlocked) continue;
    if (!details->cooking) details->cooking = PanRules();
    details->StartPan("Noodles_Cooking");
    if (auto* r = details->Item().GetComponent<platform::SpriteRenderer>()) {
      const int level = EffectiveLevel(IngredientRow(RowOf(kNoodles)));
      if (level < static_cast<int>(noodlesSpritesRaw.size())) r->sprite = noodlesSpritesRaw[level];
    }
    return;
  }
}

// The broth is priced, and poured, at the level the pot was bought to.
void RamenStreetKitchenManager::PourBroth() {
  const int usable = std::min(Capacity(ApplianceRow(kBowls)), static_cast<int>(bowls.size()));
  for (int i = 0; i < usable; ++i) {
    platform::Node* station = bowls[static_cast<std::size_t>(i)].Get();
    auto* details = station ? station->GetComponent<PlateDetails>() : nullptr;
    ProductManager* dish = station ? DishOf(*station) : nullptr;
    if (!station || !station->ActiveInHierarchy() || !details || !dish || !details->isEmpty || !details->isUnlocked)
      continue;
    details->isEmpty = false;
    dish->Reset();
    dish->node().SetActive(true);
    Picture(dish->node(), true);
    const int level = StoredLevel(ApplianceRow(kBrothPot));
    if (auto* r = dish->node().GetComponent<platform::SpriteRenderer>();
        r && level >= 0 && level < static_cast<int>(ramenBowlSoupSprites.size()))
      r->sprite = ramenBowlSoupSprites[static_cast<std::size_t>(level)];
    dish->canPutIngredients = true;
    dish->productPrice = PlaceRules().BasePrice(details->ID);
    Play(RamenSound::SFX_BROTHPOT_TAP);
    return;
  }
}

void RamenStreetKitchenManager::HoldSide(platform::Node& source) {
  HoldCopy(source, "", false, false);
  Play(SoundState::SFX_PICK1);
}

void RamenStreetKitchenManager::HoldMerch(platform::Node& display) {
  HoldCopy(display, "", false, true);
  // The display stays on its shelf while its copy is in the hand.
  Picture(display, true);
  Play(SoundState::SFX_ASIAN_ADD_ON);
}

void RamenStreetKitchenManager::HoldMochi(platform::Node& stand) {
  SpecialItem2* mochi = stand.GetComponent<SpecialItem2>();
  if (!mochi || mochi->Places() == 0) return;
  const int index = std::clamp(mochi->Places() - Global::RamenMochiCount.Get(), 0, mochi->Places() - 1);
  HoldStandPiece(mochi->specialItem2SpriteRenderer[static_cast<std::size_t>(index)]->node(), mochi, index);
  const auto mark = static_cast<std::size_t>(index);
  if (mark + 1 < mochi->shadowObj.size() && mochi->shadowObj[mark + 1]) mochi->shadowObj[mark + 1]->SetActive(true);
  Play(SoundState::SFX_SELECT_APPETIZER);
}

// A bowl's pick-up rattles even when it holds nothing to pick.
void RamenStreetKitchenManager::PickPlace(platform::Node& place) {
  ProductManager* dish = DishOf(place);
  const bool bowl = place.name.find("Bowl") != std::string::npos;
  if (bowl && !(place.ChildCount() > 1 && place.Child(1)->ActiveSelf())) Play(SoundState::SFX_ASIAN_PLATE_PICK);
  if (!dish || !dish->node().ActiveSelf() || dish->IsBare()) return;
  SelectItemFromSlab(dish->node());
}

TapRules RamenStreetKitchenManager::Taps() {
  auto side = [this](const NodeList& list, int ingredient) {
    return [this, &list, ingredient](platform::Node&) {
      if (platform::Node* s = Source(list, EffectiveLevel(IngredientRow(RowOf(ingredient))))) HoldSide(*s);
    };
  };
  auto merch = [this](platform::Node& display) { HoldMerch(display); };
  auto appliancePlate = [this](const char* name) {
    return [this, name](platform::Node& dish) {
      HoldCopy(dish, name, true, true);
      dish.SetActive(false);
      Play(RamenSound::SFX_GYOZA_PICK_DROP);
    };
  };
  return {
      {.name = Named("Gyoza_Oven"),
       .during = During({gyozaPanIntro}),
       .action =
           [this](platform::Node&) {
             if (PlateBatchCooker* oven = gyozaManager.Get(); oven && !oven->automatic) oven->StartNow();
           },
       .anyInput = true},
      {.name = Named("Takoyaki_Maker"),
       .during = During({takoyakiIntro}),
       .action =
           [this](platform::Node&) {
             if (PlateBatchCooker* maker = takoyakiManager.Get()) maker->StartNow();
           },
       .anyInput = true},
      {.name = Named(RawNoodles()),
       .during = During({tapOnNoodles}),
       .action = [this](platform::Node&) { StartNoodles(); },
       .anyInput = true},
      {.name = Named("Coin_Gold"),
       .during = AnyLesson(),
       .action =
           [this](platform::Node& pile) {
             if (GenerateCollectableCoins* icons = GenerateCollectableCoins::instance()) {
               icons->isMenuHUD = false;
               const std::string place = pile.Parent() ? pile.Parent()->name : "";
               platform::Node* target = targetPosForCollectable.Get();
               if (target && (place == "C1" || place == "C2" || place == "C3"))
                 icons->GenerateCoinsInGame(10, pile.Position() * platform::kReferencePixelsPerUnit,
                                            target->Position() * platform::kReferencePixelsPerUnit);
             }
             Play(SoundState::SFX_COIN_PICK);
             if (CustomerSpawnHandler* places = CustomerSpawnHandler::instance()) places->CollectPile(pile);
           },
       .anyInput = true},
      {.name = Named("Broth Pot"), .during = During({tapOnBrothPot}), .action = [this](platform::Node&) { PourBroth(); }},
      {.name = Named("Noodles_Cooked"),
       .during = During({dragNoodles}),
       .action =
           [this](platform::Node& noodles) {
             HoldItself(noodles, true);
             Play(SoundState::SFX_ASIAN_ADD_ON);
           }},
      {.name = Named("Noodles_Burnt"),
       .during = NoLesson(),
       .action =
           [this](platform::Node& noodles) {
             HoldItself(noodles, false);
             Play(SoundState::SFX_ASIAN_ADD_ON);
           }},
      {.name = Named(Side("Onigiri_", kOnigiri)), .during = During({dragOnigiri}), .action = side(onigiri, kOnigiri)},
      {.name = Named(Side("EggRolls_", kEggRolls)), .during = NoLesson(), .action = side(eggRolls, kEggRolls)},
      {.name = Named(Side("SoySauce_", kSoySauce)), .during = NoLesson(), .action = side(soySauce, kSoySauce)},
      {.name = Named(Side("Katsu_", kKatsu)), .during = NoLesson(), .action = side(katsu, kKatsu)},
      {.name = Named(Side("BoiledEgg_", kBoiledEgg)), .during = NoLesson(), .action = side(boiledEgg, kBoiledEgg)},
      {.name = Named(Side("Nori_", kNori)), .during = During({grabNori}), .action = side(nori, kNori)},
      {.name = Named(Merch("KawaiiPlushies_", kKawaiiRow)), .during = NoLesson(), .action = merch},
      {.name = Named(Merch("ChocolateSticks_", kChocolateSticksRow)), .during = NoLesson(), .action = merch},
      {.name = Named(Merch("KitsuneMask_", kKitsuneMaskRow)), .during = NoLesson(), .action = merch},
      {.name = Named(Merch("JapaneseFan_", kFanRow)), .during = NoLesson(), .action = merch},
      {.name = Containing("DustBin"), .during = NoLesson(), .action = [this](platform::Node&) { HandleDustBin(); }},
      {.name = Named("Main Beverage"),
       .during = During({grabKombuchaTea}),
       .action =
           [this](platform::Node& cup) {
             HoldCopy(cup, "Main Beverage", true, true);
             Play(RamenSound::SFX_BEVERAGE_PICK_DROP);
           }},
      // The appliances' plates hold "Plate" too: they are told apart before the trays.
      {.name = Containing("Takoyaki_Plate"),
       .during = During({serveTakoyakiNoriToCustomer}),
       .action = appliancePlate("Takoyaki_Plate")},
      {.name = Containing("Gyoza_Plate"),
       .during = During({serveGyozaKombuchaTeaToCustomer}),
       .action = appliancePlate("Gyoza_Plate")},
      CustomerTap(),
      {.name = Named("SpecialItem Parent"),
       .during = NoLesson(),
       .when = [] { return Global::RamenMochiCount.Get() != 0; },
       .action = [this](platform::Node& stand) { HoldMochi(stand); }},
      {.name = Containing("Bowl"),
       .during = During({serveRamenToCustomer}),
       .action = [this](platform::Node& p) { PickPlace(p); }},
      {.name = Containing("Plate"),
       .during = During({serveOnigiri}),
       .action = [this](platform::Node& p) { PickPlace(p); }},
  };
}

// --- drops ---

DropTargets RamenStreetKitchenManager::Drops() {
  return {PlaceTarget(Containing("Takoyaki_Plate")), PlaceTarget(Containing("Gyoza_Plate")),
          PlaceTarget(Containing("Bowl")),           PlaceTarget(Containing("Plate")),
          PlaceTarget(Containing("Item", "SpecialItem")), CustomerTarget(),
          DustBinTarget()};
}

platform::Node* RamenStreetKitchenManager::PlaceFor(platform::Node& hit, const platform::Node& held) const {
  // A dish on a place is reached through it; an appliance's plate is its place's dish.
  platform::Node* place = hit.GetComponent<PlateDetails>() ? &hit : hit.Parent();
  if (!place || !place->GetComponent<PlateDetails>()) return nullptr;
  const int plateId = PlateIdOf(*place);
  const PlateGroup* group = GroupOf(kPlaces, plateId);
  if (!group) return nullptr;
  const int id = IngredientOf(held);
  const auto kind = static_cast<ramen::Place>(group->kind);
  // A cup or a dish from a place goes to a customer, or the tea onto a gyoza plate.
  if (itemSelected) return id == kKombuchaTea && kind == ramen::Place::gyozaPlate ? place : nullptr;
  if (kind == ramen::Place::takoyakiPlate) return id == kNori ? place : nullptr;
  return place;
}

DropTarget RamenStreetKitchenManager::PlaceTarget(NameTest name) {
  return {.name = std::move(name),
          .hover =
              [this](platform::Node& hit, platform::Node& held, bool) {
                if (platform::Node* place = PlaceFor(hit, held)) HoverPlace(*place, held);
              },
          .drop =
              [this](platform::Node& hit, platform::Node& held) {
                platform::Node* place = PlaceFor(hit, held);
                return place ? PutOn(*place, held, false) : DropResult::back;
              },
          .arrive =
              [this](platform::Node& hit, platform::Node& held) {
                if (platform::Node* place = PlaceFor(hit, held)) PutOn(*place, held, true);
              }};
}

void RamenStreetKitchenManager::HoverPlace(platform::Node& place, platform::Node& held) {
  RestPlates();
  ProductManager* dish = DishOf(place);
  const int plateId = PlateIdOf(place);
  const int id = held.GetComponent<ProductManager>() ? -1 : IngredientOf(held);
  if (!dish || id < 0 || !PlaceRules().Takes(plateId, dish->ingredientIDs, dish->node().ActiveSelf(), id)) return;
  const auto kind = static_cast<ramen::Place>(GroupOf(kPlaces, plateId)->kind);
  if (kind == ramen::Place::takoyakiPlate) return;  // never rescaled
  // Every place rests at one scale (the scene draws each kind at its own
  // size); a gyoza plate swells a little more under the tea than bowls and trays.
  const float grown = platesOrignalScale + (kind == ramen::Place::gyozaPlate ? kGyozaGrowth : look.plateGrowth);
  place.SetLocalScale({grown, grown, place.LocalScale().z});
  scaledPlatformPlate = platform::Ref<platform::Node>(&place);
}

DropResult RamenStreetKitchenManager::PutOn(platform::Node& place, platform::Node& held, bool fromGlide) {
  ProductManager* dish = DishOf(place);
  const int id = held.GetComponent<ProductManager>() ? -1 : IngredientOf(held);
  bool taken = false;
  if (dish && id >= 0) {
    // Taken or not is this drop's own result, never a flag an earlier drop left.
    const std::size_t before = dish->ingredientIDs.size();
    dish->SetPlateItems(id);
    taken = dish->ingredientIDs.size() > before;
  }
  ProductManager::added = false;
  if (!taken) {
    if (!fromGlide) return DropResult::back;
    EnableItem();
    resetSelected1();
    return DropResult::stays;
  }
  if (IsOwnItem(held)) {
    // The noodles leave their pan, which is free for the next ones.
    if (HoldHome* home =
            dynamic_cast<HoldHome*>(held.Parent() ? held.Parent()->GetComponent<FryingPanDetails>() : nullptr))
      home->Taken();
    held.SetPosition(itemPos);
    held.SetLocalScale({scaleX, scaleY, held.LocalScale().z});
    held.SetActive(false);
    scaleX = scaleY = 0;
    doScale = true;
    selectedObject = {};
    return DropResult::taken;
  }
  if (platform::Node* cup = itemSelected.Get()) {
    // A tea put on the gyoza: its cup goes back under the tap, and nothing
    // is left in the hand for a customer to be served from.
    BeverageManager* taps = BeverageManager::instance();
    auto* spout = cup->GetComponent<BeverageDispenser>();
    cup->SetActive(true);
    Picture(*cup, true);
    if (taps && spout) taps->ResetAfterRightDelivery(spout->ID);
    itemSelected = {};
    isItemSelected = false;
    canMatchWithCustomers = false;
  }
  DestroySelected();
  return DropResult::taken;
}

}  // namespace kalvette
