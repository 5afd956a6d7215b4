// What each object of the pasta kitchen does when touched, and where a held
// item may land. Rules are tried in order; the lesson steps listed are those
// during which a rule still works.

#include "appliances/dessert_stand.h"
#include "kitchen/ingredients.h"
#include "kitchen/plate_details.h"
#include "kitchen/product_manager.h"
#include "kitchen/street.h"
#include "kitchens/pasta/bruschetta_stand.h"
#include "kitchens/pasta/kitchen_manager.h"
#include "kitchens/pasta/pasta_step_ids.h"
#include "missions/mission_system_manager.h"
#include "platform/collider.h"
#include "platform/scene.h"
#include "shell/sound_state.h"
#include "state/level_counters.h"
#include "state/session_state.h"
#include "state/stored_desserts.h"
#include "state/stored_ftue.h"
#include "tutorial/lesson_flow.h"
#include "tutorial/step_ids.h"

namespace kalvette {

namespace {

// Gives null for a level below zero or past the list's end, and callers take that as nothing to
// pick up.
platform::Node* Source(const NodeList& list, int level) {
  if (level < 0 || level >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<std::size_t>(level)].Get();
}

// A plate keeps its dish node even while empty, so the node's presence proves nothing. A dish
// counts as seen when it is active, its renderer is on and a sprite is set.
bool ShowsPicture(platform::Node& node) {
  auto* r = node.GetComponent<platform::SpriteRenderer>();
  return node.ActiveInHierarchy() && r && r->Enabled() && r->sprite;
}

}  // namespace

// Levels are read while the list is built, and some go into the names the rules match, so a list
// kept across an upgrade would still look for the old names. The actions capture this, so the list
// must not outlive the kitchen.
TapRules KitchenManager::Taps() {
  const int i2 = EffectiveLevel(IngredientRow(cheeseRow));
  const int i3 = EffectiveLevel(IngredientRow(oliveRow));
  const int i6 = EffectiveLevel(IngredientRow(basilRow));
  // The list of pieces is captured by reference and not copied, so pass one that outlives the
  // rule. The level is copied and stays as it was when the rules were built.
  auto topping = [this](const NodeList& pieces, int level) {
    return [this, &pieces, level](platform::Node&) {
      if (platform::Node* source = Source(pieces, level)) {
        HoldCopy(*source, "", false, false);
        Play(SoundState::SFX_PICK2);
      }
    };
  };
  // Serves both sauce colours, whether the sauce stands on a pan or in a warmer slot. The sauce
  // itself is held, not a copy, and its parent is still read afterwards, here and in KeepWarm, to
  // tell where it came from.
  auto ownSauce = [this](platform::Node& sauce) {
    HoldItself(sauce, true);
    platform::Node* parent = sauce.Parent();
    // A parent named Storage without a HoldHome is a warmer slot. Its second child is hidden once
    // the sauce is lifted, and the child count is checked first so that Child(1) exists.
    if (parent && !HasHomeParent(sauce) && parent->name.find("Storage") != std::string::npos &&
        parent->ChildCount() > 1) {
      parent->Child(1)->SetActive(false);
    }
    Play(SoundState::SFX_PICK_PAN);
  };
  return {
      {.name = Named("Ingredient1_Raw" + std::to_string(EffectiveLevel(IngredientRow(redSauceRow)))),
       .during = During({tapOnRedSauceMsg}),
       .action = [this](platform::Node&) { StartSaucePan(false); },
       .anyInput = true},
      {.name = Named("Ingredient5_Raw" + std::to_string(EffectiveLevel(IngredientRow(whiteSauceRow)))),
       .during = During({tapOnWhiteSauce, tapOnWhiteSauceAgain}),
       .action = [this](platform::Node&) { StartSaucePan(true); },
       .anyInput = true},
      {.name = Named("Coin_Gold"),
       .during = During({firstEarningMsg}),
       .action = [this](platform::Node& pile) { CollectCoins(pile); },
       .anyInput = true},
      {.name = Containing("Plate"),
       .during = During({pastaReadyToServeMsg}),
       .action =
           [this](platform::Node& plate) {
             if (plate.ChildCount() == 0) return;
             platform::Node& dish = *plate.Child(0);
             auto* manager = dish.GetComponent<ProductManager>();
             // A dish counts as empty when it has neither a key nor a product id. One with a key
             // but product -1 still goes through and can be picked up.
             if (!manager || (manager->spriteName.empty() && manager->productID == -1)) return;
             if (ShowsPicture(dish)) SetPicture(plate, false);
             SelectItemFromSlab(dish);
             SizeHeldLikeItsDish(dish);
           },
       // Only a pasta in the hand moves the guide on: a touch on an empty plate or the board around the plates
       // picks nothing up, and the next step takes its drag from the hand alone.
       .lesson =
           [this](platform::Node&) {
             if (Holding()) lessons::Swap(pastaReadyToServeMsg, dropPastaHereMsg);
           }},
      {.name = Named(Tray(redPasta)),
       .during = During({tapOnPastaMsg}),
       .action = [this](platform::Node& tray) { PutBase(tray, 0, ApplianceRow(redPlates), false); },
       .lesson = [](platform::Node&) { lessons::SwapLater(tapOnPastaMsg, tapOnRedSauceMsg, 1); }},
      {.name = Named(Tray(whitePasta)),
       .during = During({youCanServeWhiteSaucePasta}),
       .action = [this](platform::Node& tray) { PutBase(tray, 3, ApplianceRow(whitePlates), true); },
       .lesson = [](platform::Node&) { lessons::Swap(youCanServeWhiteSaucePasta, tapOnWhiteSauce); }},
      {.name = Named(CookedRed()),
       .during = During({tapNPourRedSauceMsg}),
       .action = ownSauce,
       .lesson = [](platform::Node&) { lessons::Swap(tapNPourRedSauceMsg, pourRedSauceHereMsg); }},
      {.name = Named(CookedWhite()),
       .during = During({whiteSauceIsReady, savedByFoodWarmer}),
       .action = ownSauce,
       .lesson =
           [](platform::Node&) {
             // Two lesson steps can lead to this touch. Swap tells whether it moved the guide, so
             // the warmer's step is tried when the ready-sauce step was not the one showing.
             if (!lessons::Swap(whiteSauceIsReady, pourWhiteSauceHere))
               lessons::Swap(savedByFoodWarmer, foodWarmerIntro);
           }},
      {.name = Named(Tray(cheeseRow)), .during = NoLesson(), .action = topping(sandwichCheese, i2)},
      {.name = Named(Tray(oliveRow)), .during = NoLesson(), .action = topping(sandwichLettuce, i3)},
      {.name = Named(Tray(basilRow)), .during = NoLesson(), .action = topping(whitePastaBasil, i6)},
      {.name = Containing(BurntRed()),
       .during = During({sauceBurnedMsg}),
       .action = [this](platform::Node& burnt) { HoldItself(burnt, false); },
       .lesson = [](platform::Node&) { lessons::Swap(sauceBurnedMsg, dropSauceInDustbinMsg); }},
      {.name = Containing(BurntWhite()),
       .during = During({sauceBurnedMsg}),
       .action = [this](platform::Node& burnt) { HoldItself(burnt, false); },
       .lesson = [](platform::Node&) { lessons::Swap(sauceBurnedMsg, dropSauceInDustbinMsg); }},
      {.name = Containing("DustBin"), .during = AnyLesson(), .action = [this](platform::Node&) { HandleDustBin(); }},
      {.name = Named("Main Beverage"),
       .during = During({coffeeReadyTapAndHandOverMsg}),
       .action =
           [this](platform::Node& cup) {
             HoldCopy(cup, "Main Beverage", true, true);
             if (platform::Node* parent = cup.Parent(); parent && parent->ChildCount() > 2) {
               parent->Child(2)->SetActive(false);
             }
             Play(SoundState::SFX_MAIN_BEVERAGE_SELECT);
           },
       .lesson = [](platform::Node&) { lessons::Swap(coffeeReadyTapAndHandOverMsg, dropCoffeeHereMsg); }},
      {.name = Containing("Appetizer", "Raw"),
       .during = During({garlicBreadReadyMsg}),
       .action =
           [this](platform::Node& bread) {
             platform::Node& copy = HoldCopy(bread, "Appetizer", true, true);
             copy.SetLocalScale({0.8f, 0.8f, copy.LocalScale().z});
             // scaleX and scaleY hold the size a held item gets back when it is put down, so they
             // have to match the 0.8 just given to the copy.
             scaleX = scaleY = 0.8f;
             if (platform::Node* parent = bread.Parent()) SetPicture(*parent, false);
             Play(SoundState::SFX_PICK3);
           },
       .lesson = [](platform::Node&) { lessons::Swap(garlicBreadReadyMsg, dropGarlicBreadMsg); }},
      CustomerTap(),
      {.name = Named("Appetizer_Raw"),
       .during = During({makeGarlicBreadMsg}),
       .action = [this](platform::Node&) { StartGarlicOven(); }},
      {.name = Named("SpecialItem2"),
       .during = NoLesson(),
       .when = [] { return Global::SI_2_Count.Get() != 0; },
       .action = [this](platform::Node& stand) { HoldDessertPiece(stand); }},
      // The bruschetta never runs out: its board only has to be bought.
      {.name = Named("SpecialItem1"),
       .during = NoLesson(),
       .when = [] { return Global::IsSpecialItem_1_Unlocked.Get() != 0; },
       .action = [this](platform::Node& board) { HoldBruschetta(board); }},
  };
}

// Tells a cooker's pan from a warmer slot: the pan's parent carries a HoldHome, which must hear
// when the sauce is gone. A true result also means that the parent exists, and KeepWarm relies on
// that.
bool KitchenManager::HasHomeParent(const platform::Node& item) {
  platform::Node* parent = item.Parent();
  if (!parent) return false;
  for (const auto& c : parent->Components()) {
    if (dynamic_cast<HoldHome*>(c.get())) return true;
  }
  return false;
}

// Lays the tray's ingredient on the first free, unlocked plate of its row and stops, so one touch
// places one pasta. With all plates full or locked nothing happens. Red starts at slot 0 and white
// at slot 3, and the white row's capacity is an end slot instead of a number of plates.
void KitchenManager::PutBase(platform::Node& tray, int firstPlate, Row capacityRow, bool endIndex) {
  auto* tag = tray.GetComponent<IngredientDetails>();
  if (!tag) return;
  const StationList plates{slab, capacityRow, firstPlate,
                           endIndex ? StationList::Capacity::endIndex : StationList::Capacity::count};
  // The range is half open: begin 3 and end 5 try slots 3 and 4. The loop indexes slab without a
  // check of its own, so end must not pass the slab's size.
  const auto [begin, end] = InUse(plates);
  for (int i = begin; i < end; ++i) {
    platform::Node* plate = slab[static_cast<std::size_t>(i)].Get();
    if (!plate || !plate->ActiveInHierarchy() || plate->ChildCount() == 0) continue;
    auto* details = plate->GetComponent<PlateDetails>();
    auto* manager = plate->Child(0)->GetComponent<ProductManager>();
    if (!details || !manager || !details->isEmpty || !details->isUnlocked) continue;
    // The plate is marked as used before it is filled, so the next touch goes on to the next
    // plate. OnPlateChanged comes last, when the dish already has its new content.
    details->isEmpty = false;
    manager->SetPlateItems(tag->ID);
    OnPlateChanged(i);
    return;
  }
}

// The stock is not looked at here; the tap rule lets the touch through while SI_2_Count is not
// zero.
void KitchenManager::HoldDessertPiece(platform::Node& stand) {
  // The touch box sits on the stand, which also wears its padlock: the
  // slice is counted in the stand's row of pieces. The stand remembers the
  // slice in the hand, and its marker leaves it.
  platform::Node* pieces = stand.Parent();
  if (!pieces) return;
  HoldNextStandPiece(*pieces);
  Play(SoundState::SFX_PICK2);
}

// Puts a copy of the board's second child in the hand and lowers no count, which is why the board
// does not run out. Nothing happens if the stand or that child does not exist.
void KitchenManager::HoldBruschetta(platform::Node& board) {
  platform::Node* pieces = board.Parent();
  SpecialItem1* stand = SpecialItem1::instance();
  if (!pieces || pieces->ChildCount() < 2 || !stand) return;
  platform::Node& slice = *pieces->Child(1);
  platform::Node& copy = HoldCopy(slice, "SpecialItem1", true, true);
  copy.SetLocalScale({1, 1, copy.LocalScale().z});
  // This refers to the slice on the board, not to the copy in the hand.
  stand->selectedPeace = platform::Ref<platform::Node>(&slice);
  Play(SoundState::SFX_PICK2);
}

// --- drop targets ---

DropTargets KitchenManager::Drops() { return {PlateTarget(), CustomerTarget(), WarmerTarget(), DustBinTarget()}; }

// The flag isItemSelected splits both handlers: when set, the hand has a copy that must go home,
// otherwise a sauce or topping that may go on the plate.
DropTarget KitchenManager::PlateTarget() {
  return {
      .name = Containing("Plate"),
      .hover = [this](platform::Node& plate, platform::Node& held, bool) { HoverPlate(plate, held); },
      .drop =
          [this](platform::Node& plate, platform::Node&) {
            if (isItemSelected) {
              LessonReturnSwap();
              return DropResult::back;  // a held copy of a dish, cup, bread or slice goes home
            }
            PutSelectedToTarget(plate);
            // The first flag latches: once true, no later drop clears it here. The second is
            // worked out anew on each such drop and can fall back to false. Both are set before
            // CheckMissions runs.
            if (!Global::isMainDishMadeInKitchen) Global::isMainDishMadeInKitchen = AnyPlateHoldsDish(false);
            Global::isPastasInAllPlates = AnyPlateHoldsDish(true);
            MissionSystemManager::CheckMissions();
            return DropResult::stays;
          },
      .arrive =
          [this](platform::Node& plate, platform::Node&) {
            if (isItemSelected) {
              EnableItem();
              DestroySelected();
              LessonReturnSwap();
              return;
            }
            PutSelectedToTarget1(plate);
          },
  };
}

// With all set, asks whether every slot holds a finished dish, otherwise whether at least one
// does. Product ids 0, -1, 5 give false for all and true for any. Locked and missing plates count
// as having no dish, and an empty slab gives back the value of all.
bool KitchenManager::AnyPlateHoldsDish(bool all) const {
  for (const auto& plate : slab) {
    platform::Node* p = plate.Get();
    auto* manager = p && p->ChildCount() > 0 ? p->Child(0)->GetComponent<ProductManager>() : nullptr;
    const bool dish = manager && manager->productID != -1;
    if (all && !dish) return false;
    if (!all && dish) return true;
  }
  return all;
}

// Gives feedback during a drag and leaves the dish as it is. An item outside the table changes
// nothing, a plate of the wrong row or without a visible dish rests the plates, a refused dish
// shrinks the grown plate, and a fitting one grows.
void KitchenManager::HoverPlate(platform::Node& plate, platform::Node& held) {
  // What a held sauce or topping may land on: plates by number, the digits
  // of a dish key that already hold it, and which plates to shrink first.
  struct Feedback {
    std::string name;
    bool red;  // plates below 3 (red) or above 2 (white)
    // The digits are ingredient ids. The first is the other row's pasta, 4 for red items and 0 for
    // white ones, and the second is the item itself. A key with a 1 refuses more red sauce but
    // still takes cheese, which looks for 4 and 2.
    char refuse[2];
    // Half open, so with six plates red sauce resets 0 to 2 and white sauce 3 to 5.
    int resetFrom, resetTo;
  };
  const int n = static_cast<int>(slab.size());
  // Sauces are held themselves and match by their plain names, while toppings are held as copies
  // and match by the tray's name with (Clone) after it.
  const Feedback table[] = {
      {CookedRed(), true, {'4', '1'}, 0, n / 2},
      {CookedWhite(), false, {'0', '5'}, 3, n},
      {Tray(cheeseRow) + "(Clone)", true, {'4', '2'}, 0, n},
      {Tray(oliveRow) + "(Clone)", true, {'4', '3'}, 0, n},
      {Tray(basilRow) + "(Clone)", false, {'0', '6'}, 0, n},
  };
  const Feedback* kind = nullptr;
  for (const Feedback& f : table) {
    if (held.name == f.name) kind = &f;
  }
  if (!kind) return;
  auto* details = plate.GetComponent<PlateDetails>();
  platform::Node* dish = plate.ChildCount() > 0 ? plate.Child(0) : nullptr;
  const bool inRange = details && (kind->red ? details->ID < 3 : details->ID > 2);
  if (!dish || !ShowsPicture(*dish) || !inRange) {
    RestPlates();
    return;
  }
  auto* manager = dish->GetComponent<ProductManager>();
  if (!manager || manager->spriteName.empty()) return;
  const std::string& key = manager->spriteName;
  // Searching for one character works as long as ingredient ids have a single digit; an id of 10
  // would read as both 1 and 0.
  if (key.find(kind->refuse[0]) != std::string::npos || key.find(kind->refuse[1]) != std::string::npos) {
    if (platform::Node* grown = scaledPlatformPlate.Get()) {
      grown->SetLocalScale({platesOrignalScale, platesOrignalScale, grown->LocalScale().z});
    }
    scaledPlatformPlate = {};
    return;
  }
  // This has to run before the growth below, as the plate under the hand lies in the same range
  // and would be shrunk again.
  for (int i = kind->resetFrom; i < kind->resetTo && i < n; ++i) {
    if (platform::Node* p = slab[static_cast<std::size_t>(i)].Get()) {
      p->SetLocalScale({platesOrignalScale, platesOrignalScale, 1});
    }
  }
  // The size is counted from the resting scale, not the present one, so repeated calls over one
  // plate do not add up: 1.0 with a growth of 0.1 stays at 1.1.
  const float grown = platesOrignalScale + look.plateGrowth;
  plate.SetLocalScale({grown, grown, plate.LocalScale().z});
  scaledPlatformPlate = platform::Ref<platform::Node>(&plate);
}

// The arrive handler throws the result away, so on that path KeepWarm itself has to send home what
// the warmer does not take.
DropTarget KitchenManager::WarmerTarget() {
  return {.name = Containing("Storage"),
          .drop = [this](platform::Node& slot, platform::Node& held) { return KeepWarm(slot, held, false); },
          .arrive = [this](platform::Node& slot, platform::Node& held) { KeepWarm(slot, held, true); }};
}

// The held node does not move into the slot. Its name, id, price and pictures are written to the
// slot's first child, and then the node it came from is emptied and hidden. Whatever is read from
// the held node must therefore be read before that clearing starts.
DropResult KitchenManager::KeepWarm(platform::Node& slot, platform::Node& held, bool fromGlide) {
  const bool red = held.name == CookedRed();
  const bool white = held.name == CookedWhite();
  if (!red && !white) {
    if (!fromGlide) return DropResult::back;
    // Arrived from the glide: a burnt sauce stays with its pan, anything else goes home now.
    if (held.name == BurntRed() || held.name == BurntWhite()) {
      // A burnt sauce is held as itself, so it is set back at its old place and size and not sent
      // through DestroySelected. The hand's state is then cleared.
      held.SetPosition(itemPos);
      held.SetLocalScale({scaleX, scaleY, held.LocalScale().z});
      scaleX = scaleY = 0;
      doScale = true;
      selectedObject = {};
    } else {
      EnableItem();
      DestroySelected();
    }
    return DropResult::stays;
  }
  if (slot.ChildCount() == 0) return DropResult::back;
  const int id = red ? 1 : 5;
  const char* layer = red ? "RedSauce" : "WhiteSauce";
  // With its collider off, a filled slot no longer takes touches of its own; it is turned on again
  // when the sauce leaves.
  if (auto* collider = slot.GetComponent<platform::BoxCollider>()) collider->SetEnabled(false);
  platform::Node& kept = *slot.Child(0);
  kept.SetActive(true);
  // The kept sauce takes over the name so that the tap rule for cooked sauce, and a later call of
  // this method, recognise it.
  kept.name = held.name;
  auto* tag = kept.GetComponent<IngredientDetails>();
  if (!tag) tag = &kept.AddComponent<IngredientDetails>();
  tag->ID = id;
  tag->price = street_rows::PriceAt(street().City(), IngredientRow(id), StoredLevel(IngredientRow(id)));
  tag->XP = Ingredients::IngredientXP[static_cast<std::size_t>(id)];

  auto* heldPicture = held.GetComponent<platform::SpriteRenderer>();
  SetSpriteOf(kept, heldPicture ? heldPicture->sprite : nullptr, look.slotItemOrder);
  platform::Node* parent = held.Parent();
  const bool fromSlot = parent && !HasHomeParent(held) && parent->name.find("Storage") != std::string::npos;
  if (parent && kept.ChildCount() > 0) {
    // A sauce coming from another slot has its picture in a child named Sauce, one from a pan in a
    // child named after its colour.
    platform::Node* sauce = held.Find(fromSlot ? "Sauce" : layer);
    auto* sauceRenderer = sauce ? sauce->GetComponent<platform::SpriteRenderer>() : nullptr;
    SetSpriteOf(*kept.Child(0), sauceRenderer ? sauceRenderer->sprite : nullptr, look.slotItemOrder + 1);
  }
  // The slot has a marker for each colour, and the kept pan and its sauce take their places from
  // it. Without a marker they stay where the last sauce left them.
  if (platform::Node* marker = slot.Find(layer)) {
    kept.SetLocalPosition(marker->LocalPosition());
    if (kept.ChildCount() > 0 && marker->ChildCount() > 0) {
      kept.Child(0)->SetLocalPosition(marker->Child(0)->LocalPosition());
    }
  }
  Play(SoundState::SFX_HOT_PLATE);
  // The first white sauce ever kept warm is marked for the first-session report.
  if (!red && !Global::IsFTUE028_WhiteSaucePastaFTUEDone.Get()) {
    Global::IsFTUE028_WhiteSaucePastaFTUEDone.Set(true);
    Global::ftue_temp_container[1] = true;
  }
  lessons::SauceKept();

  // The sauce has left where it was: a pan starts over, another warmer slot
  // is free again (also when the sauce was dragged on during its glide home).
  if (HasHomeParent(held)) {
    for (const auto& c : parent->Components()) {
      if (auto* home = dynamic_cast<HoldHome*>(c.get())) home->Taken();
    }
  } else if (fromSlot) {
    if (auto* collider = parent->GetComponent<platform::BoxCollider>()) collider->SetEnabled(true);
    if (auto* heldTag = held.GetComponent<IngredientDetails>()) {
      // The emptied node stays in its slot to be used again, so its id, price and name are reset;
      // under the new name the sauce's tap rule no longer matches it.
      heldTag->ID = -1;
      heldTag->price = 0;
    }
    held.name = "Cooked Ingredients";
  }
  // The source goes back to where it was picked up, but hidden and without a picture. The scale
  // has to be restored before scaleX and scaleY are set to zero.
  held.SetPosition(itemPos);
  if (heldPicture) heldPicture->sprite = nullptr;
  held.SetLocalScale({scaleX, scaleY, held.LocalScale().z});
  held.SetActive(false);
  scaleX = scaleY = 0;
  doScale = true;
  // (A cooker's pan heard Taken above and is already cooking the next sauce.)
  selectedObject = {};
  return DropResult::taken;
}

// A null sprite clears the picture, and a node without a renderer is left alone.
void KitchenManager::SetSpriteOf(platform::Node& node, std::shared_ptr<platform::Sprite> sprite, int order) {
  if (auto* r = node.GetComponent<platform::SpriteRenderer>()) {
    r->sprite = std::move(sprite);
    r->sortingOrder = order;
  }
}

}  // namespace kalvette
