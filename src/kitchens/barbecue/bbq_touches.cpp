// What a touch-down does in the barbecue kitchen, and where a held item may
// be dropped.

#include "appliances/dessert_stand.h"
#include "appliances/drink_dispenser.h"
#include "appliances/frying_pan_details.h"
#include "customers/customer_spawn_handler.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/plate_details.h"
#include "kitchen/product_manager.h"
#include "appliances/plate_batch_cooker.h"
#include "kitchens/barbecue/bbq_kitchen_manager.h"
#include "kitchens/barbecue/bbq_lessons.h"
#include "kitchens/barbecue/bbq_plate_rules.h"
#include "kitchens/barbecue/bbq_rows.h"
#include "kitchens/barbecue/bbq_sounds.h"
#include "kitchens/barbecue/bbq_stations.h"
#include "kitchens/barbecue/bbq_step_ids.h"
#include "level/generate_collectable_coins.h"
#include "platform/scene.h"
#include "shell/sound_state.h"
#include "state/stored_desserts.h"
#include "tutorial/step_ids.h"

namespace kalvette {

using namespace bbq;

namespace {

platform::Node* Source(const NodeList& list, int level) {
  if (level < 0 || level >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<std::size_t>(level)].Get();
}

ProductManager* DishOf(platform::Node& place) {
  return place.ChildCount() > 0 ? place.Child(0)->GetComponent<ProductManager>() : nullptr;
}

constexpr float kMacCheeseGrowth = 0.15f;
bool IsMacCheesePlate(int plateId) { return plateId >= 6 && plateId <= 8; }

int IngredientOf(const platform::Node& held) {
  const auto* tag = held.GetComponent<IngredientDetails>();
  return tag ? tag->ID : -1;
}

void Picture(platform::Node& node, bool on) {
  if (auto* r = node.GetComponent<platform::SpriteRenderer>()) r->SetEnabled(on);
}

}  // namespace

const PanCooking* BBQKitchenManager::PanRules() {
  if (!panRules_) panRules_ = std::make_shared<BbqPanCooking>(*this);
  return panRules_.get();
}

void BBQKitchenManager::StartGrill() {
  Play(SoundState::SFX_MEX_COSTER);
  // The pans in use follow the same level as the pans shown, so a chef
  // challenge's kitchen grills on every pan it shows.
  const int usable = std::min(Capacity(ApplianceRow(kGrillPans)), static_cast<int>(fryingPan.size()));
  for (int i = 0; i < usable; ++i) {
    platform::Node* pan = fryingPan[static_cast<std::size_t>(i)].Get();
    auto* details = pan ? pan->GetComponent<FryingPanDetails>() : nullptr;
    if (!pan || !pan->ActiveInHierarchy() || !details || !details->isEmpty || !details->isUnlocked) continue;
    if (!details->cooking) details->cooking = PanRules();
    details->StartPan("PorkChops_Cooking");
    platform::Node& chop = details->Item();
    if (auto* r = chop.GetComponent<platform::SpriteRenderer>()) {
      const int level = EffectiveLevel(IngredientRow(RowOf(kPorkChop)));
      if (level < static_cast<int>(porkChopsSpritesRaw.size())) r->sprite = porkChopsSpritesRaw[level];
    }
    bbq_lessons::ChopOnGrill();
    return;
  }
}

void BBQKitchenManager::SetOutPlate() {
  const int usable = std::min(Capacity(ApplianceRow(kPlates)), static_cast<int>(mainPlates.size()));
  for (int i = 0; i < usable; ++i) {
    platform::Node* plate = mainPlates[static_cast<std::size_t>(i)].Get();
    auto* details = plate ? plate->GetComponent<PlateDetails>() : nullptr;
    ProductManager* dish = plate ? DishOf(*plate) : nullptr;
    if (!plate || !plate->ActiveInHierarchy() || !details || !dish || !details->isEmpty || !details->isUnlocked)
      continue;
    details->isEmpty = false;
    dish->Reset();
    dish->node().SetActive(true);
    Picture(dish->node(), true);
    dish->canPutIngredients = true;
    dish->productPrice = PlaceRules().BasePrice(details->ID);
    Play(SoundState::SFX_ASIAN_PLATE_PICK);
    bbq_lessons::PlateSetOut();
    return;
  }
}

void BBQKitchenManager::CollectCoins(platform::Node& pile) {
  if (GenerateCollectableCoins* icons = GenerateCollectableCoins::instance()) {
    icons->isMenuHUD = false;
    const std::string place = pile.Parent() ? pile.Parent()->name : "";
    platform::Node* target = targetPosForCollectable.Get();
    // Only the first three places fly coin icons to the counter.
    if (target && (place == "C1" || place == "C2" || place == "C3")) {
      icons->GenerateCoinsInGame(10, pile.Position() * platform::kReferencePixelsPerUnit,
                                 target->Position() * platform::kReferencePixelsPerUnit);
    }
  }
  Play(SoundState::SFX_COIN_PICK);
  if (CustomerSpawnHandler* places = CustomerSpawnHandler::instance()) places->CollectPile(pile);
}

void BBQKitchenManager::HoldSide(platform::Node& source) {
  HoldCopy(source, "", false, false);
  bbq_lessons::SideTaken();
  Play(IngredientOf(source) == kHushPuppies ? SoundState::SFX_PICK1 : SoundState::SFX_ASIAN_ADD_ON);
}

void BBQKitchenManager::HoldMerch(platform::Node& display) {
  HoldCopy(display, "", false, true);
  // The display stays on its shelf while its copy is in the hand.
  Picture(display, true);
  Play(display.name.rfind("Mug_", 0) == 0 ? BbqSound::SFX_MUG_PICK : SoundState::SFX_ASIAN_ADD_ON);
}

TapRules BBQKitchenManager::Taps() {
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
      Play(SoundState::SFX_ASIAN_PLATE_PICK);
    };
  };
  // Each rule names the lesson steps it acts during; an armed lesson between
  // its steps lets only coins and offers to customers through.
  return {
      {.name = Named(RawChops()),
       .during = During({tapOnPorkChop}),
       .action = [this](platform::Node&) { StartGrill(); },
       .anyInput = true},
      {.name = Named("Mac n cheese oven"),
       .during = During({tapOnOven}),
       .action =
           [this](platform::Node&) {
             if (PlateBatchCooker* oven = MacNCheeseManager.Get()) oven->StartNow();
           },
       .lesson = [](platform::Node&) { bbq_lessons::BatchStarted(); },
       .anyInput = true},
      {.name = Named("Corn Dog Fryer"),
       .during = During({tapOnCornDogFryer}),
       .action =
           [this](platform::Node&) {
             if (PlateBatchCooker* fryer = cornDogManager.Get()) fryer->StartNow();
           },
       .lesson = [](platform::Node&) { bbq_lessons::BatchStarted(); },
       .anyInput = true},
      {.name = Named("Coin_Gold"),
       .during = NoLesson(),
       .action = [this](platform::Node& p) { CollectCoins(p); },
       .anyInput = true},
      {.name = Named("PorkChopsPlatesChunk"),
       .during = During({tapOnPlate}),
       .action = [this](platform::Node&) { SetOutPlate(); }},
      {.name = Named("PorkChops_Cooked"),
       .during = During({dragPorkChopOnPlate}),
       .action =
           [this](platform::Node& chop) {
             HoldItself(chop, true);
             Play(SoundState::SFX_ASIAN_ADD_ON);
           }},
      {.name = Containing("PorkChops_Burnt"),
       .during = NoLesson(),
       .action = [this](platform::Node& chop) { HoldItself(chop, false); }},
      {.name = Named(Side("MashedPotato_", kMashedPotato)),
       .during = During({tapOnMashPotato}),
       .action = side(mashedPotato, kMashedPotato)},
      {.name = Named(Side("HushPuppies_", kHushPuppies)),
       .during = NoLesson(),
       .action = side(hushPuppies, kHushPuppies)},
      {.name = Named(Side("BakedBeans_", kBakedBeans)), .during = NoLesson(), .action = side(bakedBeans, kBakedBeans)},
      {.name = Named(Side("Bread_", kBread)), .during = NoLesson(), .action = side(bread, kBread)},
      {.name = Named(Side("GrilledCorn_", kGrilledCorn)),
       .during = NoLesson(),
       .action = side(grilledCorn, kGrilledCorn)},
      {.name = Named(Side("GrilledZucchini_", kZucchini)),
       .during = During({tapOnGrilledPotatos}),
       .action = side(grilledZuchhini, kZucchini)},
      {.name = Named(Merch("CottonCandy_", kCottonCandy)), .during = NoLesson(), .action = merch},
      {.name = Named(Merch("Lollipop_", kLollipop)), .during = NoLesson(), .action = merch},
      {.name = Named(Merch("Mug_", kMug)), .during = NoLesson(), .action = merch},
      {.name = Named(Merch("Cap_", kCap)), .during = NoLesson(), .action = merch},
      {.name = Containing("DustBin"), .during = NoLesson(), .action = [this](platform::Node&) { HandleDustBin(); }},
      {.name = Named("Main Beverage"),
       .during = During({tapOnRootBeer}),
       .action =
           [this](platform::Node& cup) {
             HoldCopy(cup, "Main Beverage", true, true);
             Play(SoundState::SFX_MAIN_BEVERAGE_SELECT);
           },
       .lesson = [](platform::Node&) { bbq_lessons::RootBeerTaken(); }},
      {.name = Containing("CornDogPlate"),
       .during = During({serveCornDogToCustomer}),
       .action = appliancePlate("CornDogPlate")},
      {.name = Containing("MacNCheesePlate"),
       .during = During({serveRootBeerToCustomer}),
       .action = appliancePlate("MacNCheesePlate")},
      CustomerTap(),
      {.name = Named("SpecialItem Parent"),
       .during = NoLesson(),
       .when = [] { return Global::BBQKeyLimePieCount.Get() != 0; },
       .action = [this](platform::Node& stand) { HoldPie(stand); }},
      {.name = Containing("plate"),
       .during = During({servePorkChopToCustomer}),
       .action = [this](platform::Node& p) { PickPlace(p); }},
      {.name = Containing("Tray"),
       .during = During({serveMashPotatoToCustomer}),
       .action = [this](platform::Node& p) { PickPlace(p); }},
  };
}

void BBQKitchenManager::HoldPie(platform::Node& stand) {
  SpecialItem2* pies = stand.GetComponent<SpecialItem2>();
  if (!pies || pies->Places() == 0) return;
  const int index = std::clamp(pies->Places() - Global::BBQKeyLimePieCount.Get(), 0, pies->Places() - 1);
  HoldStandPiece(pies->specialItem2SpriteRenderer[static_cast<std::size_t>(index)]->node(), pies, index);
  const auto mark = static_cast<std::size_t>(index);
  if (mark + 1 < pies->shadowObj.size() && pies->shadowObj[mark + 1]) pies->shadowObj[mark + 1]->SetActive(true);
  Play(SoundState::SFX_SELECT_APPETIZER);
}

void BBQKitchenManager::PickPlace(platform::Node& place) {
  Play(SoundState::SFX_ASIAN_PLATE_PICK);
  ProductManager* dish = DishOf(place);
  if (!dish || !dish->node().ActiveSelf() || dish->IsBare()) return;
  SelectItemFromSlab(dish->node());
}

// --- drops ---

DropTargets BBQKitchenManager::Drops() {
  return {PlaceTarget(Containing("MacNCheesePlate"), true),
          PlaceTarget(Containing("CornDogPlate"), true),
          PlaceTarget(Containing("plate"), false),
          PlaceTarget(Containing("Tray"), false),
          CustomerTarget(),
          DustBinTarget()};
}

DropTarget BBQKitchenManager::PlaceTarget(NameTest name, bool viaParent) {
  auto place = [viaParent](platform::Node& hit) -> platform::Node& {
    return viaParent && hit.Parent() ? *hit.Parent() : hit;
  };
  return {.name = std::move(name),
          .hover = [this, place](platform::Node& hit, platform::Node& held, bool) { HoverPlace(place(hit), held); },
          .drop = [this, place](platform::Node& hit, platform::Node& held) { return PutOn(place(hit), held, false); },
          .arrive = [this, place](platform::Node& hit, platform::Node& held) { PutOn(place(hit), held, true); }};
}

void BBQKitchenManager::HoverPlace(platform::Node& place, platform::Node& held) {
  RestPlates();
  // Judged by what the held item is, not by its name, so it holds at every upgrade level.
  ProductManager* dish = DishOf(place);
  auto* details = place.GetComponent<PlateDetails>();
  const int id = held.GetComponent<ProductManager>() ? -1 : IngredientOf(held);
  if (!dish || !details || !dish->node().ActiveSelf() || id < 0 ||
      !PlaceRules().Takes(details->ID, dish->ingredientIDs, dish->canPutIngredients, id))
    return;
  // The mac and cheese plates swell a little more under the root beer than plates and trays do.
  const float grown = platesOrignalScale + (IsMacCheesePlate(details->ID) ? kMacCheeseGrowth : look.plateGrowth);
  place.SetLocalScale({grown, grown, place.LocalScale().z});
  scaledPlatformPlate = platform::Ref<platform::Node>(&place);
}

DropResult BBQKitchenManager::PutOn(platform::Node& place, platform::Node& held, bool fromGlide) {
  ProductManager* dish = DishOf(place);
  const int id = held.GetComponent<ProductManager>() ? -1 : IngredientOf(held);
  bool taken = false;
  if (dish && dish->node().ActiveSelf() && id >= 0) {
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
  Play(BbqSound::SFX_BBQ_ITEM_ON_PLATE);
  if (IsOwnItem(held)) {
    // The chop leaves its pan, which is free for the next one.
    if (HoldHome* home =
            dynamic_cast<HoldHome*>(held.Parent() ? held.Parent()->GetComponent<FryingPanDetails>() : nullptr))
      home->Taken();
    held.SetPosition(itemPos);
    held.SetLocalScale({scaleX, scaleY, held.LocalScale().z});
    held.SetActive(false);
    scaleX = scaleY = 0;
    doScale = true;
    selectedObject = {};
    bbq_lessons::ChopPlated();
    return DropResult::taken;
  }
  if (platform::Node* cup = itemSelected.Get()) {
    // A root beer poured on the mac and cheese: its cup goes back under the tap.
    BeverageManager* taps = BeverageManager::instance();
    auto* spout = cup->GetComponent<BeverageDispenser>();
    cup->SetActive(true);
    if (taps && spout) taps->ResetAfterRightDelivery(spout->ID);
    itemSelected = {};
    isItemSelected = false;
    canMatchWithCustomers = false;
  }
  DestroySelected();
  bbq_lessons::Landed();
  return DropResult::taken;
}

}  // namespace kalvette
