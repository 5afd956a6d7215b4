// What a touch-down does in the taco kitchen, and where a held item may be
// dropped.

#include "appliances/dessert_stand.h"
#include "appliances/plate_batch_cooker.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/plate_details.h"
#include "kitchen/product_manager.h"
#include "kitchens/taco/taco_cooking.h"
#include "kitchens/taco/taco_kitchen_manager.h"
#include "kitchens/taco/taco_lessons.h"
#include "kitchens/taco/taco_plate_rules.h"
#include "kitchens/taco/taco_rice_cooker.h"
#include "kitchens/taco/taco_rows.h"
#include "kitchens/taco/taco_sounds.h"
#include "kitchens/taco/taco_step_ids.h"
#include "platform/scene.h"
#include "shell/sound_state.h"
#include "state/stored_desserts.h"

namespace kalvette {

using namespace taco;

namespace {

// Gives the source node drawn for an upgrade level, or null when the list has no such entry. With
// three entries, levels 0 to 2 find a node while -1 and 3 give null, so callers must test the
// result.
platform::Node* SourceAt(const NodeList& list, int level) {
  if (level < 0 || level >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<std::size_t>(level)].Get();
}

// The cooker a touched maker, or a part of it, belongs to.
TacoCooking* CookerAt(platform::Node& hit) {
  // The touched node may be a child of the maker, so the search starts there and climbs through
  // the parents. The nearest TacoCooking wins, and a node with none above it gives null.
  for (platform::Node* n = &hit; n; n = n->Parent())
    if (auto* c = n->GetComponent<TacoCooking>()) return c;
  return nullptr;
}

}  // namespace

// Starts a loaded maker by hand. Loading is done elsewhere, by the drop in MakerTarget(), so a tap
// never puts a tortilla in.
void TacoKitchenManager::TapMaker(platform::Node& maker) {
  TacoCooking* cooker = CookerAt(maker);
  // An automatic cooker ignores taps altogether, without even the refusal sound. The lesson gate
  // takes true for a bowl maker and false for a hard shell maker, hence the negation, which is
  // repeated in the MakerStarted call below.
  if (!cooker || cooker->IsAuto() || !taco_lessons::MakerOpen(!cooker->IsHardShell())) return;
  switch (cooker->cookerState) {
    case TacoCooking::e_cookerState::empty:
      Play(TacoSound::SFX_NEGATIVECOOKER_TACO);
      break;
    // The lesson is told only here, after cooking has begun, so tapping an empty maker does not
    // move the guide on.
    case TacoCooking::e_cookerState::raw_ready:
      cooker->cooking();
      taco_lessons::MakerStarted(!cooker->IsHardShell());
      break;
    // In the remaining states a tap does nothing and makes no sound; a finished shell is picked up
    // by its own rule in Taps().
    default:
      break;
  }
}

// A shell is picked up off its cooker; its burning waits while it is in the hand.
void TacoKitchenManager::HoldShell(platform::Node& shell, bool toFinger) {
  lentShell_ = platform::Ref<platform::Node>(&shell);
  HoldItself(shell, toFinger);
  // The sound follows the node's name: BowlTacoCooked and BowlTaco_Burned contain "Bowl" and get
  // the bowl sound, while HardTacoCooked and Taco_Burned get the hard shell one. Renaming those
  // nodes changes the sound.
  Play(shell.name.find("Bowl") != std::string::npos ? TacoSound::SFX_BOWL_SHELL_TACO_PICK
                                                    : TacoSound::SFX_HARD_SHELL_TACO_PICK);
}

// The stock is not checked here; the stand's rule in Taps() asks for a nonzero TacoFlanCount
// first.
void TacoKitchenManager::HoldFlan(platform::Node& stand) {
  HoldNextStandPiece(stand);
  Play(SoundState::SFX_SELECT_APPETIZER);
}

// Builds the touch rules. The actions capture this and run after the function has returned, so the
// rules must not outlive the manager.
TapRules TacoKitchenManager::Taps() {
  // The list is captured by reference, so it has to be a member of the manager; a local list would
  // be gone by the time of the touch. The ingredient's level is looked up at each touch, not when
  // the rules are built.
  auto side = [this](const NodeList& list, int ingredient, SoundState sound) {
    return [this, &list, ingredient, sound](platform::Node&) {
      if (platform::Node* s = SourceAt(list, EffectiveLevel(IngredientRow(RowOf(ingredient))))) HoldSide(*s, sound);
    };
  };
  // Only the name's pointer is captured, so pass a string literal or other text that lives as long
  // as the rules.
  auto appliancePlate = [this](const char* name, SoundState sound) {
    return [this, name, sound](platform::Node& dish) { HoldAppliancePlate(dish, name, sound); };
  };
  auto shell = [this](bool toFinger) {
    return [this, toFinger](platform::Node& s) {
      // Only the shell its cooker currently reports as ready can be lifted. A touch on any other
      // shell node, or on one with no cooker above it, does nothing.
      TacoCooking* cooker = CookerAt(s);
      if (cooker && cooker->ReadyShell() == &s) HoldShell(s, toFinger);
    };
  };
  // Being static lets the coin rule's action use the array without capturing it, after this
  // function has returned.
  static constexpr const char* kFlyingPlaces[] = {"C1", "C2", "C3", "C4"};
  return {
      {.name = Named("Chips_Maker"),
       .during = During({TapOnChipsMaker}),
       .when = taco_lessons::ChipsMakerOpen,
       .action =
           [this](platform::Node&) {
             if (PlateBatchCooker* maker = chipsManager.Get()) maker->StartNow();
           },
       .lesson = [](platform::Node&) { taco_lessons::ChipsStarted(); },
       .anyInput = true},
      {.name = Named("Empanada_Oven"),
       .during = During({customerEmpanadaIntro}),
       .action =
           [this](platform::Node&) {
             // Both the oven node and its manager must be present; if either is missing the tap
             // starts nothing.
             if (PlateBatchCooker* oven = empanadaOven ? empanadaManager.Get() : nullptr) oven->StartNow();
           },
       .lesson = [](platform::Node&) { taco_lessons::EmpanadaOvenStarted(); },
       .anyInput = true},
      {.name = Named("Coin_Gold"),
       .during = AnyLesson(),
       .action = [this](platform::Node& pile) { CollectCoins(pile, kFlyingPlaces); },
       .lesson = [](platform::Node&) { taco_lessons::CoinsCollected(); },
       .anyInput = true},
      {.name = Named("TacoPlatesChunk"),
       .during = During({TapOnPlates, TapOnPlates2}),
       .action =
           [this](platform::Node&) {
             // The delivery sound depends on SetOutFirst reporting success, so a tap that sets out
             // no plate stays silent.
             if (SetOutFirst(tacoPlates, ApplianceRow(kServingSpots))) Play(SoundState::SFX_MAIN_BEVERAGE_DELIVERY);
           },
       .lesson = [](platform::Node&) { taco_lessons::PlateSetOut(); },
       .anyInput = true},
      {.name = Named("HardTacoCooked"),
       .during = During({DragTacoOnPlate}),
       .action = shell(true),
       .lesson = [](platform::Node&) { taco_lessons::ShellTaken(); }},
      {.name = Named("BowlTacoCooked"), .during = NoLesson(), .action = shell(true)},
      {.name = Named("Taco_Burned"), .during = NoLesson(), .action = shell(false)},
      {.name = Named("BowlTaco_Burned"), .during = NoLesson(), .action = shell(false)},
      {.name = Containing("TacoMaker"),
       .during = During({TapOnHardShellTacoMaker, tapOnBowlTacoMaker}),
       .action = [this](platform::Node& maker) { TapMaker(maker); },
       .anyInput = true},
      {.name = Named(Source("PlainTortilla_", kPlainTortilla)),
       .during = During({DragPlainTortilla, dragPlainTortillaOnBowlTacoMaker}),
       .action = side(plainTortilla, kPlainTortilla, TacoSound::SFX_PLAINTORILLA_TACO_PICK),
       .lesson = [](platform::Node&) { taco_lessons::TortillaTaken(); }},
      {.name = Named(Source("Guacamole_", kGuacamole)),
       .during = During({TapOnGuacamole, DragGuacamoleOnChips}),
       .action = side(guacamole, kGuacamole, TacoSound::SFX_GLUCOMOLE_TACO_PICK),
       .lesson = [](platform::Node&) { taco_lessons::GuacamoleTaken(); }},
      {.name = Named(Source("Salsa_", kSalsa)),
       .during = NoLesson(),
       .action = side(salsa, kSalsa, TacoSound::SFX_SALSA_TACO_PICK)},
      {.name = Named(Source("RefriedBeans_", kRefriedBeans)),
       .during = NoLesson(),
       .action = side(refriedBeans, kRefriedBeans, TacoSound::SFX_REFRIED_BEANS_TACO_PICK)},
      {.name = Named(Source("Cheese_", kCheese)),
       .during = NoLesson(),
       .action = side(cheese, kCheese, TacoSound::SFX_CHEESE_TACO_PICK)},
      {.name = Named("MexicanRiceMaker"),
       .during = During({TapOnRiceCookerToStartCooking}),
       .action =
           [this](platform::Node&) {
             if (MexicanRiceCooker* cooker = mexicanRiceManager.Get()) cooker->StartNow();
           },
       .anyInput = true},
      {.name = Named(Source("MexicanRice_", kMexicanRice)),
       .during = During({DragMexicanRiceOnPlate}),
       .action =
           [this](platform::Node& portion) {
             MexicanRiceCooker* cooker = mexicanRiceManager.Get();
             // A hidden portion is refused, so only rice that is showing can be picked up.
             if (!cooker || !portion.ActiveSelf()) return;
             // The touched portion itself goes into the hand, unlike the other sides, which are
             // looked up by level. The cooker is then told which portion left it.
             HoldSide(portion, SoundState::SFX_PLATE_PICK_UP);
             cooker->Take(portion);
           },
       .lesson = [](platform::Node&) { taco_lessons::RiceTouched(); }},
      {.name = Containing("DustBin"), .during = NoLesson(), .action = [this](platform::Node&) { HandleDustBin(); }},
      {.name = Named("NachoItem"),
       .during = During({ChipsIsReadyToServe}),
       .action = appliancePlate("NachoItem", SoundState::SFX_PLATE_PICK_UP)},
      {.name = Named("Empanada_Plate"),
       .during = NoLesson(),
       .action = appliancePlate("Empanada_Plate", TacoSound::SFX_EMPANANDA_OVEN_TACO_PICK)},
      CustomerTap(),
      {.name = Named("SpecialItem Parent"),
       .during = NoLesson(),
       .when = [] { return Global::TacoFlanCount.Get() != 0; },
       .action = [this](platform::Node& stand) { HoldFlan(stand); }},
      {.name = Containing("Taco Plate"),
       .during = During({TacoIsReadyToServe}),
       .action = [this](platform::Node& p) { PickDish(p, SoundState::SFX_PLATE_PICK_UP); }},
  };
}

// --- drops ---

// A raw tortilla goes onto an empty maker; anything else a maker refuses.
DropTarget TacoKitchenManager::MakerTarget() {
  return {.name = Containing("TacoMaker"), .drop = [this](platform::Node& hit, platform::Node& held) {
            TacoCooking* cooker = CookerAt(hit);
            // The held item is known by its name alone, so the raw tortilla's node must keep
            // "Tortilla" in it to be accepted.
            if (!cooker || held.name.find("Tortilla") == std::string::npos) return DropResult::back;
            const bool bowl = !cooker->IsHardShell();
            // The lesson gate comes first, so Fill() is not even tried while the guide keeps this
            // kind of maker closed. If Fill() refuses, the tortilla goes back.
            if (!taco_lessons::LoadOpen(bowl) || !cooker->Fill()) return DropResult::back;
            // The tortilla in the hand is removed only once the maker has accepted it. Doing this
            // before Fill() would lose the tortilla on a refusal.
            DestroySelected();
            taco_lessons::TortillaLoaded(bowl);
            return DropResult::taken;
          }};
}

// A chips plate and a taco plate's dish are reached through their place; a
// plate's dish in the hand is taken by no place, so it glides home.
DropTargets TacoKitchenManager::Drops() {
  // The list is built afresh on each call, and its maker drop captures this, so it must not be
  // kept beyond the manager's life.
  return {MakerTarget(),
          PlaceTarget(Named("NachoItem"), true),
          PlaceTarget(Named("Empanada_Plate"), true),
          PlaceTarget(Containing("Taco Plate"), false),
          PlaceTarget(Containing("Item", "SpecialItem"), true),
          CustomerTarget(),
          DustBinTarget()};
}

}  // namespace kalvette
