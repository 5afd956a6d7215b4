// The pan-and-plate kitchen in play: names, touches, drops, the records of
// what was made and the hand. Its level set-up is pan_plate_setup.cpp.

#include "kitchen/pan_plate_kitchen.h"

#include <algorithm>
#include <set>

#include "appliances/auto_cooker_manager.h"
#include "appliances/dessert_stand.h"
#include "appliances/drink_dispenser.h"
#include "appliances/pan_plate_cooking.h"
#include "appliances/potato_wedges_manager.h"
#include "customers/customer_handler.h"
#include "customers/customer_spawn_handler.h"
#include "customers/move_customer.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/ingredients.h"
#include "kitchen/node_lists.h"
#include "kitchen/pan_plate_parts.h"
#include "kitchen/plate_details.h"
#include "kitchen/plate_pouring.h"
#include "kitchen/product_details.h"
#include "kitchen/product_manager.h"
#include "kitchen/street.h"
#include "level/coin_value.h"
#include "level/generate_collectable_coins.h"
#include "level/play_mode.h"
#include "missions/mission_system_manager.h"
#include "platform/collider.h"
#include "platform/sprite_renderer.h"
#include "platform/world.h"
#include "shell/sound_state.h"
#include "state/level_counters.h"
#include "state/run_context.h"
#include "tutorial/on_boarding.h"

namespace kalvette {

using pan_plate::At;
using pan_plate::DishOf;
using pan_plate::kPansPerMain;
using pan_plate::SetSprite;

namespace {

constexpr int kHeldOrder = 14;
constexpr int kPlacesPerRow = 3;    // a laid plate's picture by place repeats every three places
constexpr int kPlacedPictures = 6;  // and only the first two rows take one
constexpr int kChefPlatePrice = 3;

// An enabled renderer without a sprite counts as showing nothing, and so does a disabled one that
// has a sprite.
bool ShowsPicture(const platform::Node& node) {
  auto* r = node.GetComponent<platform::SpriteRenderer>();
  return r && r->Enabled() && r->sprite;
}

// Warmer slots are recognised by their parent's name alone, so a slot node must keep "Storage" in
// its name for its main to be treated as kept there.
bool OnSlot(const platform::Node& item) {
  return item.Parent() && item.Parent()->name.find("Storage") != std::string::npos;
}

// Finds the holder an item was lifted from by looking for a HoldHome among its parent's
// components. The drop code uses it both to tell that a main came from a pan and to let that pan
// start over. Null means the item has no such holder, as with a main lying in a warmer slot.
HoldHome* HomeOf(const platform::Node& item) {
  platform::Node* parent = item.Parent();
  if (!parent) return nullptr;
  for (const auto& c : parent->Components()) {
    if (auto* home = dynamic_cast<HoldHome*>(c.get())) return home;
  }
  return nullptr;
}

}  // namespace

// --- names ---

std::string PanPlateKitchen::RawTray(int main) const {
  // The effective level is appended to the tray's name, so a tray named "X_" at level 2 becomes
  // "X_2". Taps() builds its rules from these names once, so rules built at one level do not match
  // the tray of another.
  const PanPlateMain& m = roles().mains[static_cast<std::size_t>(main)];
  return m.rawTray + std::to_string(EffectiveLevel(IngredientRow(m.ingredientRow)));
}

std::string PanPlateKitchen::SideTray(int side) const {
  const PanPlateSide& s = roles().sides[static_cast<std::size_t>(side)];
  return s.tray + std::to_string(EffectiveLevel(IngredientRow(s.ingredientRow)));
}

std::string PanPlateKitchen::PlateStack() const {
  return roles().plateStack + std::to_string(EffectiveLevel(ApplianceRow(roles().plateLookRow)));
}

// Returns the index of the main with exactly this name, or -1. Other code tests for a main by
// comparing the result with 0, and KeepWarm copies the name onto the kept main so that it still
// passes this test.
int PanPlateKitchen::CookedMain(const std::string& name) const {
  for (int k = 0; k < 3; ++k) {
    if (name == roles().mains[static_cast<std::size_t>(k)].name) return k;
  }
  return -1;
}

int PanPlateKitchen::BurntMain(const std::string& name) const {
  for (int k = 0; k < 3; ++k) {
    if (name == PanPlateCooking::BurntName(roles().mains[static_cast<std::size_t>(k)])) return k;
  }
  return -1;
}

// Mains, cooked or burnt, are carried as the node itself, while sides, drinks, appetizers and
// desserts are carried as copies. The warmer relies on this split: a refused main is put back with
// resetSelected1, whereas a refused copy is destroyed.
bool PanPlateKitchen::IsOwnItem(const platform::Node& held) const {
  return CookedMain(held.name) >= 0 || BurntMain(held.name) >= 0;
}

// --- touches ---

LessonGate PanPlateKitchen::TapLessons(PanPlateTap tap) const {
  // Starting the raw appetizer is not listed beside taking a finished piece, so it falls to the
  // default and stays possible in any lesson.
  switch (tap) {
    case PanPlateTap::coin:
      return During({10});
    case PanPlateTap::appetizerPiece:
    case PanPlateTap::dessert:
      return NoLesson();
    default:
      return AnyLesson();
  }
}

// Builds the street's tap rules, one for each kind of thing that can be touched. Names and lesson
// gates are worked out here, while the actions read levels, stock and selection at the moment of
// the tap.
TapRules PanPlateKitchen::Taps() {
  TapRules rules;
  using T = PanPlateTap;
  if (!roles().idleTray.empty()) {
    // The action is deliberately empty: the idle tray has a rule of its own, and tapping it
    // changes nothing.
    rules.push_back({.name = Named(roles().idleTray), .during = AnyLesson(), .action = [](platform::Node&) {}});
  }
  for (int k = 0; k < 3; ++k) {
    // The tap kind is found by adding the main's index to rawTray0, so the three raw tray values
    // must stay consecutive and in the order of the mains. The side trays below depend on
    // sideTray0 in the same way.
    rules.push_back({.name = Named(RawTray(k)),
                     .during = TapLessons(static_cast<T>(static_cast<int>(T::rawTray0) + k)),
                     .action = [this, k](platform::Node&) { StartMainPan(k); },
                     .anyInput = true});
  }
  rules.push_back({.name = Named("Coin_Gold"),
                   .during = TapLessons(T::coin),
                   .action =
                       [this](platform::Node& pile) {
                         auto* value = pile.GetComponent<CoinValue>();
                         // The place is read before the pile is collected, so OnCoinPile does not
                         // need the pile afterwards. It is -1 for a pile without a CoinValue.
                         // OnCoinTapped runs for every tap, OnCoinPile only for a pile that paid.
                         const int place = value ? value->placeID : -1;
                         const bool paid = CollectCoinPile(pile);
                         OnCoinTapped();
                         if (paid) OnCoinPile(place);
                       },
                   .anyInput = true});
  rules.push_back({.name = Containing("Plate", "PlateChunk"),
                   .during = TapLessons(T::plate),
                   .action = [this](platform::Node& plate) {
                     // The dish is the plate's first child. A plate without one cannot be lifted,
                     // nor can a dish that has neither a sprite name nor a visible picture, which
                     // keeps a bare place from being picked up.
                     if (plate.ChildCount() == 0) return;
                     platform::Node& dish = *plate.Child(0);
                     auto* manager = dish.GetComponent<ProductManager>();
                     if (!manager || (manager->spriteName.empty() && !ShowsPicture(dish))) return;
                     SetPicture(plate, false);
                     SelectItemFromSlab(dish);
                   }});
  rules.push_back({.name = Named(PlateStack()),
                   .during = TapLessons(T::plateStack),
                   .action = [this](platform::Node& stack) { LayPlate(stack); }});
  for (int k = 0; k < 3; ++k) {
    rules.push_back({.name = Named(SideTray(k)),
                     .during = TapLessons(static_cast<T>(static_cast<int>(T::sideTray0) + k)),
                     .action = [this, k](platform::Node&) {
                       const int level = EffectiveLevel(IngredientRow(roles().sides[k].ingredientRow));
                       // When there is no piece for the level, nothing is picked up and no sound
                       // plays.
                       if (platform::Node* piece = At(sidePieces[static_cast<std::size_t>(k)], level)) {
                         HoldCopy(*piece, "", false, false);
                         Play(roles().sounds.sidePick[static_cast<std::size_t>(k)]);
                       }
                     }});
  }
  auto cooked = [this](platform::Node& main) {
    HoldItself(main, true);
    // The slot's second child is shown only while a main lies in the slot. KeepWarm switches it
    // on, and lifting the main switches it off here.
    if (OnSlot(main) && main.Parent()->ChildCount() > 1) main.Parent()->Child(1)->SetActive(false);
    Play(roles().sounds.mainPick);
  };
  for (const PanPlateMain& main : roles().mains) {
    rules.push_back({.name = Named(main.name), .during = TapLessons(T::cookedMain), .action = cooked});
  }
  for (const PanPlateMain& main : roles().mains) {
    rules.push_back({.name = Containing(main.BurntName()),
                     .during = TapLessons(T::burntMain),
                     .action = [this](platform::Node& burnt) {
                       HoldItself(burnt, false);
                       Play(roles().sounds.mainPick);
                     }});
  }
  rules.push_back({.name = Containing("DustBin"), .during = TapLessons(T::dustBin), .action = [this](platform::Node&) {
                     HandleDustBin();
                   }});
  rules.push_back(
      {.name = Named("Main Beverage"), .during = TapLessons(T::drink), .action = [this](platform::Node& cup) {
         platform::Node& copy = HoldCopy(cup, "Main Beverage", true, true);
         if (roles().drinkPickScale) copy.SetLocalScale(*roles().drinkPickScale);
         // The cup's shadow is its sibling, so it is looked up through the parent and hidden while
         // the copy is in the hand.
         if (platform::Node* shadow = cup.Parent() ? cup.Parent()->Find("Shadow") : nullptr) {
           shadow->SetActive(false);
         }
         Play(SoundState::SFX_MAIN_BEVERAGE_SELECT);
       }});
  if (roles().appetizerRow >= 0) {
    rules.push_back({.name = Containing("Appetizer", "Raw"),
                     .during = TapLessons(T::appetizerPiece),
                     .when = [this] { return AppetizerShown(); },
                     .action = [this](platform::Node& piece) { HoldAppetizer(piece); }});
    rules.push_back({.name = Named("Appetizer_Raw"),
                     .during = TapLessons(T::appetizerRaw),
                     .when = [this] { return AppetizerShown(); },
                     .action =
                         [](platform::Node&) {
                           if (PotatoWedgesManager* pot = PotatoWedgesManager::instance()) pot->StartNow();
                         },
                     .anyInput = true});
  }
  rules.push_back({.name = Named("SpecialItem Parent"),
                   .during = TapLessons(T::dessert),
                   .when = [this] { return DessertStock() != 0 && (!roles().dessertNeedsUnlock || DessertShown()); },
                   .action = [this](platform::Node& stand) { HoldDessertPiece(stand); }});
  rules.push_back(CustomerTap());
  return rules;
}

std::pair<int, int> PanPlateKitchen::PansOf(int main) const {
  const PanPlateMain& m = roles().mains[static_cast<std::size_t>(main)];
  // InUse gives a half-open range of pan indexes. If the main's first pan is 4 and InUse ends at
  // 10, the end is cut to 8 and the main uses pans 4 to 7.
  const auto [begin, end] = InUse({fryingPan, ApplianceRow(m.panRow), m.firstPan, m.panCapacity});
  // A capacity past the main's own four pans never lends it the next main's pans.
  return {begin, std::min(end, m.firstPan + kPansPerMain)};
}

// Puts the main into its first free pan. The sound comes before the checks, so a tap that starts
// nothing is still heard. OnPanStarted gets false only when the main could be cooked but none of
// its pans was free; without a cooking component or with the main not shown, nothing is reported.
void PanPlateKitchen::StartMainPan(int main) {
  Play(roles().keepSound);
  if (!cooking || !MainShown(main)) return;
  const auto [begin, end] = PansOf(main);
  for (int i = begin; i < end; ++i) {
    platform::Node* pan = At(fryingPan, i);
    auto* details = pan ? pan->GetComponent<FryingPanDetails>() : nullptr;
    // A pan must be visible, empty and unlocked. The visibility test includes its parents, so pans
    // under a parent that PlaceCooker has hidden are passed over.
    if (!details || !pan->ActiveInHierarchy() || !details->isEmpty || !details->isUnlocked) continue;
    cooking->Start(*details);
    OnPanStarted(main, true);
    return;
  }
  OnPanStarted(main, false);
}

// Lays a plate on the first free, unlocked place in use by switching on the dish node already
// there. It marks the place taken, picks the picture, opens the dish for ingredients, sets the
// starting price and then tells the street. When no place is free it reports -1 and returns false.
bool PanPlateKitchen::LayPlate(platform::Node& stack) {
  const StationList plates{slab, ApplianceRow(roles().plateRow)};
  const auto [begin, end] = InUse(plates);
  for (int i = begin; i < end; ++i) {
    platform::Node* plate = At(slab, i);
    auto* details = plate ? plate->GetComponent<PlateDetails>() : nullptr;
    ProductManager* dish = DishOf(plate);
    if (!details || !dish || !plate->ActiveInHierarchy() || !details->isEmpty || !details->isUnlocked) continue;
    details->isEmpty = false;
    platform::Node& item = dish->node();
    item.SetActive(true);
    if (auto* r = item.GetComponent<platform::SpriteRenderer>()) {
      r->SetEnabled(true);
      auto* shown = stack.GetComponent<platform::SpriteRenderer>();
      const int look = EffectiveLevel(ApplianceRow(roles().plateLookRow));
      // Place 4 takes list 4 % 3 = 1. With an empty list the look level's common sprite is used,
      // or the stack's own picture if there is none. Places from 6 on whose list is filled keep
      // the sprite they already have.
      const SpriteList& byPlace = platesByPlace[static_cast<std::size_t>(i % kPlacesPerRow)];
      if (byPlace.empty()) {
        r->sprite = At(plateSprites, look);
        if (!r->sprite && shown) r->sprite = shown->sprite;
      } else if (i < kPlacedPictures) {
        r->sprite = At(byPlace, look);
      }
    }
    // HoverPlate ignores a plate whose dish has this off, so it has to be set before food can be
    // offered to it.
    dish->canPutIngredients = true;
    const bool chefPrice = roles().chefPlatePriceThree && PlayMode::Current().ChefKitchen();
    // A laid plate shows the plate look row's price, also where food on it reprices the dish from a base of its own.
    const Row lookRow = ApplianceRow(roles().plateLookRow);
    // The price follows the stored level, while the picture above follows the effective one, so
    // the two can differ. CapacityAt is read here as a price. Streets without a base price ask the
    // dish's rules, or use 0 when it has none, and the chef kitchen price of 3 overrides both.
    const int laid = roles().dishBasePrice ? street_rows::CapacityAt(street().City(), lookRow, StoredLevel(lookRow))
                     : dish->rules         ? dish->rules->BasePrice(*dish)
                                           : 0;
    dish->productPrice = chefPrice ? kChefPlatePrice : laid;
    Play(roles().sounds.plateLay);
    OnPlateChanged(i);
    OnPlateLaid(i, true);
    return true;
  }
  OnPlateLaid(-1, false);
  return false;
}

void PanPlateKitchen::HoldDessertPiece(platform::Node& stand) {
  HoldNextStandPiece(stand);
  // Taking a piece may leave nothing in the hand, so the copy is checked before it is resized. The
  // z scale is kept.
  if (platform::Node* copy = selectedObject.Get(); copy && roles().dessertPickScale) {
    const float s = *roles().dessertPickScale;
    copy->SetLocalScale({s, s, copy->LocalScale().z});
  }
  Play(SoundState::SFX_SELECT_APPETIZER);
}

// A copy of the ready piece follows the finger; its place shows empty meanwhile.
void PanPlateKitchen::HoldAppetizer(platform::Node& piece) {
  platform::Node& copy = HoldCopy(piece, "Appetizer", true, true);
  const float s = roles().appetizerPickScale;
  copy.SetLocalScale({s, s, copy.LocalScale().z});
  // scaleX and scaleY hold the size a held item is given back, as KeepWarm does with them, so they
  // have to agree with the size just set on the copy.
  scaleX = scaleY = s;
  if (platform::Node* place = piece.Parent()) SetPicture(*place, false);
  Play(roles().sounds.appetizerPick);
}

// --- drops ---

DropTargets PanPlateKitchen::Drops() { return {PlateTarget(), OwnCustomerTarget(), WarmerTarget(), DustBinTarget()}; }

// The shared customer target, telling the street what came of the drop.
DropTarget PanPlateKitchen::OwnCustomerTarget() {
  DropTarget target = CustomerTarget();
  // The shared handler is copied into the lambda before target.drop is overwritten, so the wrapper
  // can still call it. Hover and arrival behaviour stay those of the shared target.
  target.drop = [this, shared = target.drop](platform::Node& customer, platform::Node& held) {
    const auto* move = customer.GetComponent<MoveCustomer>();
    const bool atCounter = move && !move->isComing && !move->isGoing;
    // Worked out before the shared handler runs, because serving can change the selection and the
    // customer. An offer counts only for a customer standing at the counter, neither coming nor
    // going, and never for a bare main, which is not a dish.
    const bool offered = canMatchWithCustomers && itemSelected && !IsOwnItem(held) && atCounter;
    const DropResult result = shared(customer, held);
    OnCustomerDrop(offered);
    return result;
  };
  return target;
}

namespace {

// Whether the plate's dish holds the ingredient now.
bool PlateHolds(const platform::Node& plate, int ingredientId) {
  const ProductManager* dish = DishOf(&plate);
  return dish && dish->Holds(ingredientId);
}

}  // namespace

// Handles food released over a plate and food that glides to one after a tap. Both paths note
// whether the plate already held the main, place the food, and look again. OnMainPlated is called
// only when the main was absent before and present after, so a refused main or a second one of the
// same kind is not reported.
DropTarget PanPlateKitchen::PlateTarget() {
  return {
      .name = Containing("Plate", "PlateChunk"),
      .hover = [this](platform::Node& plate, platform::Node& held, bool) { HoverPlate(plate, held); },
      .drop =
          [this](platform::Node& plate, platform::Node& held) {
            // A dish, cup or dessert in the hand has its own source to go back to.
            if (isItemSelected) return DropResult::back;
            const int main = CookedMain(held.name);
            // Read before placing, because PutSelectedToTarget can reset the selection, and the
            // main's name and parent are what these checks go by.
            const bool fromPan = HomeOf(held) != nullptr;
            const bool had = main >= 0 && PlateHolds(plate, roles().mains[static_cast<std::size_t>(main)].ingredientId);
            PutSelectedToTarget(plate);
            RecordPlates();
            if (main >= 0 && !had && PlateHolds(plate, roles().mains[static_cast<std::size_t>(main)].ingredientId))
              OnMainPlated(main, fromPan);
            return DropResult::stays;
          },
      .arrive =
          [this](platform::Node& plate, platform::Node& held) {
            // A dish, cup or dessert that glides here cannot go on a plate, so its source is
            // enabled again and the travelling object is destroyed. The drop path above answers
            // back instead.
            if (isItemSelected) {
              EnableItem();
              DestroySelected();
              return;
            }
            const int main = CookedMain(held.name);
            const bool fromPan = HomeOf(held) != nullptr;
            const bool had = main >= 0 && PlateHolds(plate, roles().mains[static_cast<std::size_t>(main)].ingredientId);
            PutSelectedToTarget1(plate);
            RecordPlates();
            if (main >= 0 && !had && PlateHolds(plate, roles().mains[static_cast<std::size_t>(main)].ingredientId))
              OnMainPlated(main, fromPan);
          },
  };
}

// Sizes only: a hover never gives an empty plate's dish a picture.
void PanPlateKitchen::HoverPlate(platform::Node& plate, platform::Node& held) {
  auto* tag = held.GetComponent<IngredientDetails>();
  ProductManager* dish = DishOf(&plate);
  const int role = tag ? roles().RoleOf(tag->ID) : -1;
  // The plate grows only if it can take this ingredient now: it has an open dish, the ingredient
  // has a role here, is not on the dish yet and is not burnt. Something without a role passes -1
  // on, which rests all plates.
  if (role < 0 || !dish || !dish->canPutIngredients || dish->Holds(tag->ID) || BurntMain(held.name) >= 0) {
    RestPlatesFor(role);
    return;
  }
  // Resting has to come before growing, since it may cover this very plate and would undo the new
  // size.
  RestPlatesFor(role);
  // Counted from the resting size and not the current one, so hovering for many frames does not
  // add up: rest 1 and growth 0.1 stay at 1.1.
  const float grown = platesOrignalScale + look.plateGrowth;
  plate.SetLocalScale({grown, grown, plate.LocalScale().z});
  scaledPlatformPlate = platform::Ref<platform::Node>(&plate);
}

// Plates back to their resting size; a street may rest only some of them for
// what is held, so that a plate it is growing elsewhere keeps its size.
void PanPlateKitchen::RestPlatesFor(int role) {
  const PlateRest rest = role < 0 ? PlateRest::all : roles().plateRest[static_cast<std::size_t>(role)];
  if (rest == PlateRest::all) {
    RestPlates();
    return;
  }
  const int count = static_cast<int>(slab.size());
  // With six plates the two ranges are 0 to 2 and 3 to 5. The second starts at a fixed 3, so it
  // does not move when the number of plates changes.
  const int begin = rest == PlateRest::firstHalf ? 0 : 3;
  const int end = rest == PlateRest::firstHalf ? count / 2 : count;
  for (int i = begin; i < end; ++i) {
    if (platform::Node* p = At(slab, i)) p->SetLocalScale({platesOrignalScale, platesOrignalScale, p->LocalScale().z});
  }
}

DropTarget PanPlateKitchen::WarmerTarget() {
  return {.name = Containing("Storage"),
          .drop =
              [this](platform::Node& slot, platform::Node& held) {
                if (!DropAllowed(PanPlateDrop::warmer)) return DropResult::back;
                return KeepWarm(slot, held, false);
              },
          .arrive =
              [this](platform::Node& slot, platform::Node& held) {
                // A glide has already left the hand, so a refusal must clean up here: a main goes
                // back to where it was, and a copy is destroyed.
                if (!DropAllowed(PanPlateDrop::warmer)) {
                  EnableItem();
                  if (IsOwnItem(held)) {
                    resetSelected1();
                  } else {
                    DestroySelected();
                  }
                  return;
                }
                KeepWarm(slot, held, true);
              }};
}

// Moves a cooked main into a warmer slot by filling the slot's first child with the main's name,
// tag and picture, then emptying and hiding the held node. That node is not reparented, so its pan
// can use it again. Anything but a cooked main, or a slot without children, is refused: a drop
// returns back, while a glide cleans up and returns stays.
DropResult PanPlateKitchen::KeepWarm(platform::Node& slot, platform::Node& held, bool fromGlide) {
  const int main = CookedMain(held.name);
  if (main < 0 || slot.ChildCount() == 0) {
    if (!fromGlide) return DropResult::back;
    EnableItem();
    if (IsOwnItem(held)) {
      resetSelected1();
    } else {
      DestroySelected();
    }
    return DropResult::stays;
  }
  const PanPlateMain& m = roles().mains[static_cast<std::size_t>(main)];
  // An occupied slot takes no touches itself, so a tap there reaches the kept main and not the
  // slot.
  if (auto* box = slot.GetComponent<platform::BoxCollider>()) box->SetEnabled(false);
  platform::Node& kept = *slot.Child(0);
  kept.SetActive(true);
  // The tap rules and CookedMain know mains by name, so without this the kept main could not be
  // picked up again.
  kept.name = held.name;
  auto* tag = kept.GetComponent<IngredientDetails>();
  if (!tag) tag = &kept.AddComponent<IngredientDetails>();
  // An ID other than -1 is also what CheckForDishRemainAtLevelEnd reads as a filled slot.
  tag->ID = m.ingredientId;
  tag->price = street_rows::PriceAt(street().City(), IngredientRow(m.ingredientRow),
                                    StoredLevel(IngredientRow(m.ingredientRow)));
  // Ids beyond the experience table earn 0 instead of reading past its end.
  tag->XP =
      m.ingredientId < Ingredients::kCount ? Ingredients::IngredientXP[static_cast<std::size_t>(m.ingredientId)] : 0;
  auto* heldPicture = held.GetComponent<platform::SpriteRenderer>();
  // Must happen before the held picture is cleared further down, or the slot would receive an
  // empty sprite.
  SetSprite(&kept, heldPicture ? heldPicture->sprite : nullptr);
  if (slot.ChildCount() > 1) slot.Child(1)->SetActive(true);
  DressKeptMain(kept, slot, main, fromGlide);

  // Where the main came from is free again: its pan starts over, or the slot
  // it was kept in takes touches and another main again.
  if (HoldHome* home = HomeOf(held)) {
    home->Taken();
  } else if (OnSlot(held)) {
    FreeWarmerSlot(held);
  }
  held.SetPosition(itemPos);
  if (heldPicture) heldPicture->sprite = nullptr;
  // The size is restored before scaleX and scaleY are zeroed; in the other order the hidden node
  // would be left at size 0 for its next use.
  held.SetLocalScale({scaleX, scaleY, held.LocalScale().z});
  held.SetActive(false);
  scaleX = scaleY = 0;
  doScale = true;
  selectedObject = {};
  Play(roles().keepSound);
  return DropResult::taken;
}

// --- records of what was made ---

void PanPlateKitchen::RecordPlates() {
  // Runs after food is placed on a plate. It updates the street's made-dish flag, its list and
  // counts of different dishes, and its table-top flag, then checks the missions. Each record is
  // optional and skipped when the street does not have it. The flags are only ever raised here,
  // never lowered.
  bool* tableTop = roles().tableTopFlag;
  // A street that looks only for its table top is done with the plates once it was set.
  if (roles().checkMissionsOnlyTillTableTop && tableTop && *tableTop) return;
  if (bool* made = roles().mainDishMadeFlag; made && !*made) {
    *made = std::any_of(slab.begin(), slab.end(), [](const auto& p) {
      ProductManager* dish = DishOf(p.Get());
      return dish && dish->productID != -1;
    });
  }
  if (roles().dishesMadeList) {
    const char end = roles().dishListSeparator;
    std::string list = roles().dishesMadeList->Get();
    for (const auto& p : slab) {
      ProductManager* dish = DishOf(p.Get());
      if (!dish || dish->productID == -1) continue;
      const std::string entry = std::to_string(dish->productID) + end;
      // Whole entries only: "1|" must not be found inside "41|".
      if ((end + list).find(end + entry) == std::string::npos) list += entry;
    }
    roles().dishesMadeList->Set(list);
    // The street's own count, so that another street's dishes never overwrite it.
    const int made = static_cast<int>(std::count(list.begin(), list.end(), end));
    if (roles().dishesMadeCount) roles().dishesMadeCount->Set(made);
    if (roles().dishesMadePlainCount) roles().dishesMadePlainCount->Set(made);
  }
  if (tableTop && !*tableTop) *tableTop = TableTopOfDifferentDishes();
  // Each street's missions read the street's own count above; the table-top flag is the
  // table-top mission's.
  MissionSystemManager::CheckMissions();
}

// Returns true at the first leftover found, looking at plates, cups, appetizer places, pans and
// warmer slots in turn. Cups and the warmer count only on streets that ask for them. An ID of -1
// means empty in all the records read here.
bool PanPlateKitchen::CheckForDishRemainAtLevelEnd() const {
  for (const auto& p : slab) {
    if (ProductManager* dish = DishOf(p.Get()); dish && dish->productID != -1) return true;
  }
  if (BeverageManager* machine = BeverageManager::instance(); machine && roles().leftovers.cups) {
    for (const auto& record : machine->productDetails) {
      if (record && record->ID != -1) return true;
    }
  }
  for (const auto& place : appetizerPlates) {
    platform::Node* p = place.Get();
    // The appetizer piece is the second child of its place, so a place with fewer than two
    // children counts as empty.
    auto* piece = p && p->ChildCount() > 1 ? p->Child(1)->GetComponent<ProductDetails>() : nullptr;
    if (piece && piece->ID != -1) return true;
  }
  for (const auto& pan : fryingPan) {
    platform::Node* p = pan.Get();
    // Pans have no ID to read: a visible first child means something is still in the pan. Only the
    // pan's own active flag is tested, not its parents'.
    if (p && p->ActiveSelf() && p->ChildCount() > 0 && p->Child(0)->ActiveSelf()) return true;
  }
  if (!roles().leftovers.warmer) return false;
  for (const auto& slot : storage) {
    platform::Node* s = slot.Get();
    auto* kept = s && s->ChildCount() > 0 ? s->Child(0)->GetComponent<IngredientDetails>() : nullptr;
    if (kept && kept->ID != -1) return true;
  }
  return false;
}

bool PanPlateKitchen::TableTopOfDifferentDishes() const {
  std::set<int> dishes;
  for (const auto& p : slab) {
    ProductManager* dish = DishOf(p.Get());
    if (dish && dish->productID != -1) dishes.insert(dish->productID);
  }
  // The set drops repeats and empty plates add nothing, so the sizes match only when every place
  // holds a dish of its own kind. The whole slab is counted, including places not unlocked yet:
  // with six places, five different dishes and one repeat give 5 and fail.
  return !slab.empty() && static_cast<int>(dishes.size()) == static_cast<int>(slab.size());
}

// --- the hand ---

void PanPlateKitchen::PickUpScale(platform::Node& held) {
  const std::string& name = held.name;
  auto has = [&](const char* part) { return name.find(part) != std::string::npos; };
  // One main's tray object of the player's level stays as it is, like a plate's dish.
  const PanPlateMain& kept = roles().mains[static_cast<std::size_t>(roles().pickExemptMain)];
  const Row keptRow = IngredientRow(kept.ingredientRow);
  // The name carries the level, so a cooked main, whose name has none, does not match it and still
  // grows when lifted.
  const std::string keptAtLevel =
      kept.name + std::to_string(roles().pickExemptStored ? StoredLevel(keptRow) : EffectiveLevel(keptRow));
  // A plate's dish is named "Item", or "Item(Clone)" as a copy, and keeps its size.
  if (name == "Item" || name == "Item(Clone)" || has(keptAtLevel.c_str())) return;
  const glm::vec3 s = held.LocalScale();
  if (has("Appetizer") || has("SpecialItem2")) {
    const bool side = std::ranges::any_of(roles().sides, [&](const PanPlateSide& d) {
      // The part of the tray's name before the first underscore serves as the side's word; a name
      // without an underscore is used whole. The 2.5 applies only to names that also passed the
      // test above.
      const std::string word = d.tray.substr(0, d.tray.find('_'));
      return has(word.c_str());
    });
    const float grow = side ? 2.5f : 1.15f;
    held.SetLocalScale({s.x * grow, s.y * grow, s.z});
  } else if (has("Main Beverage")) {
    // The drink's size is set outright, while the other branches multiply the current one: 0.4
    // becomes 1.0 for a side, 0.46 for an appetizer or dessert and 0.7 for anything else.
    held.SetLocalScale(roles().drinkHeldScale);
  } else {
    held.SetLocalScale({s.x * 1.75f, s.y * 1.75f, s.z});
  }
}

// Swaps the drink and dessert for their delivery pictures and draws whatever is held at one common
// order. Both are known by exact name, so the copies made on pick-up must keep the names used
// here.
void PanPlateKitchen::HeldPicture(platform::Node& held) {
  if (held.name == "Main Beverage") {
    SetSprite(&held, At(drinkDeliverySprite, EffectiveLevel(ProductRow(roles().drinkProductRow))));
  }
  if (held.name == "SpecialItem2") {
    const Row row = ProductRow(roles().dessertProductRow);
    SetSprite(&held, At(dessertDeliverySprite, roles().dessertPictureStored ? StoredLevel(row) : EffectiveLevel(row)));
  }
  if (auto* r = held.GetComponent<platform::SpriteRenderer>()) r->sortingOrder = kHeldOrder;
}

// The first kind that fits decides: a dish, then a known product, then a side. No value means the
// item goes back without a sound, as mains do.
std::optional<SoundState> PanPlateKitchen::PutDownSound(const platform::Node& held) const {
  // A dish is set down with the plate's sound only when it was lifted with its plate's picture.
  if (held.GetComponent<ProductManager>()) {
    const auto* renderer = held.GetComponent<platform::SpriteRenderer>();
    return renderer && renderer->sprite ? std::optional(SoundState::SFX_PLATE_PUT_DOWN) : std::nullopt;
  }
  if (auto* product = held.GetComponent<ProductDetails>()) {
    if (product->ID == roles().drink) return SoundState::SFX_GLASS_RETURN;
    if (product->ID == roles().dessert) return SoundState::SFX_SELECT_APPETIZER;
    if (product->ID == roles().appetizer) return SoundState::SFX_PLATE_PUT_DOWN;
  }
  // A side carried away goes back onto its tray with the light pick; only tapped, it goes back quietly.
  if (auto* tag = held.GetComponent<IngredientDetails>(); tag && shouldPlaySFX && roles().RoleOf(tag->ID) >= 3) {
    return SoundState::SFX_PICK1;
  }
  return std::nullopt;
}

// The drink is set down with the pour's sound before its glass's clink. A
// dessert piece settles onto its stand with the light pick first; one only
// tapped does so only where the street says.
std::vector<SoundState> PanPlateKitchen::PutDownSounds(const platform::Node& held) const {
  const auto* product = held.GetComponent<ProductDetails>();
  if (product && product->ID == roles().drink)
    return {SoundState::SFX_MAIN_BEVERAGE_DELIVERY, SoundState::SFX_GLASS_RETURN};
  if (product && product->ID == roles().dessert && (itemSelected || roles().tappedDessertPicks))
    return {SoundState::SFX_PICK1, SoundState::SFX_SELECT_APPETIZER};
  // Anything that is not this street's drink, or a dessert that passed the test above, is left to
  // the shared kitchen.
  return Kitchen::PutDownSounds(held);
}

void PanPlateKitchen::OwnItemBack(platform::Node&, bool atOnce) {
  if (atOnce) Play(roles().keepSound);
}

void PanPlateKitchen::AfterDrop(bool) {
  // Runs whatever the argument says. It does nothing while the street's dessert is not shown or at
  // least one piece remains.
  if (!DessertShown() || DessertStock() >= 1) return;
  // The last piece is gone: the refill button shows on the empty stand.
  if (platform::Node* refill = refillSpecialItem.Get(); refill && !refill->ActiveSelf()) refill->SetActive(true);
}

// The cooker and the pans exclude each other, so the pans' parent is hidden when the cooker is in
// use and shown again when it is not. The cooker's body is only ever switched on here; switching
// it off is not done by this method.
void PanPlateKitchen::PlaceCooker() {
  const bool cooker = UsesCooker();
  if (platform::Node* pans = fryingPanParentObj.Get()) pans->SetActive(!cooker);
  if (platform::Node* body = autoCooker.Get(); body && cooker) body->SetActive(true);
}

}  // namespace kalvette
