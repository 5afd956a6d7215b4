// The ice cream kitchen's set-up for a level: what is unlocked shows, the
// makers start switched off at nought, the fridge opens as many slots as its
// level, and a level left behind empties every cone holder.

#include "kitchens/icecream/icecream_kitchen_manager.h"

#include <algorithm>

#include "appliances/dessert_stand.h"
#include "appliances/drink_dispenser.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/node_lists.h"
#include "kitchen/product_details.h"
#include "kitchen/product_manager.h"
#include "kitchen/street.h"
#include "kitchens/icecream/candy_floss_maker.h"
#include "kitchens/icecream/icecream_lessons.h"
#include "kitchens/icecream/icecream_menu.h"
#include "kitchens/icecream/icecream_product_ids.h"
#include "kitchens/icecream/icecream_rushes.h"
#include "kitchens/icecream/icecream_stations.h"
#include "kitchens/icecream/icecream_step_ids.h"
#include "level/play_mode.h"
#include "platform/collider.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"
#include "state/global_tables.h"
#include "state/run_context.h"
#include "state/stored_cookers.h"
#include "state/stored_desserts.h"
#include "state/stored_unlocks.h"
#include "tutorial/lesson_flow.h"
#include "tutorial/on_boarding.h"

namespace kalvette {

using namespace icecream;

namespace {

// Picks a picture by level and clamps the index: in a list of four, 6 gives the last and -1 the
// first. An empty list gives null, so callers test the result and keep the old picture.
template <typename T>
T SpriteAt(const std::vector<T>& list, int index) {
  if (list.empty()) return nullptr;
  return list[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(list.size()) - 1))];
}

// This table and the two below are indexed by Tray, so all three must keep the order of that enum;
// a swapped entry would give a tray another topping's level, ingredient or name.
constexpr int kTrayRow[IcecreamKitchenManager::kTrays] = {sourPatchRow, toffeePopcornRow, waferCigarRow,
                                                          chocolateCandyRow, crystalizedFlowerRow};
constexpr int kTrayIngredient[IcecreamKitchenManager::kTrays] = {kSourPatch, kToffeePopcorn, kWaferCigar,
                                                                 kChocolateCandy, kCrystalizedFlower};
// The names are the trays' own, spelled as the art knows them.
constexpr const char* kTrayPrefix[IcecreamKitchenManager::kTrays] = {"SourPatch_", "ToffeePopcorn_", "WaferCigar_",
                                                                     "ChocolateCandy_", "CryslatizedFlower_"};

}  // namespace

// Hiding the children hides the waffle cone too, and that is what makes HasCone report the holder
// as empty. The cone's own first child is then switched on in advance, so showing the waffle cone
// later is enough to show its picture. The order matters: the loop has to run before the cone is
// prepared.
void EmptyConeHolder(ProductManager& holder) {
  holder.didOverflowicecream = false;
  holder.Reset();
  platform::Node& node = holder.node();
  for (const auto& child : node.Children()) child->SetActive(false);
  if (platform::Node* cone = node.Find("WaffleCone"); cone && cone->ChildCount() > 0) cone->Child(0)->SetActive(true);
}

IcecreamKitchenManager* IcecreamKitchenManager::instance() { return platform::Instance<IcecreamKitchenManager>::Get(); }

void IcecreamKitchenManager::Awake() {
  Kitchen::Awake();
  // The first kitchen to wake keeps the instance; a later one does not replace it.
  if (!platform::Instance<IcecreamKitchenManager>::Get()) platform::Instance<IcecreamKitchenManager>::Set(this);
  platesOrignalScale = 1;
  look.heldOrder = 18;
  look.refillButtonName = "RefillCakePopButton";
  look.platePick = SoundState::SFX_PICK1;
}

std::string IcecreamKitchenManager::TrayName(int tray) const {
  return kTrayPrefix[tray] + std::to_string(EffectiveLevel(IngredientRow(kTrayRow[tray])));
}

int IcecreamKitchenManager::TrayIngredient(int tray) { return kTrayIngredient[tray]; }
int IcecreamKitchenManager::TrayRow(int tray) { return kTrayRow[tray]; }

// Sour patch has no unlock flag and falls to the default, so its tray is open from the start. Any
// number outside the enum would count as open as well.
bool IcecreamKitchenManager::TrayOpen(int tray) const {
  switch (tray) {
    case toffeePopcornTray:
      return ItemUnlocked(Global::ToffeePopcornUnlock);
    case waferCigarTray:
      return ItemUnlocked(Global::WaferCigarUnlock);
    case chocolateCandyTray:
      return ItemUnlocked(Global::ChocolateCandyUnlock);
    case crystalizedFlowerTray:
      return ItemUnlocked(Global::CrystalizedFlowerUnlock);
    default:
      return true;
  }
}

// No flag records a pour; it is read from the drops, and one visible drop on any machine is
// enough.
bool IcecreamKitchenManager::SmoothiePouring() const {
  for (const auto& ref : smoothies) {
    const BeverageManager* machine = ref.Get();
    if (!machine) continue;
    for (const auto& drop : machine->colaDrop)
      if (drop && drop->node().ActiveSelf()) return true;
  }
  return false;
}

// Nothing opens before spearmint. The second machine opens with rose or forest berry, so the open
// machines never leave a gap: with spearmint and forest berry alone, all three stand. ShowUnlocked
// relies on this when it picks the dispenser's picture by their number.
bool IcecreamKitchenManager::SmoothieOpen(int smoothie) const {
  if (!ItemUnlocked(Global::SpearmintSmoothieUnlock)) return false;
  switch (smoothie) {
    case 0:
      return true;
    case 1:
      return ItemUnlocked(Global::RoseSmoothieUnlock) || ItemUnlocked(Global::ForestBerrySmoothieUnlock);
    default:
      return ItemUnlocked(Global::ForestBerrySmoothieUnlock);
  }
}

// The matcha maker stands only beside the caramel one.
int IcecreamKitchenManager::MakersShown() const {
  // Matcha without caramel still gives 2. The result stays between 2 and 4, which ShowUnlocked
  // needs for its picture index.
  if (!ItemUnlocked(Global::CaramalIcecreamUnlock)) return 2;
  return ItemUnlocked(Global::MatchaIcecreamUnlock) ? 4 : 3;
}

int IcecreamKitchenManager::FridgeSlotsOpen() const {
  if (!ItemUnlocked(Global::fridgeUnlockedForIceCream)) return 0;
  // The stored level, also in the chef challenge.
  return std::min(StoredLevel(ApplianceRow(fridgeRow)) + 1, static_cast<int>(fridgeSlots.size()));
}

ProductManager* IcecreamKitchenManager::ConeIn(platform::Node& slot) const {
  return slot.ChildCount() > 0 ? slot.Child(0)->GetComponent<ProductManager>() : nullptr;
}

// A holder is full when its waffle cone is visible; its product record is not asked. Code that
// fills or empties a holder must therefore switch that node.
bool IcecreamKitchenManager::HasCone(const ProductManager& holder) {
  const platform::Node* cone = holder.node().Find("WaffleCone");
  return cone && cone->ActiveSelf();
}

// Looks through the slot's direct children for the maker's details and takes the ID from there,
// not from the slot's position in the list.
int IcecreamKitchenManager::MakerOf(const platform::Node& slot) {
  for (const auto& child : slot.Children())
    if (auto* details = child->GetComponent<IcecreamMakerDetails>()) return details->ID;
  return -1;
}

// --- level set-up ---

void IcecreamKitchenManager::ShowUnlocked(int) {
  // The level number is not used: what shows depends on unlocks, stored levels and the play mode.
  // Most parts are switched on or off explicitly, so a repeated call also hides what no longer
  // applies.
  for (int t = 0; t < kTrays; ++t) {
    ShowOnly(trays[static_cast<std::size_t>(t)], EffectiveLevel(IngredientRow(kTrayRow[t])), TrayOpen(t));
  }
  const int shown = MakersShown();
  for (int i = 0; i < static_cast<int>(makerSlots.size()); ++i) {
    if (platform::Node* slot = At(makerSlots, i)) slot->SetActive(i < shown);
  }
  const int level = EffectiveLevel(ApplianceRow(makersRow));
  if (platform::SpriteRenderer* block = icecreaMaker.Get()) {
    // Two, three or four makers use lists 0, 1 and 2, hence the 2 taken off; the level then picks
    // the picture within the list.
    if (auto sprite = SpriteAt(makerBlockSprites[static_cast<std::size_t>(shown - 2)], level)) block->sprite = sprite;
  }
  const int open = FridgeSlotsOpen();
  for (int i = 0; i < static_cast<int>(fridgeSlots.size()); ++i) {
    if (platform::Node* slot = At(fridgeSlots, i)) slot->SetActive(i < open);
  }
  // The lock and the open front are opposites, both taken from the slot count, so they cannot show
  // together.
  if (platform::Node* lock = fridgeLock.Get()) lock->SetActive(open == 0);
  if (platform::Node* front = fridgeOpen.Get()) front->SetActive(open > 0);
  for (int s = 0; s < static_cast<int>(smoothies.size()); ++s) {
    if (BeverageManager* machine = smoothies[static_cast<std::size_t>(s)].Get())
      machine->node().SetActive(SmoothieOpen(s));
  }
  if (platform::SpriteRenderer* body = smoothieDispenser.Get()) {
    // From here to the end of the block, open, shown and level mean the dispenser's own values and
    // hide the fridge's and makers' variables of the same names.
    const bool open = SmoothieOpen(0);
    body->node().SetActive(open);
    const int shown = SmoothieOpen(2) ? 3 : SmoothieOpen(1) ? 2 : 1;
    const int level = EffectiveLevel(ApplianceRow(smoothieMachineRow));
    // The pictures lie in groups of four levels, one group for each number of smoothies: level 2
    // with three smoothies is 2 + 4 x 2 = entry 10.
    if (auto sprite = SpriteAt(smoothiDispneser, level + 4 * (shown - 1)); open && sprite) body->sprite = sprite;
  }
  // Every cone, fresh in the rack or under a maker or in the freezer, shows the cone row's level.
  if (auto cone = SpriteAt(candyFlossConeSprite, EffectiveLevel(IngredientRow(coneRow)))) {
    // The maker also keeps the picture for cones that Fill adds later; the loop repaints those
    // already in its places.
    if (CandyFlossMaker* floss = flossMaker.Get()) {
      floss->coneSprite = cone;
      for (const auto& place : floss->candyFlossCone)
        if (auto* r = place ? place->GetComponent<platform::SpriteRenderer>() : nullptr) r->sprite = cone;
    }
    for (const NodeList* slots : {&makerSlots, &fridgeSlots}) {
      for (const auto& slot : *slots) {
        // The path runs from the slot through its holder to the cone's picture. Renaming any node
        // on it would leave the old picture in place without an error.
        platform::Node* picture = slot ? slot->Find("Item/WaffleCone/Cone") : nullptr;
        if (auto* r = picture ? picture->GetComponent<platform::SpriteRenderer>() : nullptr) r->sprite = cone;
      }
    }
  }
  if (platform::SpriteRenderer* base = candyFlossMakerBase.Get()) {
    const bool automatic = Global::isAutoCookerEnabledForIceCream.Get();
    // The automatic maker has a single picture that replaces the one by level.
    auto sprite = automatic ? candyFlossmakerAutocooker
                            : SpriteAt(candyFlossMakerSprite, EffectiveLevel(ApplianceRow(flossMakerRow)));
    if (sprite) base->sprite = sprite;
  }
  // No cake pops in the chef challenge; a locked or empty stand takes no touch.
  if (platform::Node* stand = cakePopStand.Get()) {
    stand->SetActive(!PlayMode::Current().ChefKitchen() && ItemUnlocked(Global::CakePopUnlock));
    if (auto* box = stand->GetComponent<platform::BoxCollider>())
      box->SetEnabled(ItemUnlocked(Global::CakePopUnlock) && Global::CakePopCount.Get() >= 1);
  }
  if (SpecialItem2* stand = SpecialItem2::instance(); stand && ItemUnlocked(Global::CakePopUnlock)) stand->Fill();
}

void IcecreamKitchenManager::OnDessertRefilled() {
  if (platform::Node* stand = cakePopStand.Get())
    if (auto* box = stand->GetComponent<platform::BoxCollider>()) box->SetEnabled(Global::CakePopCount.Get() >= 1);
}

void IcecreamKitchenManager::PrepareStations() {
  IcecreamRushes::Of().Close();
  IcecreamMakers* m = makers.Get();
  if (m) {
    m->watcher = platform::Ref<platform::Component>(this);
    // The makers' time is worked out once here, at set-up: the chef challenge's fixed time, or the
    // preparation time of the stored level. The makers keep that figure for the level.
    m->icecreemMakerPreparationtime =
        PlayMode::Current().ChefKitchen()
            ? static_cast<float>(Global::superChefModeCookingTime)
            : static_cast<float>(street_rows::PreparationAt(street().City(), ApplianceRow(makersRow),
                                                            StoredLevel(ApplianceRow(makersRow))));
    // Everything is switched off first, so that the lamps refreshed in the loop below show the
    // makers as off.
    m->SwitchAllOff();
    for (int i = 0; i < kMakers; ++i) {
      auto& parts = m->makers[static_cast<std::size_t>(i)];
      for (platform::Node* effect : {parts.stream.Get(), parts.melt.Get(), parts.readyMark.Get()})
        if (effect) effect->SetActive(false);
      m->IcecreamMakerOnOffLight(i);
    }
  }
  for (auto& ref : makerSlots) {
    // Only holders without a visible cone are cleared here; a cone already standing under a maker
    // stays. ResetStations is the one that empties the fridge whatever it holds.
    if (platform::Node* slot = ref.Get())
      if (ProductManager* cone = ConeIn(*slot); cone && !HasCone(*cone)) EmptyConeHolder(*cone);
  }
  // The glasses stand empty until a lever is pulled.
  for (int s = 0; s < static_cast<int>(smoothies.size()); ++s) {
    BeverageManager* machine = smoothies[static_cast<std::size_t>(s)].Get();
    if (!machine || machine->SpoutCount() == 0) continue;
    if (SmoothieOpen(s)) machine->SetMainBeverageDispenser(0);
    // The second argument makes the lever usable and the third shows it pulled, so a locked
    // smoothie's lever is out of use and an open one waits.
    if (DispenserDetails* lever = LeverOf(*machine)) SetLever(*lever, SmoothieOpen(s), false);
  }
  // Lets the first tap through: StartNow does nothing while this request is unset, and it clears
  // the request when it takes it.
  CandyFlossMaker::startCandyFlossMaker = true;
  if (m) m->lessonHoldsLavender = icecream_lessons::FirstConeLevel();
}

// For index 1, the second lever becomes usable and pulled and the others neither. An index outside
// the list puts every lever out of use and pours nothing. SmoothieLeversReady brings them back.
void IcecreamKitchenManager::StartIcecreamSmoothiNow(int index) {
  for (int s = 0; s < static_cast<int>(smoothies.size()); ++s) {
    BeverageManager* machine = smoothies[static_cast<std::size_t>(s)].Get();
    DispenserDetails* lever = machine ? LeverOf(*machine) : nullptr;
    if (lever) SetLever(*lever, s == index, s == index);
  }
  BeverageManager* machine = index >= 0 && index < static_cast<int>(smoothies.size())
                                 ? smoothies[static_cast<std::size_t>(index)].Get()
                                 : nullptr;
  if (machine && machine->SpoutCount() > 0) machine->StartNow(0);
}

void IcecreamKitchenManager::SmoothieLeversReady() {
  for (int s = 0; s < static_cast<int>(smoothies.size()); ++s) {
    BeverageManager* machine = smoothies[static_cast<std::size_t>(s)].Get();
    if (DispenserDetails* lever = machine ? LeverOf(*machine) : nullptr) SetLever(*lever, SmoothieOpen(s), false);
  }
}

// The automatic candy-floss maker spins from the start, except in the chef challenge.
void IcecreamKitchenManager::OnPlayStarted() {
  // The chef challenge has to be excluded here, because RestartAutoFloss tests only the automatic
  // maker.
  if (Global::isAutoCookerEnabledForIceCream.Get() && !PlayMode::Current().ChefKitchen()) RestartAutoFloss();
}

void IcecreamKitchenManager::RestartAutoFloss() {
  if (!Global::isAutoCookerEnabledForIceCream.Get()) return;
  // The request must be set before StartNow, which returns at once without it. While a batch still
  // spins StartNow returns too and the request stays set.
  CandyFlossMaker::startCandyFlossMaker = true;
  if (CandyFlossMaker* maker = flossMaker.Get()) maker->StartNow();
}

// Only the makers' sound stops at this point; cones and lamps stay as they are until
// ResetStations.
void IcecreamKitchenManager::OnLevelOver() {
  if (IcecreamMakers* m = makers.Get()) m->ResetIcecreamAudio();
}

void IcecreamKitchenManager::ResetStations() {
  if (IcecreamMakers* m = makers.Get()) {
    m->ResetIcecreamAudio();
    for (int i = 0; i < kMakers; ++i) {
      m->ResetIcecreamInIcecreamMaker(i);
      auto& parts = m->makers[static_cast<std::size_t>(i)];
      for (platform::Node* effect : {parts.stream.Get(), parts.melt.Get(), parts.readyMark.Get()})
        if (effect) effect->SetActive(false);
      // The switch goes off before the lamp is refreshed, the same order as in PrepareStations.
      m->isicecreamOnOff[static_cast<std::size_t>(i)] = false;
      m->IcecreamMakerOnOffLight(i);
    }
  }
  for (auto& ref : fridgeSlots) {
    if (platform::Node* slot = ref.Get())
      if (ProductManager* cone = ConeIn(*slot)) EmptyConeHolder(*cone);
  }
  if (CandyFlossMaker* maker = flossMaker.Get()) {
    // A hidden place is what CandyFlossMaker::Fill takes as free, so hiding the cones also makes
    // room for the next level's batch.
    for (auto& ref : maker->candyFlossCone)
      if (platform::Node* cone = ref.Get()) cone->SetActive(false);
  }
}

void IcecreamKitchenManager::Update() {
  OnBoarding* guide = OnBoarding::Instance();
  // Passed on every frame, so the makers know at once when a lesson opens or closes; with no guide
  // it is false.
  if (IcecreamMakers* m = makers.Get()) m->lessonShowing = guide && guide->onBoardingPlaying;
  // While the lesson waits for floss, the places are checked each frame, and a visible cone moves
  // the lesson on.
  if (CandyFlossMaker* floss = flossMaker.Get(); floss && lessons::Showing(WaitForCandyFloss)) {
    for (const auto& cone : floss->candyFlossCone)
      if (cone && cone->ActiveSelf()) icecream_lessons::FlossReady();
  }
  platform::Node* held = selectedObject.Get();
  if (!held) return;
  // The scale is set again each frame for as long as the item is held, so a size given to it
  // elsewhere does not last. The drink is found by part of its name, which also catches a copy
  // such as "Main Beverage(Clone)".
  if (held->name == "Item(Clone)" || held->name == "Item") {
    held->SetLocalScale(glm::vec3(0.85f));
  } else if (held->name.find("Main Beverage") != std::string::npos) {
    held->SetLocalScale(glm::vec3(1));
  }
}

void IcecreamKitchenManager::HeldPicture(platform::Node& held) {
  // A held cone is drawn by its children, so there is no single picture to change.
  if (held.GetComponent<ProductManager>()) return;
  auto* picture = held.GetComponent<platform::SpriteRenderer>();
  if (!picture) return;
  if (held.name == "Main Beverage") {
    auto* record = held.GetComponent<ProductDetails>();
    const int id = record ? record->ID : -1;
    // Turns the product into the index 0, 1 or 2 used by smoothieSprites; any other drink gives -1
    // and keeps its picture.
    const int smoothie = id == kSpearmintSmoothie ? 0 : id == kRoseSmoothie ? 1 : id == kForestBerrySmoothie ? 2 : -1;
    if (smoothie < 0) return;
    // Adding the index to spearmintRow requires the three smoothie rows to follow each other in
    // this order: rose is spearmintRow + 1, forest berry spearmintRow + 2.
    if (auto sprite = SpriteAt(smoothieSprites[static_cast<std::size_t>(smoothie)],
                               EffectiveLevel(ProductRow(spearmintRow + smoothie))))
      picture->sprite = sprite;
  } else if (held.name == "SpecialItem2") {
    if (auto sprite = SpriteAt(cakepopDeliverySprite, EffectiveLevel(ProductRow(cakePopRow)))) picture->sprite = sprite;
  }
}

// A scoop that makes no cone of the menu names none, rather than the cone it was before.
void IcecreamKitchenManager::ScoopReady(int maker) {
  IcecreamMakers* m = makers.Get();
  ProductManager* cone = m ? m->Cone(maker) : nullptr;
  if (cone && !cone->matched) cone->productID = -1;
  // Only the first maker moves the lesson on; scoops from the others leave it alone.
  if (maker == 0) icecream_lessons::ScoopReady();
}

// Called also when a held item was used up; only one on its way home asks again.
void IcecreamKitchenManager::LessonReturnSwap() {
  if (shouldMove) icecream_lessons::ReturnedUnused();
}

// A smoothie sent back is set down with the pour's sound and its cup's
// clink, a cake pop onto its stand with the light pick and then like an
// appetizer, carried or only tapped, and a cone taken off its holder is set
// back on it like a plate (a holder draws its cone as a child, not itself).
std::vector<SoundState> IcecreamKitchenManager::PutDownSounds(const platform::Node& held) const {
  // Cones are tested first, and a holder without a visible cone makes no sound. What is neither a
  // cone, a smoothie nor a cake pop gives an empty list as well.
  if (const auto* cone = held.GetComponent<ProductManager>()) {
    if (HasCone(*cone)) return {SoundState::SFX_PLATE_PUT_DOWN};
    return {};
  }
  const auto* product = held.GetComponent<ProductDetails>();
  if (!product) return {};
  if (IsSmoothie(product->ID)) return {SoundState::SFX_MAIN_BEVERAGE_DELIVERY, SoundState::SFX_GLASS_RETURN};
  if (product->ID == kCakePop) return {SoundState::SFX_PICK1, SoundState::SFX_SELECT_APPETIZER};
  return {};
}

}  // namespace kalvette
