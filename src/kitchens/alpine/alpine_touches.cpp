// What a touch-down does in the Alpine kitchen, and where a held item may be
// dropped.

#include <utility>

#include "appliances/cheese_melt.h"
#include "appliances/dessert_stand.h"
#include "appliances/frying_pan_details.h"
#include "appliances/plate_batch_cooker.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/plate_details.h"
#include "kitchen/product_manager.h"
#include "kitchens/alpine/alpine_kitchen_manager.h"
#include "kitchens/alpine/alpine_lessons.h"
#include "kitchens/alpine/alpine_plate_rules.h"
#include "kitchens/alpine/alpine_rows.h"
#include "kitchens/alpine/alpine_sausage_maker.h"
#include "kitchens/alpine/alpine_stations.h"
#include "platform/scene.h"
#include "shell/sound_state.h"
#include "state/stored_desserts.h"
#include "state/stored_guides.h"

namespace kalvette {

using namespace alpine;

namespace {

// Null when the level lies outside the list: with three entries, 0 to 2 pick an entry, while -1
// and 3 give null. An entry's own reference may also yield null, so callers test the result.
platform::Node* LevelItem(const NodeList& list, int level) {
  if (level < 0 || level >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<std::size_t>(level)].Get();
}

// Every counter place's pile flies its coin icons to the counter.
constexpr const char* kCoinPlaces[] = {"C1", "C2", "C3", "C4"};

}  // namespace

void AlpineKitchenManager::StartSausage() {
  // AlpinePanCooking::Cook compares the item's name with its stem plus "_Cooking", so this string
  // must keep to that pattern. The sound plays only when StartPan succeeds.
  if (StartPan(fryingPan, ApplianceRow(kBratwurstPans), "Sausage_Cooking", sausageSpritesRaw,
               IngredientRow(RowOf(kSausage)), SausageRules()))
    Play(SoundState::SFX_MEX_COSTER);
}

// The unit counts from 0, so "SausageRaw_2" arrives here as 1. A unit holding nothing ends the
// call before any sound.
void AlpineKitchenManager::CookRawSausage(int unit) {
  SausageMaker* maker = sausageMakerUnits.Get();
  if (!maker || !maker->Holding(unit)) return;
  Play(SoundState::SFX_PICK2);
  Play(SoundState::SFX_MEX_COSTER);
  if (!StartPan(fryingPan, ApplianceRow(kBratwurstPans), "Sausage_Cooking", sausageSpritesRaw,
                IngredientRow(RowOf(kSausage)), SausageRules()))
    return;  // every pan is busy: the bratwurst waits at its unit
  // Taken off its unit only after a pan has started; taking it earlier would lose the bratwurst
  // when every pan is busy.
  maker->Take(unit);
  alpine_lessons::PanStarted(kSausage);
}

void AlpineKitchenManager::StartRosti() {
  // Grated potato goes into a pan as a bratwurst does, with the same sounds.
  Play(SoundState::SFX_PICK2);
  Play(SoundState::SFX_MEX_COSTER);
  // The two sounds above are heard even when no pan can start, but the lesson is told only past
  // this check.
  if (!StartPan(rostiPan, ApplianceRow(kRostiPans), "Rosti_Cooking", rostiSpritesRaw, IngredientRow(RowOf(kRosti)),
                RostiRules()))
    return;
  alpine_lessons::PanStarted(kRosti);
}

void AlpineKitchenManager::SetOutPlate() {
  // When no plate could be set out there is neither a sound nor a lesson step.
  if (!SetOutFirst(plates, ApplianceRow(kSlabs))) return;
  Play(SoundState::SFX_PLATE_PUT_DOWN);
  alpine_lessons::PlateSetOut();
}

namespace {

// The unit a switch or a raw bratwurst belongs to, by the number in its name (1 to 3).
int UnitNumber(const platform::Node& hit) {
  for (char c : hit.name) {
    // The first digit from 1 to 3 wins: "Switch_2" gives 2, and a name like "Switch_12" would give
    // 1. With no such digit the result is 0, which the raw bratwurst's rule turns into -1.
    if (c >= '1' && c <= '3') return c - '0';
  }
  return 0;
}

}  // namespace

// The local lambdas below build the handlers that several rules share. Those handlers capture this
// and refer to the manager's lists instead of copying them, so the rules must not be used once the
// manager is gone.
TapRules AlpineKitchenManager::Taps() {
  auto source = [this](const NodeList& list, int ingredient, SoundState sound) {
    return [this, &list, ingredient, sound](platform::Node&) {
      // The level is looked up at the touch, not when the rules are built, so an upgrade changes
      // which item is lifted. With no item for that level the touch does nothing.
      if (platform::Node* s = LevelItem(list, EffectiveLevel(IngredientRow(RowOf(ingredient))))) {
        HoldSide(*s, sound);
        alpine_lessons::Taken(ingredient);
      }
    };
  };
  auto counter = [this](platform::Node& display) { HoldMerch(display, SoundState::SFX_MILKSHAKE_PICK); };
  auto bottle = [this, source](const NodeList& list, int ingredient) {
    return [this, take = source(list, ingredient, SoundState::SFX_PICK2), &list, ingredient](platform::Node& tray) {
      // Must be read before take runs: only a touch that began with an empty hand and ended with a
      // full one tips the bottle. A touch made while something is already held leaves the shelf
      // alone.
      const bool held = Holding();
      take(tray);
      if (!held && Holding()) TipBottle(list, ingredient);
    };
  };
  // A bun, the sauerkraut and the cheese are each lifted with a double light pick.
  auto twice = [this, source](const NodeList& list, int ingredient) {
    return [this, take = source(list, ingredient, SoundState::SFX_PICK2)](platform::Node& tray) {
      // The same before-and-after test as for the bottles, so the second pick sounds only if this
      // touch took hold of something.
      const bool held = Holding();
      take(tray);
      if (!held && Holding()) Play(SoundState::SFX_PICK2);
    };
  };
  // A name with "PotatoPlate" in it also contains "Plate"; its own rule stands ahead of the
  // general plate rule at the end.
  return {
      {.name = Named("Sausage Maker"),
       .during = NoLesson(),
       .action = [this](platform::Node&) { StartSausage(); },
       .anyInput = true},
      {.name = Containing("SausageRaw_"),
       .during = During({SausageIsNowReadyTapToCook}),
       .action = [this](platform::Node& raw) { CookRawSausage(UnitNumber(raw) - 1); },
       .anyInput = true},
      {.name = Containing("Switch_"),
       .during = During({WeWillNeedToPrepareSausage}),
       .action =
           [this](platform::Node& sw) {
             // The number is passed as the switch is named, counting from 1, while CookRawSausage
             // receives it less one.
             if (SausageMaker* maker = sausageMakerUnits.Get()) maker->StartSausageUnit(UnitNumber(sw));
             alpine_lessons::SwitchPressed();
           }},
      {.name = Named(Source("RostiTray_", kRosti)),
       .during = During({TapaOnGratedPotatoToStartCooking}),
       .action = [this](platform::Node&) { StartRosti(); },
       .anyInput = true},
      {.name = Named("Potato Oven"),
       .during = NoLesson(),
       .action =
           [this](platform::Node&) {
             if (PlateBatchCooker* oven = potatoOvenManager.Get()) oven->StartNow();
             Play(SoundState::SFX_CANDYFLOSS_MAKER_TAP);
           },
       .anyInput = true},
      {.name = Named("Coin_Gold"),
       .during = NoLesson(),
       .action = [this](platform::Node& p) { CollectCoins(p, kCoinPlaces); },
       .anyInput = true},
      {.name = Named("PlateChunk"),
       .during = During({TapHereOnPlate, PlacePlateHere}),
       .action = [this](platform::Node&) { SetOutPlate(); }},
      {.name = Named("Sausage_Cooked"),
       .during = During({TakeSausageFromPan}),
       .action =
           [this](platform::Node& item) {
             HoldItself(item, true);
             Play(SoundState::SFX_PICK2);
             alpine_lessons::Taken(kSausage);
           }},
      // A rosti leaves its pan only once its cheese has melted in.
      {.name = Named("Rosti_Ready"),
       .during = NoLesson(),
       .action =
           [this](platform::Node& item) {
             HoldItself(item, true);
             Play(SoundState::SFX_PICK2);
           }},
      {.name = Containing("_Burnt"),
       .during = NoLesson(),
       .action =
           [this](platform::Node& item) {
             HoldItself(item, false);
             Play(SoundState::SFX_PICK2);
           }},
      {.name = Named(Source("PretzelBun_", kPretzelBun)),
       .during = During({TapHereToTakeOnePretzelBun}),
       .action = twice(pretzelBun, kPretzelBun)},
      {.name = Named(Source("Ketchup_", kKetchup)),
       .during = During({CustomerAlsoWantsKetchup}),
       .action = bottle(ketchup, kKetchup)},
      {.name = Named(Source("Mustard_", kMustard)), .during = NoLesson(), .action = bottle(mustard, kMustard)},
      {.name = Named(Source("Curry sauce_", kCurry)), .during = NoLesson(), .action = bottle(curry, kCurry)},
      {.name = Named(Source("Sauerkraut_", kSauerkraut)),
       .during = NoLesson(),
       .action = twice(sauerkraut, kSauerkraut)},
      {.name = Named(Source("Emmental cheese_", kCheese)),
       .during = During({GratedPotatoIsReadyNowWeCanPutCheese}),
       .action = twice(cheese, kCheese)},
      {.name = Named(Counter("Schorle_", kSchorleRow)), .during = NoLesson(), .action = counter},
      {.name = Named(Counter("Chocolate fondue_", kFondueRow)), .during = NoLesson(), .action = counter},
      {.name = Containing("DustBin"), .during = NoLesson(), .action = [this](platform::Node&) { HandleDustBin(); }},
      {.name = Containing("PotatoPlate"),
       .during = NoLesson(),
       .action = [this](platform::Node& dish) { HoldAppliancePlate(dish, "PotatoPlate", SoundState::SFX_PICK1); }},
      CustomerTap(),
      {.name = Named("SpecialItem Parent"),
       .during = NoLesson(),
       .when = [] { return Global::AlpineBlackForestCakeCount.Get() != 0; },
       .action = [this](platform::Node& stand) { HoldCake(stand); }},
      {.name = Containing("Plate", "PlateChunk"),
       .during = NoLesson(),
       .action = [this](platform::Node& p) { PickDish(p); }},
  };
}

void AlpineKitchenManager::TipBottle(const NodeList& bottles, int ingredient) {
  constexpr float kPouring = -150;
  platform::Node* copy = selectedObject.Get();
  platform::Node* shelf = LevelItem(bottles, EffectiveLevel(IngredientRow(RowOf(ingredient))));
  // Both are checked before anything changes, so the shelf's bottle is not hidden unless a copy is
  // in the hand.
  if (!copy || !shelf) return;
  copy->SetLocalEulerZ(kPouring);
  SetPicture(*shelf, false);
  // Remembering the node itself lets BottleBack show the right bottle without its list or level.
  // There is one slot, so BottleBack has to run before another bottle is tipped, or the first
  // would stay hidden.
  heldBottle_ = platform::Ref<platform::Node>(shelf);
}

void AlpineKitchenManager::BottleBack() {
  // The exchange empties the slot as it reads it, so a second call, or one with no bottle out,
  // does nothing.
  if (platform::Node* shelf = std::exchange(heldBottle_, {}).Get()) SetPicture(*shelf, true);
}

// The stock is not tested here; the tap rule's own condition lets a touch through only while the
// cake count is not 0.
void AlpineKitchenManager::HoldCake(platform::Node& stand) {
  HoldNextStandPiece(stand);
  Play(SoundState::SFX_SELECT_APPETIZER);
}

// --- drops ---

DropTargets AlpineKitchenManager::Drops() {
  return {CheeseTarget(), PlaceTarget(Containing("PotatoPlate"), true),
          PlaceTarget(Containing("Plate", "PlateChunk"), false), CustomerTarget(), DustBinTarget()};
}

namespace {

// Judged by ingredient ID, so the cheese's level and picture make no difference. An item without
// ingredient details is not cheese.
bool IsCheese(const platform::Node& held) {
  const auto* details = held.GetComponent<IngredientDetails>();
  return details && details->ID == kCheese;
}

// The melting belongs to the pan, which is the rosti's parent node. Null means the rosti has no
// parent, or one that cannot melt cheese.
CheeseMelt* MeltOf(platform::Node& rosti) {
  platform::Node* pan = rosti.Parent();
  return pan ? pan->GetComponent<CheeseMelt>() : nullptr;
}

}  // namespace

// Cheese goes only on a cooked rosti still in its pan; anything else dropped
// there, or cheese dropped anywhere else, goes back.
DropTarget AlpineKitchenManager::CheeseTarget() {
  return {.name = Named("Rosti_Cooked"),
          .accepts = [](platform::Node& rosti, platform::Node& held) { return IsCheese(held) && MeltOf(rosti); },
          .drop =
              [this](platform::Node& rosti, platform::Node& held) {
                CheeseMelt* melt = MeltOf(rosti);
                // Repeats the test from accepts, so the drop does not rely on it having run and
                // melt is known to be set below.
                if (!IsCheese(held) || !melt) return DropResult::back;
                const auto* picture = rosti.GetComponent<platform::SpriteRenderer>();
                // The melt is given the rosti's own sorting order, or 0 when the rosti has no
                // picture.
                melt->MeltCheese(nullptr, picture ? picture->sortingOrder : 0);
                // The cheese in the hand is used up here, so the drop ends as stays: nothing is
                // left to send back.
                DestroySelected();
                Play(SoundState::SFX_POUR_SAUCE);
                return DropResult::stays;
              }};
}

}  // namespace kalvette
