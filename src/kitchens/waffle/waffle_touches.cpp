// What each object of the waffle kitchen does when touched, and where a held
// item may land. Rules are tried in order and the first whose name fits wins.

#include "appliances/dessert_stand.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/kitchen_levels.h"
#include "kitchen/plate_details.h"
#include "kitchen/product_details.h"
#include "kitchen/product_manager.h"
#include "kitchens/waffle/waffle_kitchen_manager.h"
#include "kitchens/waffle/waffle_lessons.h"
#include "kitchens/waffle/waffle_maker.h"
#include "kitchens/waffle/waffle_plate_rules.h"
#include "kitchens/waffle/waffle_product_ids.h"
#include "kitchens/waffle/waffle_step_ids.h"
#include "kitchens/waffle/waffle_street.h"
#include "missions/mission_system_manager.h"
#include "platform/sprite_renderer.h"
#include "shell/sound_state.h"
#include "state/level_counters.h"
#include "state/run_context.h"
#include "state/stored_desserts.h"
#include "state/stored_street_counters.h"
#include "tutorial/on_boarding.h"

namespace kalvette {

namespace {

// The dish must stay the plate's first child. Null means the plate has no child or that child has
// no ProductManager, and callers check for it.
ProductManager* DishOn(platform::Node& plate) {
  return plate.ChildCount() > 0 ? plate.Child(0)->GetComponent<ProductManager>() : nullptr;
}

bool NameHas(const platform::Node& n, const char* part) { return n.name.find(part) != std::string::npos; }

// Asks whether a sprite is assigned, not whether the renderer is switched on.
bool HasPicture(const platform::Node& n) {
  const auto* picture = n.GetComponent<platform::SpriteRenderer>();
  return picture && picture->sprite;
}

}  // namespace

// Supply names are worked out when this list is built, while the conditions and actions run at the
// touch. The order matters, because a broad "Containing" rule would take touches from a narrower
// rule placed after it.
TapRules WaffleKitchenManager::Taps() {
  // The action captures the bottle list by reference, which binds to the manager's own member and
  // not to this lambda's parameter. The rules therefore must not outlive the manager.
  auto syrup = [this](const char* prefix, int row, const NodeList& bottles, LessonGate during) {
    return TapRule{
        .name = Named(Supply(prefix, IngredientRow(row))),
        .during = std::move(during),
        .when = [this, row] { return Available(row) && !Holding(); },
        .action = [this, row,
                   &bottles](platform::Node&) { HoldSupply(bottles, IngredientRow(row), SoundState::SFX_SYRUP_PICK); },
        .lesson =
            [this, row](platform::Node&) {
              // The rule needs an empty hand to start, so a full hand here means HoldSupply really
              // took a portion. Without this check the lesson would move on even when the bottle
              // had none.
              if (Holding()) waffle_lessons::SyrupTaken(kWaffleBake + row);
            }};
  };
  // Same shape as the syrup rule, but fruit has no lesson callback and uses the tray sound.
  auto fruit = [this](const char* prefix, int row, const NodeList& bowls) {
    return TapRule{
        .name = Named(Supply(prefix, IngredientRow(row))),
        .during = NoLesson(),
        .when = [this, row] { return Available(row) && !Holding(); },
        .action = [this, row,
                   &bowls](platform::Node&) { HoldSupply(bowls, IngredientRow(row), SoundState::SFX_TOPPING_PICK); }};
  };
  // Shakes are products, not ingredients, so they use product rows and their own availability
  // test.
  auto shake = [this](const char* prefix, int row, const NodeList& glasses) {
    return TapRule{.name = Named(Supply(prefix, ProductRow(row))),
                   .during = NoLesson(),
                   .when = [this, row] { return ShakeAvailable(row) && !Holding(); },
                   .action = [this, row, &glasses](platform::Node&) { HoldShake(glasses, ProductRow(row)); }};
  };
  TapRules rules = {
      {.name = Named("WaffleMaker"),
       .during = During({TapOnWaffleMaker, PrepareSomeWaffle_Level15}),
       .action =
           [](platform::Node&) {
             if (WaffleMaker* maker = WaffleMaker::instance()) {
               // Set before StartNow, so that call already finds the gate raised.
               maker->startGate = true;
               maker->StartNow();
             }
           },
       .anyInput = true},
      {.name = Named("Coin_Gold"),
       .during = NoLesson(),
       .action = [this](platform::Node& pile) { CollectCoinPile(pile); },
       .anyInput = true},
      // A loose waffle only answers the touch with its sound.
      {.name = Named("Waffle"),
       .during = AnyLesson(),
       .action = [](platform::Node&) { Play(SoundState::SFX_ASIAN_PLATE_PICK); },
       .anyInput = true},
      {.name = Containing("Plate", "PlateChunk"),
       .during = During({DragIceCreamDishToCustomer, ServeWaffleToCustomer, ServeWaffleToCustomer_level15,
                         PlaceWaffleOnPlate, PlaceWaffleOnPlate_level15}),
       .action =
           [this](platform::Node& plate) {
             // An empty plate set out by mistake lifts too, so it can be binned.
             ProductManager* dish = DishOn(plate);
             // A place with neither a sprite name nor a picture has nothing to lift. A clean plate
             // set out by PutPlateBase passes through its picture, even if no sprite name has been
             // given to it yet.
             if (!dish || Holding() || (dish->spriteName.empty() && !HasPicture(dish->node()))) return;
             SelectItemFromSlab(dish->node());
           }},
      {.name = Containing("Slab"),
       .during = During({DragIceCreamDishToCustomer, DragWaffleToPlate, DragWaffleToPlate_level15}),
       .when = [this] { return !Holding() && Board() && !Board()->IsBare(); },
       .action = [this](platform::Node&) { HoldStack(); },
       .lesson = [](platform::Node&) { waffle_lessons::StackTaken(); }},
      {.name = Containing("Storage"),
       .during = NoLesson(),
       .when = [this] { return !Holding(); },
       .action = [this](platform::Node& dome) { HoldKept(dome); }},
      {.name = Named(Supply("PlateChunk_", ApplianceRow(platesRow))),
       .during = During({DragIceCreamDishToCustomer, TapOnWafflePlate, TapOnPlateChuck_level15}),
       .action = [this](platform::Node& chunk) { PutPlateBase(chunk); },
       .lesson = [](platform::Node&) { waffle_lessons::PlateSet(); }},
      syrup("ChocolateSyrup_", chocolateSyrupRow, chocolateSyrup,
            During({DragChocolateSyrup, DragChocolateSyrupOnWaffle})),
      syrup("StrawberrySyrup_", strawberrySyrupRow, strawberrySyrup,
            During({DragStrawberySyrupOnTable_Level15, PlaceStrawberySyrupOnTable_Level15})),
      syrup("MapleSyrup_", mapleSyrupRow, mapleSyrup, NoLesson()),
      syrup("BlueberrySyrup_", blueberrySyrupRow, blueberrySyrup,
            During({DragBlueberrySyrup, DragBlueberrySyrupOnTable})),
      fruit("StrawBerry_", strawberryRow, strawberry),
      fruit("Banana_", bananaRow, banana),
      fruit("Blackberry_", blackberryRow, blackberry),
      shake("VanilaMilkShake_", vanillaShakeRow, vanillaShake),
      shake("ChocolateMilkShake_", chocolateShakeRow, chocolateShake),
      {.name = Named(Supply("IceCream_", IngredientRow(iceCreamRow))),
       .during = During({TapOnIceCream_Level15, TapOnIceCreamAgain}),
       .when = [this] { return Available(iceCreamRow) && !Holding(); },
       .action = [this](platform::Node&) { AddIceCream(); },
       .lesson = [](platform::Node&) { waffle_lessons::IceCreamTapped(); }},
      {.name = Containing("DustBin"), .during = AnyLesson(), .action = [this](platform::Node&) { HandleDustBin(); }},
      {.name = Named("Main Beverage"),
       .during = NoLesson(),
       .when = [this] { return !Holding(); },
       .action =
           [this](platform::Node& cup) {
             // The copy must be called exactly "Main Beverage", because the bin's drink rule
             // compares the whole name.
             HoldCopy(cup, "Main Beverage", true, true);
             // Child(2) exists only with three or more children, hence the test. The shadow is
             // hidden in the same branch, so a smaller parent keeps its shadow.
             if (platform::Node* parent = cup.Parent(); parent && parent->ChildCount() > 2) {
               parent->Child(2)->SetActive(false);
               if (platform::Node* shadow = parent->Find("Shadow")) shadow->SetActive(false);
             }
             Play(SoundState::SFX_MAIN_BEVERAGE_SELECT);
           }},
      {.name = Containing("Waffle_"),
       .during = During({DragWaffleToTable, PlaceWaffleOnTable, DragWaffleOnTable_Level15, PlaceWaffleToTable_Level15}),
       .when = [this] { return !Holding(); },
       .action = [this](platform::Node& waffle) { HoldWaffle(waffle); },
       .lesson =
           [this](platform::Node&) {
             // As with syrup, the hand was empty before the action, so this is true only if a
             // waffle was lifted.
             if (Holding()) waffle_lessons::WaffleTaken();
           }},
      CustomerTap(),
      {.name = Named("SpecialItem Parent"),
       .during = NoLesson(),
       .when = [this] { return !Holding() && Global::CupCakeCount.Get() != 0; },
       .action = [this](platform::Node& stand) { HoldCupcake(stand); }},
  };
  return rules;
}

// A copy of the supply's hidden portion: a ladle of syrup or a handful of fruit.
void WaffleKitchenManager::HoldSupply(const NodeList& list, Row row, SoundState sound) {
  // The cast turns a negative level into a huge index, so the one size test below catches both
  // ends. With three bottles, levels 0 to 2 find a node, while 3 or -1 finds none.
  const auto level = static_cast<std::size_t>(EffectiveLevel(row));
  platform::Node* supply = level < list.size() ? list[level].Get() : nullptr;
  platform::Node* portion = supply ? supply->Find("Portion") : nullptr;
  if (!portion) return;
  // The copy is made from the portion but takes the supply's name, not "Portion".
  platform::Node& copy = HoldCopy(*portion, supply->name, true, false);
  // The portion is kept hidden on its supply, so its copy has to be shown.
  copy.SetActive(true);
  Play(sound);
}

void WaffleKitchenManager::HoldShake(const NodeList& list, Row row) {
  const auto level = static_cast<std::size_t>(EffectiveLevel(row));
  platform::Node* glass = level < list.size() ? list[level].Get() : nullptr;
  if (!glass) return;
  HoldCopy(*glass, "", true, false);
  // The glass stays on the counter; the copy is what is served.
  itemSelected = platform::Ref<platform::Node>(glass);
  // Set after HoldCopy. With the first flag up, OntoBoard and the fruit branch of OntoPlate refuse
  // the glass; the second lets a customer take it.
  isItemSelected = canMatchWithCustomers = true;
  Play(SoundState::SFX_MILKSHAKE_PICK);
}

void WaffleKitchenManager::HoldWaffle(platform::Node& waffle) {
  // The copy keeps the slot's name: the drop code finds "Waffle_" in it, and UsedUp hands it to
  // the maker to free that slot.
  HoldCopy(waffle, waffle.name, true, true);
  // A waffle is not served as it is; it goes on the board first.
  isItemSelected = canMatchWithCustomers = false;
  Play(SoundState::SFX_PICK_WAFFLE_ICECREAM);
}

void WaffleKitchenManager::HoldStack() {
  platform::Node* board = waffleSlab.Get();
  if (!board) return;
  // OntoPlate, UnderDome, UsedUp and the bin all recognise a stack by "Slab" in its name, so a new
  // name here must keep that word.
  platform::Node& copy = HoldCopy(*board, "Slab(Clone)", false, false);
  // Only x is read, so the stack must be scaled equally on both axes.
  scaleX = scaleY = copy.LocalScale().x;
  // The board stays the source: HeldStack reads the contents from it and not from the copy. It is
  // hidden only after the copy is made.
  itemSelected = platform::Ref<platform::Node>(board);
  board->SetActive(false);
  // With this flag up, OntoBoard turns the stack away, so a stack cannot be dropped back on the
  // board as an ingredient.
  isItemSelected = true;
  canMatchWithCustomers = false;  // a stack is served only on a plate
  Play(SoundState::SFX_PICK_WAFFLE_ICECREAM);
}

// A stack kept under a dome is lifted like the board's; the dome shows
// empty until the stack lands somewhere or comes back.
void WaffleKitchenManager::HoldKept(platform::Node& dome) {
  ProductManager* kept = dome.ChildCount() > 0 ? dome.Child(0)->GetComponent<ProductManager>() : nullptr;
  if (!kept || kept->IsBare()) return;
  platform::Node& stack = kept->node();
  platform::Node& copy = HoldCopy(stack, "Slab(Clone)", false, false);
  copy.SetActive(true);
  scaleX = scaleY = copy.LocalScale().x;
  // Pointing at the dome's own stack, not the board, is what makes a later drop empty the dome.
  itemSelected = platform::Ref<platform::Node>(&stack);
  stack.SetActive(false);
  isItemSelected = true;
  canMatchWithCustomers = false;
  Play(SoundState::SFX_PICK_WAFFLE_ICECREAM);
}

void WaffleKitchenManager::HoldCupcake(platform::Node& stand) {
  if (stand.ChildCount() == 0) return;
  // Pieces go from the first child onwards as the stock falls: with four children, a stock of 4
  // gives index 0, 3 gives 1 and 1 gives 3. A stock above four would go negative and is held at 0.
  const int index = std::clamp(stand.ChildCount() - Global::CupCakeCount.Get(), 0, stand.ChildCount() - 1);
  SpecialItem2* cakes = SpecialItem2::instance();
  // Without a stand instance the place is passed as -1.
  HoldStandPiece(*stand.Child(index), cakes, cakes ? cakes->NextPlace() : -1);
  Play(SoundState::SFX_SELECT_APPETIZER);
}

// The first free plate place in use takes a clean plate.
void WaffleKitchenManager::PutPlateBase(platform::Node& chunk) {
  // The range is half open, so end itself is not used. If no place qualifies, the loop ends with
  // no sound and nothing changed.
  const auto [begin, end] = InUse({slab, ApplianceRow(platePlacesRow), 0});
  auto* picture = chunk.GetComponent<platform::SpriteRenderer>();
  for (int i = begin; i < end; ++i) {
    platform::Node* plate = slab[static_cast<std::size_t>(i)].Get();
    if (!plate || !plate->ActiveInHierarchy()) continue;
    auto* details = plate->GetComponent<PlateDetails>();
    ProductManager* dish = DishOn(*plate);
    // isEmpty means that no clean plate has been set out here, not that the plate has no food.
    // Clearing it below is what lets OntoPlate accept drops.
    if (!details || !dish || !details->isEmpty || !details->isUnlocked) continue;
    details->isEmpty = false;
    platform::Node& item = dish->node();
    item.SetActive(true);
    if (auto* r = item.GetComponent<platform::SpriteRenderer>()) {
      r->SetEnabled(true);
      // Uses the sprite of the touched pile; a pile without one leaves the plate's earlier sprite
      // in place.
      if (picture && picture->sprite) r->sprite = picture->sprite;
    }
    dish->canPutIngredients = true;
    // A plate set out costs the plates row's price, so binning it empty charges it.
    const Row plates = ApplianceRow(platesRow);
    dish->productPrice =
        street_rows::CapacityAt(WaffleStreet::kCity, plates, street_rows::StoredLevel(WaffleStreet::kCity, plates));
    Play(SoundState::SFX_PLATE_PUT_DOWN);
    OnPlateChanged(i);
    return;
  }
}

// Ice cream goes straight to the board and is never held. The scoop sound plays even if the board
// refuses it, but the landing sound and the dish counter wait for OntoBoard to accept.
void WaffleKitchenManager::AddIceCream() {
  ProductManager* board = Board();
  if (!board) return;
  Play(SoundState::SFX_PICK_WAFFLE_ICECREAM);
  if (WafflePlateRules::OntoBoard(*board, kIceCream)) {
    Play(SoundState::SFX_DROP_WAFFLE_ICECREAM_ON_PLATE);
    Global::NoOfIceCreamDishesMade.Set(Global::NoOfIceCreamDishesMade.Get() + 1);
  }
}

// --- drop targets ---

DropTargets WaffleKitchenManager::Drops() {
  return {BoardTarget(), PlateTarget(), DomeTarget(), CustomerTarget(), DustBinTarget()};
}

DropTarget WaffleKitchenManager::BoardTarget() {
  // Neither node is passed on, because OntoBoard reads the held item from selectedObject and the
  // target from Board().
  return {.name = Containing("Slab"), .drop = [this](platform::Node&, platform::Node&) { return OntoBoard(); }};
}

DropTarget WaffleKitchenManager::PlateTarget() {
  return {.name = Containing("Plate", "PlateChunk"),
          .drop = [this](platform::Node& plate, platform::Node&) { return OntoPlate(plate); }};
}

DropTarget WaffleKitchenManager::DomeTarget() {
  return {.name = Containing("Storage"),
          .drop = [this](platform::Node& dome, platform::Node&) { return UnderDome(dome); }};
}

// Follows itemSelected to the real stack, whether on the board or under a dome. It falls back to
// the board when there is no source or the source carries no ProductManager, so its answer changes
// once itemSelected is cleared.
ProductManager* WaffleKitchenManager::HeldStack() const {
  platform::Node* source = itemSelected.Get();
  ProductManager* stack = source ? source->GetComponent<ProductManager>() : nullptr;
  return stack ? stack : Board();
}

// Call this only after the target has taken the contents: it empties the source stack, clears the
// selection, destroys the held copy and frees the maker's slot.
void WaffleKitchenManager::UsedUp(platform::Node& held) {
  // Copied, not referenced, because DestroySelected removes the held node and the maker still
  // needs the name afterwards.
  const std::string name = held.name;
  const bool fromMaker = name.find("Waffle_") != std::string::npos;
  const bool stack = name.find("Slab") != std::string::npos;
  if (stack) {
    // Must run before itemSelected is cleared. Otherwise a stack lifted from a dome would resolve
    // to the board, and the board would be emptied while the dome kept its stack.
    if (ProductManager* source = HeldStack()) {
      source->Reset();
      source->node().SetActive(true);
    }
    if (platform::Node* board = waffleSlab.Get()) board->SetActive(true);
    itemSelected = {};
    isItemSelected = false;
  }
  // The selection is cleared first, so DestroySelected runs with no source left to act on.
  if (fromMaker) {
    itemSelected = {};
    isItemSelected = false;
  }
  DestroySelected();
  if (fromMaker)
    if (WaffleMaker* maker = WaffleMaker::instance()) maker->Reset(name);
}

DropResult WaffleKitchenManager::OntoBoard() {
  platform::Node* held = selectedObject.Get();
  ProductManager* board = Board();
  auto* tag = held ? held->GetComponent<IngredientDetails>() : nullptr;
  // Only an item with an ingredient tag can go on the board. An item flagged as selected is
  // refused too, unless it is a waffle by name.
  if (!held || !board || !tag || (isItemSelected && !NameHas(*held, "Waffle_"))) return DropResult::back;
  // A refusal returns before any sound or UsedUp, so the item goes back unspent.
  if (!WafflePlateRules::OntoBoard(*board, tag->ID)) return DropResult::back;
  Play(tag->ID == kWaffleBake || tag->ID == kIceCream ? SoundState::SFX_DROP_WAFFLE_ICECREAM_ON_PLATE
                                                      : SoundState::SFX_SYRUP_ON_WAFFLE_ICECREAM);
  // The tag belongs to the held node, which UsedUp destroys, so the id is saved for the lesson
  // calls below.
  const int id = tag->ID;
  UsedUp(*held);
  if (id == kWaffleBake) waffle_lessons::WaffleOnBoard();
  if (waffle_ids::IsSyrup(id)) waffle_lessons::SyrupOnBoard(id);
  return DropResult::stays;
}

DropResult WaffleKitchenManager::OntoPlate(platform::Node& plate) {
  platform::Node* held = selectedObject.Get();
  ProductManager* dish = DishOn(plate);
  auto* details = plate.GetComponent<PlateDetails>();
  // A place with no clean plate set out takes nothing.
  if (!held || !dish || !details || details->isEmpty) return DropResult::back;
  if (NameHas(*held, "Slab")) {
    ProductManager* stack = HeldStack();
    // The stack is handed to the dish here, before UsedUp resets its source; the other way round
    // the plate would receive an emptied stack.
    if (!stack || !WafflePlateRules::StackOntoPlate(*dish, *stack)) return DropResult::back;
    Play(SoundState::SFX_DROP_WAFFLE_ICECREAM_ON_PLATE);
    UsedUp(*held);
    OnPlateChanged(details->ID);
    waffle_lessons::StackPlated();
    return DropResult::stays;
  }
  auto* tag = held->GetComponent<IngredientDetails>();
  // Syrups and loose waffles have tags as well, but only fruit goes straight on a plate; the
  // others reach it as part of a stack.
  if (!tag || isItemSelected || !waffle_ids::IsFruit(tag->ID)) return DropResult::back;
  // The one-plate mission: the first plate a fruit goes on, and whether every
  // fruit since went on it; a fruit on any other plate clears it for good.
  if (previousPlateID == -1) previousPlateID = details->ID;
  // On level 10, fruit on plate 2 and again on plate 2 keeps this true. Fruit on plate 0 then
  // makes it false and stores -2, so a return to plate 2 stays false, as no plate matches -2.
  Global::isLevelCompleteUsingOneTableTop = details->ID == previousPlateID && Global::levelNumber == 10;
  if (details->ID != previousPlateID) previousPlateID = -2;
  // SetPlateItems reports success through this static flag, not a return value. It is cleared
  // before the call so an old success cannot count, and again after it is read.
  ProductManager::added = false;
  dish->SetPlateItems(tag->ID);
  if (!ProductManager::added) return DropResult::back;
  ProductManager::added = false;
  Play(SoundState::SFX_TOPPING_ON_PLATE);
  // Fruit is a copy of a portion whose tray stays on the counter, so there is no source to reset
  // and UsedUp is not needed.
  DestroySelected();
  OnPlateChanged(details->ID);
  return DropResult::stays;
}

// Only a finished stack (with its syrup) is kept, one to a dome, and never
// while a guide step plays. Once every dome holds a waffle the mission hears.
DropResult WaffleKitchenManager::UnderDome(platform::Node& dome) {
  platform::Node* held = selectedObject.Get();
  ProductManager* kept = dome.ChildCount() > 0 ? dome.Child(0)->GetComponent<ProductManager>() : nullptr;
  if (TutorialStepRunning() || !held || !kept || !NameHas(*held, "Slab")) return DropResult::back;
  ProductManager* stack = HeldStack();
  // A stack dropped on its own dome must go back: source and target are the same object, so UsedUp
  // would empty the stack that had just been kept.
  if (!stack || stack == kept || !WafflePlateRules::StackUnderDome(*kept, *stack)) return DropResult::back;
  // Lifting a stack hides this node, so it must be shown again, also because the count below skips
  // hidden stacks.
  kept->node().SetActive(true);
  Play(SoundState::SFX_DROP_WAFFLE_ICECREAM_ON_PLATE);
  // Runs before the count, so a stack moved from one dome to another leaves the first one empty
  // and the domes do not pass as full.
  UsedUp(*held);
  // Starts false when there are no domes, so an empty list cannot meet the mission. The loop stops
  // at the first dome that is missing its stack, hidden or without a waffle: with three domes and
  // two filled, it stays unmet.
  bool full = !domes.empty();
  for (std::size_t i = 0; i < domes.size() && full; ++i) {
    ProductManager* k = Kept(static_cast<int>(i));
    full = k && k->node().ActiveSelf() && k->Holds(kWaffleBake);
  }
  if (full) {
    // Set before CheckMissions, so the check already sees it. Nothing in this function lowers it
    // again.
    Global::isAlldoomFilled = true;
    MissionSystemManager::CheckMissions();
  }
  return DropResult::stays;
}

}  // namespace kalvette
