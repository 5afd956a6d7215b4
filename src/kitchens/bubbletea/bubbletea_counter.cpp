// The bubble tea counter around the appliances: the glass places and their
// cups, the stack of cups, the garnish and cream pots, the merchandise stands,
// the pretzels and the fortune cookies; what a touch on each does and what a
// cup takes when something is let go over it.

#include <algorithm>
#include <string>

#include "appliances/dessert_stand.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/kitchen_levels.h"
#include "kitchen/node_lists.h"
#include "kitchen/plate_details.h"
#include "kitchen/product_details.h"
#include "kitchen/product_manager.h"
#include "kitchen/products.h"
#include "kitchen/street.h"
#include "kitchens/bubbletea/boba_steamer.h"
#include "kitchens/bubbletea/bubbletea_kitchen_manager.h"
#include "kitchens/bubbletea/bubbletea_lessons.h"
#include "kitchens/bubbletea/bubbletea_product_ids.h"
#include "kitchens/bubbletea/bubbletea_step_ids.h"
#include "kitchens/bubbletea/juice_maker.h"
#include "level/play_mode.h"
#include "platform/collider.h"
#include "platform/sprite_renderer.h"
#include "shell/sound_state.h"
#include "state/run_context.h"
#include "state/stored_desserts.h"
#include "state/stored_unlocks.h"
#include "tutorial/on_boarding.h"

namespace kalvette {

namespace {

using K = BubbleTeaKitchenManager;

// An index outside the list gives null, which callers have to expect: HeldPicture keeps the old
// picture then, while the cup code assigns the result as it is.
std::shared_ptr<platform::Sprite> SpriteAt(const SpriteList& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<std::size_t>(index)];
}

void Collider(platform::Node& node, bool on) {
  if (auto* box = node.GetComponent<platform::BoxCollider>()) box->SetEnabled(on);
}

bool NameHas(const platform::Node& n, const char* part) { return n.name.find(part) != std::string::npos; }

// Moves the lesson on only if the step shown is the one this touch completes, so repeating the
// touch later does not pull the guide back to an earlier step.
void SwapStep(int from, int to) {
  OnBoarding* guide = OnBoarding::Instance();
  if (!guide || guide->currentBoardingID != from) return;
  guide->HideInGameOnBoarding(static_cast<InGameBoardingIDs>(from));
  guide->DisplayInGameOnBoarding(static_cast<InGameBoardingIDs>(to));
}

bool HasPicture(const platform::Node& n) {
  const auto* r = n.GetComponent<platform::SpriteRenderer>();
  return r && r->Enabled() && r->sprite;
}

// The merchandise rows with their unlock flags and experience.
struct Merchandise {
  int row;
  const Stored<ScrambledA>* flag;
  const int* xp;
  NodeList K::* list;
  // Joined with the row's effective level this is the stand's node name: "Lolipop_" at level 2
  // gives "Lolipop_2".
  const char* prefix;
};
// CounterTaps picks these rows by position, so reordering them changes the order of its tap rules.
const Merchandise kMerchandise[] = {
    {K::lollipopRow, &Global::BubbleTeaLollipopUnlock, &Products::LolipopXP, &K::lolipopChunk, "Lolipop_"},
    {K::popcornRow, &Global::BubbleTeaPopcornUnlock, &Products::PopcornXP, &K::popcornChunk, "Popcorn_"},
    {K::cupsRow, &Global::BubbleTeaCupsUnlock, &Products::CupsXP, &K::cupChunk, "Cup_"},
    {K::balloonRow, &Global::BubbleTeaBalloonUnlock, &Products::BaloonXP, &K::baloonChunk, "Baloon_"},
};

}  // namespace

// Uses the effective level, as ShowOnly does for the same stands, so the name a tap looks for is
// that of the stand on show.
std::string K::Supply(const char* prefix, Row row) const { return prefix + std::to_string(EffectiveLevel(row)); }

// Each case is a blender's index, which also numbers its lock. Anything without a case is open,
// and that covers a negative index too, so a caller that may have no blender has to rule that out
// first.
bool K::FlavourOpen(int blender) const {
  switch (blender) {
    case 0:
      return ItemUnlocked(Global::BubbleTeaBlackberryAndBlueberryUnlock);
    case 1:
      return ItemUnlocked(Global::BubbleTeaCoconutAndVanillaUnlock);
    case 2:
      return ItemUnlocked(Global::BubbleTeaStrawberryAndRaspberryUnlock);
    case 5:
      return ItemUnlocked(Global::BubbleTeaMangoAndPassionFruitUnlock);
    default:
      return true;  // lime and matcha, taro and lavender
  }
}

bool K::GarnishOpen() const { return ItemUnlocked(Global::BubbleTeaFruitGarnishUnlock); }

bool K::MerchandiseOpen(int productRow) const {
  for (const Merchandise& m : kMerchandise)
    if (m.row == productRow) return ItemUnlocked(*m.flag);
  return false;
}

// The cup is the place's first child. The result is null while the place has no child, so callers
// test it before use.
ProductManager* K::Cup(int place) const {
  platform::Node* p = At(glass, place);
  return p && p->ChildCount() > 0 ? p->Child(0)->GetComponent<ProductManager>() : nullptr;
}

// --- the level's set-up ---

void K::ShowUnlocked(int) {
  JuiceMaker* blenders = JuiceMaker::instance();
  for (int b = 0; b < JuiceMaker::kBlenders; ++b) {
    const bool open = FlavourOpen(b);
    if (blenders) {
      if (platform::Node* body = blenders->juiceMakers[static_cast<std::size_t>(b)].juiceMaker.Get())
        body->SetActive(open);
    }
    if (platform::Node* lock = At(ingredientlockobj, b)) lock->SetActive(!open);
  }
  // Each tray stands at its row's level, once its flavour is open.
  for (const auto& tray : flavourTrays) {
    platform::Node* t = tray.Get();
    const auto* details = t ? t->GetComponent<IngredientDetails>() : nullptr;
    if (!details) continue;
    const int blender = JuiceMaker::BlenderOf(details->ID);
    // BlenderOf finds the flavour from the tray's id, and the name must then equal the one
    // FlavourTray gives, so the other trays of that flavour are hidden. The test for a negative
    // blender comes first because FlavourOpen would call it open.
    t->SetActive(blender >= 0 && FlavourOpen(blender) && t->name == FlavourTray(blender));
  }
  ShowOnly(fruit_GarnishChunk, EffectiveLevel(IngredientRow(fruitGarnishRow)), GarnishOpen());
  if (platform::Node* lock = At(ingredientlockobj, 6)) lock->SetActive(!GarnishOpen());
  ShowOnly(whippedCreameChunk, EffectiveLevel(IngredientRow(whippedCreamRow)), true);
  ShowOnly(glassChunk, EffectiveLevel(ApplianceRow(glassesRow)), true);
  // The merchandise carries its price and experience at the stored level.
  for (const Merchandise& m : kMerchandise) {
    const bool open = ItemUnlocked(*m.flag);
    ShowOnly(this->*m.list, EffectiveLevel(ProductRow(m.row)), open);
    const int price = street_rows::PriceAt(street().City(), ProductRow(m.row), StoredLevel(ProductRow(m.row)));
    for (const auto& stand : this->*m.list) {
      platform::Node* s = stand.Get();
      if (!s) continue;
      // The stand and its piece both get the values, since HoldMerchandise copies the piece but
      // notes the stand as the item selected.
      for (platform::Node* item : {s, s->Find("Piece")}) {
        if (auto* record = item ? item->GetComponent<ProductDetails>() : nullptr) {
          record->price = price;
          record->XP = *m.xp;
        }
      }
    }
  }
  // No fortune cookies in the chef challenge.
  if (platform::Node* stand = cookieStand.Get()) {
    stand->SetActive(!PlayMode::Current().ChefKitchen());
    Collider(*stand,
             ItemUnlocked(Global::BubbleTeaFortuneCookiesUnlock) && Global::BubbleTeaFortuneCookiesCount.Get() >= 1);
  }
  if (SpecialItem2* stand = SpecialItem2::instance(); stand && ItemUnlocked(Global::BubbleTeaFortuneCookiesUnlock))
    stand->Fill();
}

void K::OnDessertRefilled() {
  // The stock may have been zero when ShowUnlocked set the collider, so a refill has to decide it
  // afresh.
  if (platform::Node* stand = cookieStand.Get()) Collider(*stand, Global::BubbleTeaFortuneCookiesCount.Get() >= 1);
}

void K::PrepareCounter() {
  RestPlates();
  // Places open from index 0 up: with a capacity of 2 and four places, 0 and 1 take cups, while 2
  // and 3 stay active under their locks with the collider off. SetOutCup relies on the isUnlocked
  // flag set here.
  const int places = Capacity(ApplianceRow(tableTopRow));
  for (int i = 0; i < static_cast<int>(glass.size()); ++i) {
    platform::Node* place = At(glass, i);
    if (!place) continue;
    const bool open = i < places;
    place->SetActive(true);
    if (platform::Node* lock = At(tableTopLockobj, i)) lock->SetActive(!open);
    if (auto* details = place->GetComponent<PlateDetails>()) details->isUnlocked = open;
    Collider(*place, open);
  }
  if (platform::Node* spoon = whipperedcreamSpoonOnIcecream.Get()) spoon->SetActive(true);
}

void K::ResetCounter() {
  for (int i = 0; i < static_cast<int>(glass.size()); ++i) {
    if (platform::Node* shadow = At(glassShadow, i)) shadow->SetActive(false);
    platform::Node* place = At(glass, i);
    if (!place) continue;
    SetPicture(*place, true);
    if (auto* details = place->GetComponent<PlateDetails>()) details->ResetPlate();
    if (ProductManager* cup = Cup(i)) {
      cup->Reset();
      cup->isjuicefilled = false;
      cup->node().SetActive(false);
    }
  }
}

// --- cups ---

bool K::SetOutCup() {
  // The smaller of capacity and list length keeps the loop within the list. The first free, open
  // place wins, and false means that no place could take a cup, which leaves everything unchanged.
  const int places = std::min(Capacity(ApplianceRow(tableTopRow)), static_cast<int>(glass.size()));
  for (int i = 0; i < places; ++i) {
    platform::Node* place = At(glass, i);
    auto* details = place ? place->GetComponent<PlateDetails>() : nullptr;
    ProductManager* cup = Cup(i);
    if (!place || !place->ActiveInHierarchy() || !details || !cup || !details->isEmpty || !details->isUnlocked)
      continue;
    details->isEmpty = false;
    // Shadows are looked up by the place's ID here and by list index in ResetCounter, and
    // OnPlateChanged likewise gets the index here and the ID in IntoCup, so the two numberings
    // have to agree.
    if (platform::Node* shadow = At(glassShadow, details->ID)) shadow->SetActive(true);
    platform::Node& item = cup->node();
    item.SetActive(true);
    item.SetLocalPosition({0, 0, item.LocalPosition().z});
    if (auto* r = item.GetComponent<platform::SpriteRenderer>()) {
      r->SetEnabled(true);
      r->sprite = SpriteAt(glassEmptySprite, EffectiveLevel(ApplianceRow(glassesRow)));
    }
    cup->canPutIngredients = true;
    cup->isjuicefilled = false;
    Play(SoundState::SFX_PLATE_PUT_DOWN);
    OnPlateChanged(i);
    return true;
  }
  return false;
}

// A cup standing on its place casts its shadow, however it came back there.
void K::ShadowsFollowCups() {
  for (const auto& ref : glass) {
    platform::Node* place = ref.Get();
    const auto* details = place ? place->GetComponent<PlateDetails>() : nullptr;
    platform::Node* shadow = details ? At(glassShadow, details->ID) : nullptr;
    // A place without a child is skipped, so its shadow stays as it was last set.
    if (shadow && place->ChildCount() > 0) shadow->SetActive(!details->isEmpty && place->Child(0)->ActiveSelf());
  }
}

void K::TakeCup(platform::Node& place) {
  if (Holding() || place.ChildCount() == 0) return;
  platform::Node& cup = *place.Child(0);
  auto* made = cup.GetComponent<ProductManager>();
  // A cup with neither a sprite name nor a visible picture has nothing to carry; either one is
  // enough to take it.
  if (!made || (made->spriteName.empty() && !HasPicture(cup))) return;
  SetPicture(place, false);
  SelectItemFromSlab(cup);
  if (auto* details = place.GetComponent<PlateDetails>())
    if (platform::Node* shadow = At(glassShadow, details->ID)) shadow->SetActive(false);
}

// --- holding ---

// A copy of a pot's portion: a spoon of cream or a handful of garnish.
void K::HoldPortion(const NodeList& list, Row row) {
  platform::Node* pot = At(list, EffectiveLevel(row));
  platform::Node* portion = pot ? pot->Find("Portion") : nullptr;
  if (!portion) return;
  // The pot's name is passed on because HoverGlass and PickUpScale go by the held node's name.
  platform::Node& copy = HoldCopy(*portion, pot->name, false, false);
  copy.SetActive(true);
  // Both flags off marks something for a cup, not for a customer: IntoCup turns down whatever is
  // held with isItemSelected set.
  isItemSelected = canMatchWithCustomers = false;
  Play(SoundState::SFX_TOPPING_PICK);
}

void K::HoldMerchandise(const NodeList& list, int productRow) {
  platform::Node* stand = At(list, EffectiveLevel(ProductRow(productRow)));
  platform::Node* piece = stand ? stand->Find("Piece") : nullptr;
  if (!piece) return;
  platform::Node& copy = HoldCopy(*piece, stand->name, false, false);
  copy.SetActive(true);
  // The stand stays on the counter; the copy is what is handed over.
  itemSelected = platform::Ref<platform::Node>(stand);
  isItemSelected = canMatchWithCustomers = true;
  Play(SoundState::SFX_MILKSHAKE_PICK);
}

// A pretzel leaves its oven slot: the slot's picture goes with the copy.
void K::HoldPretzel(platform::Node& pretzel) {
  platform::Node* slot = pretzel.Parent();
  // The oven slot is the pretzel's parent, and its picture says whether a pretzel is there; an
  // empty slot gives nothing to hold.
  if (!slot || !HasPicture(*slot)) return;
  HoldCopy(*slot, "", false, true);
  // The pretzel, not the slot, is noted as the source, since OnSourceReturned matches its name and
  // goes up to the slot from it.
  itemSelected = platform::Ref<platform::Node>(&pretzel);
  isItemSelected = canMatchWithCustomers = true;
  Play(SoundState::SFX_MILKSHAKE_PICK);
}

void K::HoldCookie(platform::Node& stand) {
  if (stand.ChildCount() == 0) return;
  // Pieces go from the front: with ten children and a stock of 4 the index is 6. The clamp keeps a
  // stock larger than the stand at child 0 and a stock of zero at the last child.
  const int index =
      std::clamp(stand.ChildCount() - Global::BubbleTeaFortuneCookiesCount.Get(), 0, stand.ChildCount() - 1);
  SpecialItem2* cookies = SpecialItem2::instance();
  HoldStandPiece(*stand.Child(index), cookies, cookies ? cookies->NextPlace() : -1);
  Play(SoundState::SFX_SELECT_APPETIZER);
}

void K::OnSourceReturned(platform::Node& source) {
  // A pretzel sent home shows in its slot again.
  if (NameHas(source, "Pretzel_") && source.Parent()) SetPicture(*source.Parent(), true);
}

// Sizes go by the held node's name, and the first match wins. Merchandise and toppings get a fixed
// size, so a repeated call changes nothing; the last branch multiplies the current scale, so a
// second call would take 1 to 1.15 and then to 1.3225. A jug leaves at once with its scale as it
// is.
void K::PickUpScale(platform::Node& held) {
  const std::string& name = held.name;
  const float z = held.LocalScale().z;
  if (NameHas(held, "_Juice")) return;
  if (NameHas(held, "Cup_") || NameHas(held, "Lolipop_") || NameHas(held, "Popcorn_") || NameHas(held, "Baloon_")) {
    held.SetLocalScale({1.45f, 1.45f, z});
  } else if (NameHas(held, "Fruit_Garnish_") || NameHas(held, "WhippedCream_")) {
    held.SetLocalScale({1, 1, z});
  } else if (name == "Item" || name == "Item(Clone)" || NameHas(held, "SpecialItem2") || NameHas(held, "Pretzel") ||
             NameHas(held, "Boba_")) {
    // kept as drawn
  } else {
    held.SetLocalScale({held.LocalScale().x * 1.15f, held.LocalScale().y * 1.15f, z});
  }
}

void K::HeldPicture(platform::Node& held) {
  if (held.GetComponent<ProductManager>() || held.name != "SpecialItem2") return;
  if (auto* r = held.GetComponent<platform::SpriteRenderer>()) {
    if (auto sprite = SpriteAt(fortuneCakeDeliverySprite, StoredLevel(ProductRow(cookiesRow)))) r->sprite = sprite;
  }
}

// --- touches ---

TapRules K::CounterTaps() {
  // The rules outlive this call, so capturing m by reference relies on it being a row of the
  // static kMerchandise table; passing a local copy would leave the actions reading a dead object.
  auto merchandise = [this](const Merchandise& m) {
    return TapRule{.name = Named(Supply(m.prefix, ProductRow(m.row))),
                   .during = NoLesson(),
                   .when = [this, &m] { return ItemUnlocked(*m.flag) && !Holding(); },
                   .action = [this, &m](platform::Node&) { HoldMerchandise(this->*m.list, m.row); }};
  };
  // The names built with Supply are fixed when the list is made, so after a level change the list
  // has to be made again to match the new stand. The conditions and actions read the current state
  // when they are called.
  TapRules rules = {
      {.name = Named("Coin_Gold"),
       .during = NoLesson(),
       .action = [this](platform::Node& pile) { CollectCoinPile(pile); },
       .anyInput = true},
      {.name = Containing("Glass", "GlassChunk"),
       .during = During({ServerLimeTeaToCustomer}),
       .action = [this](platform::Node& place) { TakeCup(place); }},
      {.name = Containing(Supply("GlassChunk_", ApplianceRow(glassesRow))),
       .during = During({TapOnglass}),
       .when = [this] { return !Holding(); },
       .action = [this](platform::Node&) { SetOutCup(); },
       .lesson = [](platform::Node&) { SwapStep(TapOnglass, DragLimemtchaOnGlass); }},
      merchandise(kMerchandise[2]),
      merchandise(kMerchandise[0]),
      merchandise(kMerchandise[1]),
      merchandise(kMerchandise[3]),
      {.name = Containing("Pretzel_"),
       .during = NoLesson(),
       .when = [this] { return !Holding(); },
       .action = [this](platform::Node& pretzel) { HoldPretzel(pretzel); }},
      {.name = Named(Supply("Fruit_Garnish_", IngredientRow(fruitGarnishRow))),
       .during = NoLesson(),
       .when = [this] { return GarnishOpen() && !Holding(); },
       .action = [this](platform::Node&) { HoldPortion(fruit_GarnishChunk, IngredientRow(fruitGarnishRow)); }},
      {.name = Named(Supply("WhippedCream_", IngredientRow(whippedCreamRow))),
       .during = During({DragWhippedcream}),
       .when = [this] { return !Holding(); },
       .action =
           [this](platform::Node&) {
             // The spoon is hidden while its copy is carried; IntoCup shows it again once a
             // topping has gone in, and PrepareCounter shows it at set-up.
             HoldPortion(whippedCreameChunk, IngredientRow(whippedCreamRow));
             if (platform::Node* spoon = whipperedcreamSpoonOnIcecream.Get()) spoon->SetActive(false);
           },
       .lesson = [](platform::Node&) { SwapStep(DragWhippedcream, PlaceWhippedCream); }},
      CustomerTap(),
      {.name = Named("SpecialItem Parent"),
       .during = NoLesson(),
       .when = [this] { return !Holding() && Global::BubbleTeaFortuneCookiesCount.Get() != 0; },
       .action = [this](platform::Node& stand) { HoldCookie(stand); }},
  };
  return rules;
}

// --- into a cup ---

DropTarget K::GlassTarget() {
  // Hovering only previews; IntoCup makes its own checks, so a drop does not depend on a hover
  // having come first.
  return {.name = Containing("Glass", "GlassChunk"),
          .hover = [this](platform::Node& place, platform::Node& held, bool) { HoverGlass(place, held); },
          .drop = [this](platform::Node& place, platform::Node&) { return IntoCup(place); }};
}

// The cup a jug would pour into, or one a topping would join, grows; a cup
// that would refuse it leaves every cup at rest, and anything else held
// changes nothing.
void K::HoverGlass(platform::Node& place, const platform::Node& held) {
  ProductManager* cup = place.ChildCount() > 0 ? place.Child(0)->GetComponent<ProductManager>() : nullptr;
  const auto* tag = held.GetComponent<IngredientDetails>();
  if (!cup || !tag) return;
  const bool jug = NameHas(held, "_Juice");
  const bool topping = NameHas(held, "Boba_") || NameHas(held, "Fruit_Garnish_") || NameHas(held, "WhippedCream_");
  if (!jug && !(topping && !cup->Holds(tag->ID))) return;
  // All places go back to rest before one grows, so moving from cup to cup leaves just the latest
  // enlarged.
  RestPlates();
  if (!cup->node().ActiveSelf() || !HasPicture(cup->node()) || (jug && cup->isjuicefilled)) return;
  // Worked out from the resting scale, not the current one, so hovering again does not add up: a
  // rest of 1 and a growth of 0.1 give 1.1 each time.
  const float grown = platesOrignalScale + look.plateGrowth;
  place.SetLocalScale({grown, grown, place.LocalScale().z});
}

// Adds the held jug, boba or topping to the cup at this place. A result of back is returned before
// any jug or portion is marked as used; stays means DestroySelected has already dealt with the
// held copy, so the caller must not count on it any more.
DropResult K::IntoCup(platform::Node& place) {
  platform::Node* held = selectedObject.Get();
  ProductManager* cup = place.ChildCount() > 0 ? place.Child(0)->GetComponent<ProductManager>() : nullptr;
  auto* tag = held ? held->GetComponent<IngredientDetails>() : nullptr;
  if (!held || !cup || !tag || isItemSelected || !cup->node().ActiveSelf()) return DropResult::back;
  // While the lesson shows, a cup takes only what its drop steps ask for.
  if (TutorialStepRunning() && !bubbletea_lessons::Showing(PlaceLimematchaOnGlass) &&
      !bubbletea_lessons::Showing(WhiledragingBoba) && !bubbletea_lessons::Showing(PlaceWhippedCream))
    return DropResult::back;
  // A jug pours only into a cup set out and still empty.
  if (NameHas(*held, "_Juice") && cup->isjuicefilled) return DropResult::back;
  // SetPlateItems reports through this static flag. It is cleared first so that an earlier true is
  // not taken for this answer, and again afterwards so that none is left for the next reader.
  ProductManager::added = false;
  cup->SetPlateItems(tag->ID);
  if (!ProductManager::added) return DropResult::back;
  ProductManager::added = false;
  Play(SoundState::SFX_ON_PLATE);
  if (NameHas(*held, "_Juice")) {
    cup->isjuicefilled = true;
    if (auto* r = cup->node().GetComponent<platform::SpriteRenderer>())
      r->sprite = SpriteAt(glassfilledSprite, EffectiveLevel(ApplianceRow(glassesRow)));
    // The jug's parent is the blender body, whose JuiceDetails carries the number JuiceUsed needs;
    // without one the blender is not told.
    platform::Node* jug = ingredientobject.Get();
    const platform::Node* body = jug ? jug->Parent() : nullptr;
    const auto* details = body ? body->GetComponent<JuiceDetails>() : nullptr;
    if (JuiceMaker* blenders = JuiceMaker::instance(); blenders && details) blenders->JuiceUsed(details->ID);
    ingredientobject = {};
    itemSelected = {};
  } else if (NameHas(*held, "Boba_")) {
    // The portion's number comes from the held node's name, so it is read before DestroySelected.
    const int portion = PortionOf(held->name);
    itemSelected = {};
    BobaPortionUsed(portion);
  } else if (platform::Node* spoon = whipperedcreamSpoonOnIcecream.Get()) {
    spoon->SetActive(true);
  }
  // Noted before DestroySelected, after which held may no longer be read.
  const bool juice = NameHas(*held, "_Juice");
  DestroySelected();
  if (auto* details = place.GetComponent<PlateDetails>()) OnPlateChanged(details->ID);
  if (juice)
    bubbletea_lessons::JuicePoured();
  else
    bubbletea_lessons::ToppingAdded();
  return DropResult::stays;
}

}  // namespace kalvette
