/*
 * Sets up, resets and answers for the waffle street's stations: supplies, shakes, plates, the
 * waffle board, the domes and the drink machine. ShowUnlocked shows what the player owns at its
 * current level, PrepareStations clears the level's counters and opens the plates in use, and
 * ResetStations empties the board, the maker and the domes. The later hooks deal with an item in
 * the hand: its size, its picture and the sounds of putting it back. Scene nodes are looked up and
 * tested before use, so a missing one is passed over.
 */
#include "kitchens/waffle/waffle_kitchen_manager.h"

#include <algorithm>
#include <array>

#include "appliances/dessert_stand.h"
#include "appliances/drink_dispenser.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/node_lists.h"
#include "kitchen/product_details.h"
#include "kitchen/product_manager.h"
#include "kitchen/street.h"
#include "kitchens/waffle/waffle_lessons.h"
#include "kitchens/waffle/waffle_maker.h"
#include "kitchens/waffle/waffle_product_ids.h"
#include "level/play_mode.h"
#include "platform/collider.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"
#include "state/city_arrays.h"
#include "state/level_counters.h"
#include "state/run_context.h"
#include "state/stored_desserts.h"
#include "state/stored_guides.h"
#include "state/stored_unlocks.h"

namespace kalvette {

namespace {

// Gives null for an index outside the list, and callers then leave the present picture alone. With
// three sprites, levels 0 to 2 find one and level 3 gives null.
std::shared_ptr<platform::Sprite> SpriteAt(const SpriteList& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<std::size_t>(index)];
}

// Turns touch on or off without hiding the node; a node without a box collider is left as it is.
void Collider(platform::Node& node, bool on) {
  if (auto* box = node.GetComponent<platform::BoxCollider>()) box->SetEnabled(on);
}

}  // namespace

WaffleKitchenManager* WaffleKitchenManager::instance() { return platform::Instance<WaffleKitchenManager>::Get(); }

void WaffleKitchenManager::Awake() {
  Kitchen::Awake();
  // The first manager to wake stays the registered one; a second does not replace it.
  if (!platform::Instance<WaffleKitchenManager>::Get()) platform::Instance<WaffleKitchenManager>::Set(this);
  platesOrignalScale = 1;
}

// Joins the prefix and the effective level, so "Banana_" at level 2 becomes "Banana_2".
std::string WaffleKitchenManager::Supply(const char* prefix, Row row) const {
  return prefix + std::to_string(EffectiveLevel(row));
}

// Takes ingredient rows only. Rows without a case, such as chocolate syrup and banana, count as
// available, so a new supply that starts locked must get a case or it will show from the first
// level.
bool WaffleKitchenManager::Available(int row) const {
  switch (row) {
    case strawberryRow:
      return ItemUnlocked(Global::StrawberryUnlock);
    case blackberryRow:
      return ItemUnlocked(Global::BlackberryUnlock);
    case strawberrySyrupRow:
      return ItemUnlocked(Global::WaffleStrawberrySyrupUnlock);
    case mapleSyrupRow:
      return ItemUnlocked(Global::WaffleMapleSyrupUnlock);
    case iceCreamRow:
      return ItemUnlocked(Global::IceCreanUnlock);
    case blueberrySyrupRow:
      return ItemUnlocked(Global::WaffleBlueBerrySyrupUnlock);
    default:
      return true;
  }
}

// Shakes have their own test because their rows are product rows. Here an unknown row is refused,
// the opposite of Available.
bool WaffleKitchenManager::ShakeAvailable(int row) const {
  if (row == vanillaShakeRow) return ItemUnlocked(Global::VanilaMilkShakeUnlock);
  if (row == chocolateShakeRow) return ItemUnlocked(Global::ChocolateMilkShakeUnlock);
  return false;
}

ProductManager* WaffleKitchenManager::Board() const {
  return waffleSlab ? waffleSlab->GetComponent<ProductManager>() : nullptr;
}

// The stack is expected as the dome's first child, so any other child put before it would hide it
// from this lookup. Null covers a missing dome, an empty one and a child without the component.
ProductManager* WaffleKitchenManager::Kept(int dome) const {
  platform::Node* d = At(domes, dome);
  return d && d->ChildCount() > 0 ? d->Child(0)->GetComponent<ProductManager>() : nullptr;
}

// --- level set-up ---

void WaffleKitchenManager::ShowUnlocked(int) {
  struct Supplies {
    const NodeList* list;
    int row;
  };
  // Pairs each node list with its ingredient row, so the loop below can treat all supplies alike.
  // A new supply needs a line here as well as its row.
  const Supplies supplies[] = {{&chocolateSyrup, chocolateSyrupRow},
                               {&banana, bananaRow},
                               {&strawberry, strawberryRow},
                               {&blackberry, blackberryRow},
                               {&strawberrySyrup, strawberrySyrupRow},
                               {&mapleSyrup, mapleSyrupRow},
                               {&iceCream, iceCreamRow},
                               {&blueberrySyrup, blueberrySyrupRow}};
  for (const Supplies& s : supplies) ShowOnly(*s.list, EffectiveLevel(IngredientRow(s.row)), Available(s.row));
  ShowOnly(vanillaShake, EffectiveLevel(ProductRow(vanillaShakeRow)), ShakeAvailable(vanillaShakeRow));
  ShowOnly(chocolateShake, EffectiveLevel(ProductRow(chocolateShakeRow)), ShakeAvailable(chocolateShakeRow));
  // Plates have no unlock of their own, hence the plain true.
  ShowOnly(plateChunk, EffectiveLevel(ApplianceRow(platesRow)), true);
  // The glasses carry their price and experience at the stored level.
  for (auto [list, row] : {std::pair{&vanillaShake, vanillaShakeRow}, std::pair{&chocolateShake, chocolateShakeRow}}) {
    // Goes over all the glasses in the list and not just the one on show, so the price is right
    // whichever of them is used. The picture follows the effective level and the price the stored
    // one, and the two can differ.
    for (const auto& glass : *list) {
      if (auto* record = glass ? glass->GetComponent<ProductDetails>() : nullptr) {
        record->price = street_rows::PriceAt(street().City(), ProductRow(row), StoredLevel(ProductRow(row)));
      }
    }
  }
  // No cupcakes in the chef challenge.
  if (platform::Node* stand = cupcakeStand.Get()) {
    stand->SetActive(!PlayMode::Current().ChefKitchen());
    // An empty stand stays in view but takes no touch: it needs the unlock and at least one
    // cupcake. OnDessertRefilled turns it on again when stock arrives during play.
    Collider(*stand, ItemUnlocked(Global::CupCakeUnlocked) && Global::CupCakeCount.Get() >= 1);
  }
  if (SpecialItem2* stand = SpecialItem2::instance(); stand && ItemUnlocked(Global::CupCakeUnlocked)) stand->Fill();
  ShowDomes();
}

// Once the domes come, the row's capacity says how many are open; the rest
// stand locked. Every dome starts the level empty.
void WaffleKitchenManager::ShowDomes() {
  const bool unlocked = ItemUnlocked(Global::WaffleDomePlateUnlocked);
  const int level = EffectiveLevel(ApplianceRow(storageRow));
  // Before the unlock no dome is open, whatever the row's capacity says. With a capacity of 2 and
  // three domes, domes 0 and 1 take touches and dome 2 shows its lock.
  const int open = unlocked ? Capacity(ApplianceRow(storageRow)) : 0;
  for (int i = 0; i < static_cast<int>(domes.size()); ++i) {
    platform::Node* dome = At(domes, i);
    if (!dome) continue;
    dome->SetActive(unlocked);
    // The sprite is changed only when the list has one for this level, so a short list leaves the
    // old look instead of a blank dome.
    if (auto* r = dome->GetComponent<platform::SpriteRenderer>(); r && SpriteAt(domeBaseSprite, level))
      r->sprite = SpriteAt(domeBaseSprite, level);
    if (platform::Node* lid = At(domeLid, i)) {
      lid->SetActive(unlocked);
      if (auto* r = lid->GetComponent<platform::SpriteRenderer>(); r && SpriteAt(domeLidSprite, level))
        r->sprite = SpriteAt(domeLidSprite, level);
    }
    if (platform::Node* lock = At(domeLock, i)) lock->SetActive(i >= open);
    Collider(*dome, i < open);
    if (ProductManager* kept = Kept(i)) {
      kept->Reset();
      // The stack's node may have been hidden while it was lifted or served, and emptying it does
      // not by itself promise that it is shown again.
      kept->node().SetActive(true);
    }
  }
}

// Follows the stock during a level, without waiting for the next ShowUnlocked.
void WaffleKitchenManager::OnDessertRefilled() {
  if (platform::Node* stand = cupcakeStand.Get()) Collider(*stand, Global::CupCakeCount.Get() >= 1);
}

void WaffleKitchenManager::PrepareStations() {
  // Each level's rushes start from nothing.
  Global::noOfWaffleStreetWaffleServe3In3Seconds = 0;
  Global::noOfRedVelvetHotChocolateServe3In3Seconds = 0;
  Global::noOfWaffleMade3In7Seconds = 0;
  Global::isLevelCompleteUsingOneTableTop = false;
  // No plate has the index -1, as they count from 0, so nothing from the last level can match the
  // first plate used in this one.
  previousPlateID = -1;
  RestPlates();
  // The range runs from begin up to but not including end. With begin 0 and end 2, plates 0 and 1
  // open and plate 2 stays closed.
  const auto [begin, end] = InUse({slab, ApplianceRow(platePlacesRow), 0});
  for (int i = 0; i < static_cast<int>(slab.size()); ++i) {
    platform::Node* plate = At(slab, i);
    if (!plate) continue;
    const bool open = i >= begin && i < end;
    // Closed plates stay on the counter so the player sees what can still be bought; the lock, the
    // fainter picture at 0.55 and the missing touch set them apart.
    plate->SetActive(true);
    if (platform::Node* lock = At(slabLock, i)) lock->SetActive(!open);
    if (auto* r = plate->GetComponent<platform::SpriteRenderer>())
      r->color = platform::Color{1, 1, 1, open ? 1 : 0.55f};
    Collider(*plate, open);
  }
}

// Clears food only. Which domes and plates are open is decided in ShowDomes and PrepareStations
// and does not change here.
void WaffleKitchenManager::ResetStations() {
  if (ProductManager* board = Board()) board->Reset();
  // The board's node is hidden while its stack is away, so it has to be shown again after the
  // reset.
  if (platform::Node* board = waffleSlab.Get()) board->SetActive(true);
  if (WaffleMaker* maker = WaffleMaker::instance()) maker->Clear();
  for (int i = 0; i < static_cast<int>(domes.size()); ++i) {
    if (ProductManager* kept = Kept(i)) {
      kept->Reset();
      kept->node().SetActive(true);
    }
  }
}

void WaffleKitchenManager::StartPreparingMainBeverage() {
  BeverageManager* machine = BeverageManager::instance();
  if (!machine) return;
  // Takes the smaller number, since the upgrade may allow more cups than the machine has spouts. A
  // capacity of 3 on two spouts fills 2, and the index below stays within the dispensers.
  const int cups = std::min(Capacity(ApplianceRow(drinkMachines)), machine->SpoutCount());
  for (int i = 0; i < cups; ++i) {
    if (platform::Node* spout = machine->colaDispencer[static_cast<std::size_t>(i)]->node().Parent())
      spout->SetActive(true);
    machine->SetMainBeverageDispenser(i);
    // The machine pours as the level starts, as every street's drinks do.
    if (static_cast<std::size_t>(i) < machine->colaDrop.size()) {
      if (auto& drop = machine->colaDrop[static_cast<std::size_t>(i)]) drop->node().SetActive(true);
    }
    machine->StartNow(i);
  }
}

// A stack lifted from the board and sent home shows on the board again.
void WaffleKitchenManager::OnSourceReturned(platform::Node& source) {
  // A stack from a dome is known by its parent's name, so renaming the storage nodes would leave
  // it hidden after a return. Other sources are not touched.
  const platform::Node* parent = source.Parent();
  if (&source == waffleSlab.Get() || (parent && parent->name.find("Storage") != std::string::npos))
    source.SetActive(true);
}

// The domes are shown once, on the first level they stand in the kitchen.
void WaffleKitchenManager::OnPlayStarted() {
  const auto city = static_cast<std::size_t>(street().City());
  // A city beyond the end of the list counts as having no level opened, which keeps the index in
  // range.
  const int opened = city < Global::latestLevelUnlocked.size() ? Global::latestLevelUnlocked[city] : 0;
  // Players who have opened level 6 or later are past this lesson: 5 still passes this test and 6
  // does not. The stored flag keeps it from being shown again once it is done.
  if (PlayMode::Current().ChefKitchen() || opened > 5 || Global::isLevel_5_OnboardingInWaffleStreetDone.Get()) return;
  // Waits for the level that brings the domes, since before it there is nothing on the counter to
  // point at.
  if (Global::levelNumber < UnlockLevel(ApplianceRow(storageRow))) return;
  waffle_lessons::ShowDomes();
}

// Called also when a held item was used up; only one on its way home asks again.
void WaffleKitchenManager::LessonReturnSwap() {
  if (shouldMove) waffle_lessons::ReturnedUnused();
}

// --- hooks ---

void WaffleKitchenManager::PickUpScale(platform::Node& held) {
  // The item is told apart by parts of its name, and the first match wins. A name holding both
  // "Slab" and "Waffle" gets the 0.9 of the slab, so that test has to stay first.
  const std::string& name = held.name;
  auto has = [&name](const char* part) { return name.find(part) != std::string::npos; };
  const float z = held.LocalScale().z;
  if (has("Slab")) {
    held.SetLocalScale({0.9f, 0.9f, 0.9f});
  } else if (has("Syrup_") || has("Banana_") || has("StrawBerry_") || has("Blackberry_") || has("Waffle") ||
             name == "Item" || name == "Item(Clone)" || has("SpecialItem2")) {
    // kept as drawn
  } else if (has("Main Beverage")) {
    held.SetLocalScale({0.9f, 0.9f, 1});
  } else {
    // Anything not named above grows by 15 percent in width and height, so 1 becomes 1.15, while
    // its depth keeps its value.
    held.SetLocalScale({held.LocalScale().x * 1.15f, held.LocalScale().y * 1.15f, z});
  }
}

void WaffleKitchenManager::HeldPicture(platform::Node& held) {
  // A missing sprite leaves the held picture unchanged, so a level without its own art does not
  // make the item vanish.
  auto set = [&held](std::shared_ptr<platform::Sprite> sprite) {
    if (auto* r = held.GetComponent<platform::SpriteRenderer>(); r && sprite) r->sprite = std::move(sprite);
  };
  // A dish or stack already shows its own contents, and one fixed picture would cover them.
  if (held.GetComponent<ProductManager>()) return;
  if (held.name == "Main Beverage")
    set(SpriteAt(hotChocolateDeliverySprite, EffectiveLevel(ProductRow(hotChocolateRow))));
  // The name must match in full here, unlike in PickUpScale. The cupcake goes by its stored level
  // and the hot chocolate by its effective one.
  if (held.name == "SpecialItem2") set(SpriteAt(cupCakeDeliverySprite, StoredLevel(ProductRow(cupCakeRow))));
}

// What a held item sent back sounds like as it settles: a stack thuds back
// onto the board, a plated dish rattles, each drink and the cupcake have their
// own sounds, and a supply dragged off goes back onto its tray.
std::vector<SoundState> WaffleKitchenManager::PutDownSounds(const platform::Node& held) const {
  // The kind of item is found by its component, tested in order: a stack or dish, then a supply,
  // then a finished product. The first one found decides, even when it gives no sound.
  if (held.GetComponent<ProductManager>()) {
    if (held.name.find("Slab") != std::string::npos) return {SoundState::SFX_DROP_WAFFLE_ICECREAM_ON_PLATE};
    // A dish without a plate under it was never lifted with the plate's sound.
    const auto* renderer = held.GetComponent<platform::SpriteRenderer>();
    if (renderer && renderer->sprite) return {SoundState::SFX_PLATE_PUT_DOWN};
    return {};
  }
  if (const auto* tag = held.GetComponent<IngredientDetails>()) {
    if (!shouldPlaySFX) return {};  // only touched, never dragged: it goes back quietly
    // Supplies fall into two groups with one sound each. A new ingredient id must join a group, or
    // it goes back in silence.
    switch (tag->ID) {
      case kWaffleBake:
      case kBlackberry:
      case kIceCream:
        return {SoundState::SFX_PICK1};
      case kChocolateSyrup:
      case kBanana:
      case kStrawberry:
      case kStrawberrySyrup:
      case kMapleSyrup:
      case kBlueberrySyrup:
        return {SoundState::SFX_SYRUP_PICK};
      default:
        return {};
    }
  }
  if (const auto* product = held.GetComponent<ProductDetails>()) {
    switch (product->ID) {
      case waffle_ids::kVanillaShake:
      case waffle_ids::kChocolateShake:
        return {SoundState::SFX_MILKSHAKE_RELEASE};
      case waffle_ids::kHotChocolate:
        return {SoundState::SFX_MAIN_BEVERAGE_DELIVERY, SoundState::SFX_GLASS_RETURN};
      case waffle_ids::kCupCake:  // back onto its stand with the light pick first
        return {SoundState::SFX_PICK1, SoundState::SFX_SELECT_APPETIZER};
      default:
        return {};
    }
  }
  // An item with none of the three components makes no sound, which an empty list stands for
  // throughout this method.
  return {};
}

}  // namespace kalvette
