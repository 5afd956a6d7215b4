// What a touch-down does in the barbecue kitchen, and where a held item may
// be dropped.

#include "appliances/dessert_stand.h"
#include "appliances/drink_dispenser.h"
#include "appliances/frying_pan_details.h"
#include "appliances/plate_batch_cooker.h"
#include "customers/customer_spawn_handler.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/plate_details.h"
#include "kitchen/product_manager.h"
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

// Finds a side's node for an upgrade level, or null when the list has no such level. With three
// entries, level 2 gives the last one, while 3 and -1 give null. Callers must test the result.
platform::Node* Source(const NodeList& list, int level) {
  if (level < 0 || level >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<std::size_t>(level)].Get();
}

constexpr float kMacCheeseGrowth = 0.15f;
// Only the first three places fly coin icons to the counter.
constexpr const char* kCoinPlaces[] = {"C1", "C2", "C3"};
// Both ends count: plates 6, 7 and 8 are the mac and cheese ones, while 5 and 9 are not. The range
// must follow any change in the plate numbering.
bool IsMacCheesePlate(int plateId) { return plateId >= 6 && plateId <= 8; }

}  // namespace

// The rules are made on the first request and kept in panRules_, which owns them; the caller gets
// a plain pointer it must not delete. They hold a reference to this kitchen, so they must not be
// used after it is gone.
const PanCooking* BBQKitchenManager::PanRules() {
  if (!panRules_) panRules_ = std::make_shared<BbqPanCooking>(*this);
  return panRules_.get();
}

// The sound plays before the pan is tried, so a tap is heard even when no chop goes on. The lesson
// moves on only when StartPan reports success. The name given to the chop must match the one
// BbqPanCooking::Cook tests for, or it would never turn to cooked.
void BBQKitchenManager::StartGrill() {
  Play(SoundState::SFX_MEX_COSTER);
  if (StartPan(fryingPan, ApplianceRow(kGrillPans), "PorkChops_Cooking", porkChopsSpritesRaw,
               IngredientRow(RowOf(kPorkChop)), PanRules()))
    bbq_lessons::ChopOnGrill();
}

void BBQKitchenManager::SetOutPlate() {
  // Unlike the grill, a failed attempt here is silent: the sound and the lesson step both wait
  // until a plate has really been set out.
  if (!SetOutFirst(mainPlates, ApplianceRow(kPlates))) return;
  Play(SoundState::SFX_ASIAN_PLATE_PICK);
  bbq_lessons::PlateSetOut();
}

// Touching an oven's or fryer's plate clinks, whether or not it is lifted.
void BBQKitchenManager::OnTouchDown(const platform::Node& hit) {
  if (hit.name == "MacNCheesePlate" || hit.name == "CornDogPlate") Play(SoundState::SFX_ASIAN_PLATE_PICK);
}

// Builds the table that ties node names to lesson steps and actions. The actions capture this
// kitchen and references to its node lists, so the table must not outlive the kitchen. The three
// helpers below are local, but what they return doesn't refer back to them.
TapRules BBQKitchenManager::Taps() {
  // Makes the tap action for one side dish. The level is looked up when the tap comes, not when
  // the table is built, so after an upgrade the next tap takes from the new level's node.
  auto side = [this](const NodeList& list, int ingredient) {
    return [this, &list, ingredient](platform::Node&) {
      platform::Node* s = Source(list, EffectiveLevel(IngredientRow(RowOf(ingredient))));
      // With no node for this level nothing is held, no sound plays and the lesson stays where it
      // is.
      if (!s) return;
      HoldSide(*s, ingredient == kHushPuppies ? SoundState::SFX_PICK1 : SoundState::SFX_ASIAN_ADD_ON);
      bbq_lessons::SideTaken();
    };
  };
  // Searching backwards from position 0 can match only at the start, so this is a prefix test:
  // "Mug_1" gets the mug's sound, while "Cap_1" gets the common one.
  auto merch = [this](platform::Node& display) {
    HoldMerch(display, display.name.rfind("Mug_", 0) == 0 ? BbqSound::SFX_MUG_PICK : SoundState::SFX_ASIAN_ADD_ON);
  };
  // The name is captured as a bare pointer, which holds because both uses below pass string
  // literals. No sound is played here, since OnTouchDown has the clink for these plates.
  auto appliancePlate = [this](const char* name) {
    return [this, name](platform::Node& dish) { HoldAppliancePlate(dish, name, std::nullopt); };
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
             // The oven is looked up at the tap, and when there is none the tap starts nothing.
             if (PlateBatchCooker* oven = MacNCheeseManager.Get()) oven->StartNow();
           },
       .lesson = [](platform::Node&) { bbq_lessons::BatchStarted(); },
       .anyInput = true},
      {.name = Named("Corn Dog Fryer"),
       .during = During({tapOnCornDogFryer}),
       .action =
           [this](platform::Node&) {
             // The fryer works as the oven does: a missing cooker is passed over instead of being
             // called through null.
             if (PlateBatchCooker* fryer = cornDogManager.Get()) fryer->StartNow();
           },
       .lesson = [](platform::Node&) { bbq_lessons::BatchStarted(); },
       .anyInput = true},
      // Coins are taken while a lesson waits between its customers: the first
      // customer's pile stands on the place where the next one must come.
      {.name = Named("Coin_Gold"),
       .during = During({defaultID}),
       .action = [this](platform::Node& p) { CollectCoins(p, kCoinPlaces); },
       .anyInput = true},
      {.name = Named("PorkChopsPlatesChunk"),
       .during = During({tapOnPlate}),
       .action = [this](platform::Node&) { SetOutPlate(); }},
      {.name = Named("PorkChops_Cooked"),
       .during = During({dragPorkChopOnPlate}),
       .action =
           [this](platform::Node& chop) {
             // The chop itself is picked up, where the root beer below is held as a copy. A burnt
             // chop goes the same way but passes false and makes no sound here.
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
      // Either serving step lets the player lift a plate or a side tray.
      {.name = Containing("plate"),
       .during = During({serveMashPotatoToCustomer, servePorkChopToCustomer}),
       .action = [this](platform::Node& p) { PickPlace(p, SoundState::SFX_ASIAN_PLATE_PICK); }},
      {.name = Containing("Tray"),
       .during = During({serveMashPotatoToCustomer, servePorkChopToCustomer}),
       .action = [this](platform::Node& p) { PickPlace(p, SoundState::SFX_ASIAN_PLATE_PICK); }},
  };
}

// Doesn't check the stock itself: the stand's tap rule lets a tap through only while the pie count
// is not zero, and another caller would have to make the same check first.
void BBQKitchenManager::HoldPie(platform::Node& stand) {
  HoldNextStandPiece(stand);
  Play(SoundState::SFX_SELECT_APPETIZER);
}

// --- drops ---

DropTargets BBQKitchenManager::Drops() {
  // The plates and trays are found by the same name fragments as in Taps, so renaming a node means
  // changing both lists.
  return {PlaceTarget(Containing("MacNCheesePlate"), true),
          PlaceTarget(Containing("CornDogPlate"), true),
          PlaceTarget(Containing("plate"), false),
          PlaceTarget(Containing("Tray"), false),
          CustomerTarget(),
          DustBinTarget()};
}

// Plate 7, for example, grows by 0.15, and plate 9 by the growth set in the kitchen's look.
float BBQKitchenManager::HoverGrowth(int plateId) const {
  // The mac and cheese plates swell a little more under the root beer than plates and trays do.
  return IsMacCheesePlate(plateId) ? kMacCheeseGrowth : look.plateGrowth;
}

// The place that took the item is ignored, so the lesson moves on the same way whichever plate or
// tray it was. An own item counts as the chop, and everything else goes through the general
// landing step.
void BBQKitchenManager::OnLanded(int, bool ownItem) {
  if (ownItem)
    bbq_lessons::ChopPlated();
  else
    bbq_lessons::Landed();
}

}  // namespace kalvette
