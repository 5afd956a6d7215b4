#include "kitchens/bakery/bakery_kitchen_manager.h"

#include <array>

#include "appliances/dessert_stand.h"
#include "appliances/drink_dispenser.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/node_lists.h"
#include "kitchen/product_details.h"
#include "kitchen/product_manager.h"
#include "kitchens/bakery/bakery_lessons.h"
#include "kitchens/bakery/bakery_plate_rules.h"
#include "level/play_mode.h"
#include "platform/collider.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"
#include "shell/sound_state.h"
#include "startup/level_data.h"
#include "state/level_counters.h"
#include "state/run_context.h"
#include "state/stored_desserts.h"
#include "state/stored_unlocks.h"

namespace kalvette {

namespace {

std::shared_ptr<platform::Sprite> SpriteAt(const SpriteList& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<std::size_t>(index)];
}

void Collider(platform::Node& node, bool on) {
  if (auto* box = node.GetComponent<platform::BoxCollider>()) box->SetEnabled(on);
}

// The names the trays carry, by ingredient row; the bin and the drag tell
// scoops and fruit apart by them.
constexpr std::array<const char*, 8> kTrayNames = {"Ingredient_CakeBaseSquare_",
                                                   "Ingredient_CakeBaseRound_",
                                                   "ButterCream_",
                                                   "Glaze_",
                                                   "Raspberry_",
                                                   "Orange_",
                                                   "Cherry_",
                                                   "Gems_"};

}  // namespace

BakeryKitchenManager* BakeryKitchenManager::instance() { return platform::Instance<BakeryKitchenManager>::Get(); }

void BakeryKitchenManager::Awake() {
  Kitchen::Awake();
  if (!platform::Instance<BakeryKitchenManager>::Get()) platform::Instance<BakeryKitchenManager>::Set(this);
  // The bakery's plates rest a little smaller than the pasta's.
  platesOrignalScale = 1.05f;
  maxScaledSizeOfDeliveryItem = 0.5f;
  // A held cake rides lower over the finger than other kitchens' items, on every screen.
  look.liftPercent = 3;
  look.tabletHalvesLift = false;
  look.heldOrder = 24;  // over every cake, lock, oven and lamp on the counter
}

// Called also when a scoop was taken by its cake; only one on its way home asks again.
void BakeryKitchenManager::LessonReturnSwap() {
  if (shouldMove) bakery_lessons::ReturnedUnused();
}

void BakeryKitchenManager::OnPlayStarted() {
  bakery_lessons::PlayStarted(Global::levelNumber, UnlockLevel(IngredientRow(raspberryRow)));
}

std::string BakeryKitchenManager::Tray(int row) const {
  return kTrayNames[static_cast<std::size_t>(row)] + std::to_string(EffectiveLevel(IngredientRow(row)));
}

namespace {

// The celebrity-chef event offers the bakery as its level's reference level
// reaches, whatever the player has unlocked in the street, and stores nothing.
bool EventLevel() { return PlayMode::Current().Is(PlayModeKind::kCelebrityChef); }

}  // namespace

bool BakeryKitchenManager::WaffleAvailable() const {
  if (EventLevel()) return Global::referenceLevelForQuilloEvent >= UnlockLevel(ProductRow(waffleRow));
  return ItemUnlocked(Global::isBakeryWaffleUnlocked);
}

bool BakeryKitchenManager::DonutAvailable() const {
  if (EventLevel()) return Global::referenceLevelForQuilloEvent >= UnlockLevel(ProductRow(donutRow));
  return ItemUnlocked(Global::DonutUnlocked);
}

bool BakeryKitchenManager::Available(int row) const {
  if (EventLevel()) {
    return row == squareBaseRow || row == butterCreamRow ||
           Global::referenceLevelForQuilloEvent >= UnlockLevel(IngredientRow(row));
  }
  switch (row) {
    case roundBaseRow:
      return ItemUnlocked(Global::BakeryRoundCakeBaseUnlocked);
    case glazeRow:
      return ItemUnlocked(Global::BakeryGlazeUnlocked);
    case raspberryRow:
      return ItemUnlocked(Global::BakeryStrawberryUnlocked);
    case orangeRow:
      return ItemUnlocked(Global::BakeryPineappleUnlocked);
    case cherryRow:
      return ItemUnlocked(Global::BakeryCherryUnlocked);
    case gemsRow:
      return ItemUnlocked(Global::BakeryKiwiUnlocked);
    default:
      return true;
  }
}

// --- level set-up ---

void BakeryKitchenManager::ShowUnlocked(int levelNo) {
  (void)levelNo;
  // The kitchen is set up before the level screen reads its level: an event
  // level's reference level would still be the last level's.
  if (EventLevel()) LevelData::ReadFromFile();
  const NodeList* trays[] = {&squareCakeBase, &roundCakeBase, &butterCream, &glaze,
                             &strawberry,     &pineapple,     &cherry,      &kiwi};
  for (int row = 0; row < static_cast<int>(std::size(trays)); ++row) {
    const int level = EffectiveLevel(IngredientRow(row));
    for (int l = 0; l < static_cast<int>(trays[row]->size()); ++l) Show(*trays[row], l, Available(row) && l == level);
  }
  if (WaffleAvailable()) {
    Show(appetizerRaw, EffectiveLevel(ProductRow(waffleRow)));
    const int usable = Capacity(ApplianceRow(waffleIron));
    for (int i = 0; i < static_cast<int>(appetizerPlates.size()); ++i) {
      platform::Node* plate = At(appetizerPlates, i);
      if (!plate) continue;
      plate->SetActive(true);
      const bool open = i < usable;
      if (auto* r = plate->GetComponent<platform::SpriteRenderer>()) {
        r->SetEnabled(true);
        r->color = platform::Color::White();
        r->color.a = open ? 1.f : 100.f / 255.f;  // past the capacity the plate shows as locked
      }
      if (plate->ChildCount() > 0) plate->Child(0)->SetActive(!open);
    }
  }
  // One oven per level of the oven row, up to four.
  const int open = EffectiveLevel(ApplianceRow(ovens));
  OpenOvens(open);
  for (int i = 0; i <= open && i < static_cast<int>(pizzaOven.size()); ++i) {
    PizzaOven* baker = pizzaOven[static_cast<std::size_t>(i)].Get();
    if (!baker) continue;
    platform::Node* oven = &baker->node();
    oven->SetActive(true);
    Collider(*oven, baker->isEmpty());
    for (const auto& [part, shown] : {std::pair{"Locked", false}, {"CloseDoor", false}, {"OpenDoor", true}}) {
      if (platform::Node* child = oven->Find(part)) child->SetActive(shown);
    }
  }
  // The event's levels sell no donuts: their stand stays away.
  if (EventLevel()) {
    if (platform::Node* donuts = donutTray.Get()) Collider(*donuts, false);
    if (SpecialItem2* stand = SpecialItem2::instance()) stand->node().SetActive(false);
    return;
  }
  // The stand filled itself before this level's unlocking; a donut just unlocked shows now.
  if (SpecialItem2* stand = SpecialItem2::instance(); stand && DonutAvailable()) stand->Fill();
  if (platform::Node* donuts = donutTray.Get()) {
    Collider(*donuts, DonutAvailable() && Global::DonutCount.Get() >= 1);
  }
}

// A stand that began the level empty answers taps again once it is refilled.
void BakeryKitchenManager::OnDessertRefilled() {
  if (EventLevel()) return;
  if (platform::Node* donuts = donutTray.Get()) Collider(*donuts, Global::DonutCount.Get() >= 1);
}

void BakeryKitchenManager::PrepareStations() {
  coinIndex = 4;
  // A rush window still open when the last level ended would keep its count
  // and never open again; each level's rushes start from nothing.
  Global::TotalNoOfCakesServedIn8Sec = 0;
  Global::noOfHotCholteServedIn5sec = 0;
  // The waffle watch times one wait per scene: once a waffle has waited its
  // full time it is not timed again.
  if (!waffleWatchEnded_) {
    Global::waffleKeepOnTableTimeInSec = 0;
    CancelInvoke(&BakeryKitchenManager::WatchWaffles);
    InvokeRepeating(&BakeryKitchenManager::WatchWaffles, 1, 1);
  }
  // The board is built before this kitchen's own plate size is set: bring every
  // plate to it, or the empty plates start large enough to overlap.
  RestPlates();
  // Square plates 0 to n − 1; the round run ends at its row's capacity.
  const auto [squareBegin, squareEnd] = InUse({slab, ApplianceRow(squarePlates), 0});
  for (int i = squareBegin; i < squareEnd && i < kFirstRoundPlate; ++i) Show(slabLock, i, false);
  if (Available(roundBaseRow)) {
    const auto [roundBegin, roundEnd] =
        InUse({slab, ApplianceRow(roundPlates), kFirstRoundPlate, StationList::Capacity::endIndex});
    for (int i = roundBegin; i < roundEnd; ++i) Show(slabLock, i, false);
  }
  for (int i = 0; i < static_cast<int>(slab.size()); ++i) {
    platform::Node* plate = At(slab, i);
    platform::Node* lock = At(slabLock, i);
    if (!plate) continue;
    const bool open = !lock || !lock->ActiveSelf();
    if (auto* r = plate->GetComponent<platform::SpriteRenderer>())
      r->color = platform::Color{1, 1, 1, open ? 1 : 0.55f};
    Collider(*plate, open);
  }
  SetBakeryOvenOnOffLight();
}

void BakeryKitchenManager::StartPreparingMainBeverage() {
  BeverageManager* machine = BeverageManager::instance();
  if (!machine) return;
  const int cups = std::min(Capacity(ApplianceRow(drinkMachines)), machine->SpoutCount());
  for (int i = 0; i < cups; ++i) {
    if (platform::Node* spout = machine->colaDispencer[static_cast<std::size_t>(i)]->node().Parent())
      spout->SetActive(true);
    machine->SetMainBeverageDispenser(i);
    // Every cup in use starts pouring with the level; a served one pours again.
    machine->StartNow(i);
  }
}

// --- hooks ---

void BakeryKitchenManager::PickUpScale(platform::Node& held) {
  const std::string& name = held.name;
  auto has = [&name](const char* part) { return name.find(part) != std::string::npos; };
  const float z = held.LocalScale().z;
  if (held.GetComponent<ProductManager>()) {
    held.SetLocalScale({1.1f, 1.1f, z});
  } else if (has("ButterCream") || has("Glaze")) {
    held.SetLocalScale({1, 1, z});
    // The scoop is taken with the tub's spatula, which leaves the tub with it.
    shouldEnableKnife = true;
    if (platform::Node* spatula = Spatula(has("ButterCream") ? butterCreamRow : glazeRow)) spatula->SetActive(false);
  } else if (has("Appetizer") || has("Main Beverage")) {
    held.SetLocalScale({1.25f, 1.25f, z});
  } else if (has("SpecialItem")) {
    held.SetLocalScale({1.5f, 1.5f, z});
  } else {
    Kitchen::PickUpScale(held);  // fruit grows by half
  }
}

platform::Node* BakeryKitchenManager::Spatula(int row) const {
  const NodeList& tubs = row == butterCreamRow ? butterCream : glaze;
  const auto level = static_cast<std::size_t>(EffectiveLevel(IngredientRow(row)));
  platform::Node* tub = level < tubs.size() ? tubs[level].Get() : nullptr;
  return tub ? tub->Find("Spatula") : nullptr;
}

void BakeryKitchenManager::Update() {
  if (Holding() || !shouldEnableKnife) return;
  shouldEnableKnife = false;
  for (int row : {glazeRow, butterCreamRow}) {
    if (platform::Node* spatula = Spatula(row)) spatula->SetActive(true);
  }
}

void BakeryKitchenManager::HeldPicture(platform::Node& held) {
  auto set = [&held](std::shared_ptr<platform::Sprite> sprite) {
    if (auto* r = held.GetComponent<platform::SpriteRenderer>(); r && sprite) r->sprite = std::move(sprite);
  };
  if (held.name == "Main Beverage")
    set(SpriteAt(hotChocolateDeliverySprite, EffectiveLevel(ProductRow(hotChocolateRow))));
  if (held.name == "Appetizer") set(SpriteAt(waffleDeliverySprite, EffectiveLevel(ProductRow(waffleRow))));
  if (held.name == "SpecialItem2") set(SpriteAt(donutDeliverySprite, EffectiveLevel(ProductRow(donutRow))));
}

// A donut only tapped is put back onto its stand at the release with the
// light pick, before it settles with its own sound.
std::vector<SoundState> BakeryKitchenManager::PutDownSounds(const platform::Node& held) const {
  const auto* product = held.GetComponent<ProductDetails>();
  if (product && product->ID == kDonut && !itemSelected)
    return {SoundState::SFX_PICK1, SoundState::SFX_SELECT_APPETIZER};
  return Kitchen::PutDownSounds(held);
}

// What a cake, a topping or a counter item sent back sounds like as it
// settles: a plate cake lands on the wooden counter, a fruit or the gems go
// back like an appetizer, the cocoa with the pour's sound, the donut like an
// appetizer and the waffle like a plate. A cake from an oven, the cream and
// the glaze go back quietly; so does a cake or a fruit only touched, never dragged.
std::optional<SoundState> BakeryKitchenManager::PutDownSound(const platform::Node& held) const {
  if (held.GetComponent<ProductManager>()) {
    const platform::Node* source = itemSelected.Get();
    const platform::Node* place = source ? source->Parent() : nullptr;
    const bool fromOven = place && place->GetComponent<PizzaOven>();
    return fromOven || !shouldPlaySFX ? std::nullopt : std::optional(SoundState::SFX_PLATE_ON_WOOD);
  }
  if (const auto* part = held.GetComponent<IngredientDetails>()) {
    if (part->ID >= kRaspberry && part->ID <= kGems && shouldPlaySFX) return SoundState::SFX_SELECT_APPETIZER;
    return std::nullopt;
  }
  const auto* product = held.GetComponent<ProductDetails>();
  if (!product) return std::nullopt;
  switch (product->ID) {
    case kHotChocolate:
      return SoundState::SFX_MAIN_BEVERAGE_DELIVERY;
    case kDonut:
      return SoundState::SFX_SELECT_APPETIZER;
    case kWaffle:
      return SoundState::SFX_PLATE_PUT_DOWN;
    default:
      return std::nullopt;
  }
}

}  // namespace kalvette
