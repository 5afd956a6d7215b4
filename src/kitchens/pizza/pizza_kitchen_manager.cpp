/*
 * Turns touches and drops on the pizza street into pizzas that move between trays, slabs and
 * ovens. Taps lays bases and puts things in the hand, while Drops decides where a held thing may
 * land; itemSelected and isItemSelected carry the source of a held dish from one to the other. A
 * pizza is both ProductManager data and a tree of groups and layers, so MovePizza copies the two
 * together and DressPizza then pictures the visible parts. PrepareStations makes the kitchen the
 * watcher of its ovens, whose hooks change lamps and pictures. ResetStations clears what a level
 * leaves behind.
 */
#include "kitchens/pizza/pizza_kitchen_manager.h"

#include <algorithm>
#include <array>

#include "appliances/drink_dispenser.h"
#include "appliances/potato_wedges_manager.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/plate_details.h"
#include "kitchen/product_manager.h"
#include "kitchen/street.h"
#include "kitchens/pizza/pizza_lessons.h"
#include "kitchens/pizza/pizza_plate_rules.h"
#include "missions/mission_system_manager.h"
#include "platform/collider.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"
#include "shell/sound_state.h"
#include "state/level_counters.h"
#include "state/run_context.h"
#include "state/stored_unlocks.h"

namespace kalvette {

namespace {

using namespace pizza_ids;

// Indexed by PizzaShapeIndex, so the order here must follow the indices that function returns.
constexpr std::array<const char*, 3> kShapes = {"round", "square", "triangle"};
// Index 0 is the base; the toppings follow in the order of their ids, starting at kCheese.
// PizzaPartPicture computes the index from the id, so a new topping needs the same position in
// both.
constexpr std::array<const char*, 5> kParts = {"Base", "Cheese", "Olive", "Pepperoni", "Jalapeno"};

// The ingredient row whose level a part's picture follows.
int RowOf(int ingredientId) { return ingredientId - kFirstId; }

// An index outside the list or an empty entry is ignored, which lets callers pass an upgrade level
// without checking that the list has a node for it.
void Show(const NodeList& list, int index, bool on = true) {
  if (index < 0 || index >= static_cast<int>(list.size())) return;
  if (platform::Node* n = list[static_cast<std::size_t>(index)].Get()) n->SetActive(on);
}

platform::Node* Entry(const NodeList& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<std::size_t>(index)].Get();
}

void SetOrder(platform::Node& node, int order) {
  if (auto* r = node.GetComponent<platform::SpriteRenderer>()) r->sortingOrder = order;
}

// Returns -1 for a node without an IngredientDetails, and DressPizza skips such nodes.
int IdOf(const platform::Node& node) {
  auto* tag = node.GetComponent<IngredientDetails>();
  return tag ? tag->ID : -1;
}

// Every group of a pizza, and every layer within it.
template <typename F>
void EachPart(platform::Node& item, F&& f) {
  for (const auto& group : item.Children()) {
    // The group is visited first and passed as both arguments, so a callback can tell it from a
    // layer by comparing the two addresses, as HeldSortingOrder does.
    f(*group, *group);
    for (const auto& layer : group->Children()) f(*group, *layer);
  }
}

}  // namespace

// Builds the picture name from shape, part and an index. Burnt parts use 8 at any level, so burnt
// cheese on the shape with index 0 is "roundCheese_8". Other looks take four numbers each: a look
// whose value is 1, at level 2, gives 1 * 4 + 2 = 6. An unknown shape or part gives an empty name.
std::string PizzaPartPicture(int baseId, int ingredientId, PizzaLook look, int level) {
  const int shape = PizzaShapeIndex(baseId);
  const int part = ingredientId == baseId ? 0 : ingredientId - kCheese + 1;
  if (shape < 0 || part < 0 || part >= static_cast<int>(kParts.size())) return {};
  // The clamp keeps a level outside 0 to kTopLevel from going past the pictures of its own look.
  const int index = look == PizzaLook::burnt ? 8 : static_cast<int>(look) * 4 + std::clamp(level, 0, kTopLevel);
  return std::string(kShapes[static_cast<std::size_t>(shape)]) + kParts[static_cast<std::size_t>(part)] + "_" +
         std::to_string(index);
}

// Recognises a held topping by finding a tray's name inside its own, so extra text around that
// name does no harm. The tray name ends in the current level, so a copy made at another level does
// not match.
bool PizzaToppingCopy(const platform::Node& held) {
  PizzaKitchenManager* kitchen = PizzaKitchenManager::instance();
  if (!kitchen) return false;
  for (int id : kToppings) {
    if (held.name.find(kitchen->Tray(id)) != std::string::npos) return true;
  }
  return false;
}

PizzaKitchenManager* PizzaKitchenManager::instance() { return platform::Instance<PizzaKitchenManager>::Get(); }

void PizzaKitchenManager::Awake() {
  Kitchen::Awake();
  pizza_lessons::AddSteps();
  // The first kitchen to wake keeps the instance; a later one does not replace it.
  if (!platform::Instance<PizzaKitchenManager>::Get()) platform::Instance<PizzaKitchenManager>::Set(this);
  look.refillButtonName = "TruffleRefillButton";
  platesOrignalScale = 1.0f;
}

std::string PizzaTrayName(int id, int level) {
  // The square base's tray has always been spelled this way; saved lessons and tests find it by it.
  static constexpr std::array<const char*, 7> kTrays = {"Ingredient_PizzaBaseRound_",
                                                        "Ingredient_PizzaBaseSqaure_",
                                                        "Ingredient_PizzaBaseTriangle_",
                                                        "PizzaCheese_",
                                                        "Olive_",
                                                        "Pepperoni_",
                                                        "Jalapeno_"};
  // The row doubles as the index into kTrays: row 3 at level 2 gives "PizzaCheese_2". An id
  // outside the seven rows gives an empty name.
  const int row = RowOf(id);
  if (row < 0 || row >= static_cast<int>(kTrays.size())) return {};
  return kTrays[static_cast<std::size_t>(row)] + std::to_string(level);
}

std::string PizzaKitchenManager::Tray(int id) const {
  return PizzaTrayName(id, EffectiveLevel(IngredientRow(RowOf(id))));
}

// Gives each visible part the picture for its base, its own ingredient and that ingredient's
// current level. The base comes from the group the part belongs to, so the same topping is drawn
// differently on each shape. Hidden parts are skipped, which is why callers must switch parts on
// before dressing the pizza.
void PizzaKitchenManager::DressPizza(platform::Node& item, PizzaLook lookNow) const {
  if (!pictures) return;
  EachPart(item, [&](platform::Node& group, platform::Node& part) {
    const int base = IdOf(group);
    const int id = IdOf(part);
    if (base < 0 || id < 0 || !part.ActiveSelf()) return;
    const std::string name = PizzaPartPicture(base, id, lookNow, EffectiveLevel(IngredientRow(RowOf(id))));
    if (auto* r = part.GetComponent<platform::SpriteRenderer>()) {
      r->sprite = pictures(name);
      r->SetEnabled(true);
    }
  });
}

// --- touches ---

TapRules PizzaKitchenManager::Taps() {
  // The tray names below are worked out when Taps runs, so the rules match the upgrade levels in
  // force at that moment.
  auto base = [this](platform::Node& tray) { PutBase(tray); };
  auto topping = [this](const NodeList& pieces, int row) {
    // The inner lambda keeps a reference to the list, not a copy. Pass only lists that live as
    // long as the rules, such as the kitchen's own members, never a temporary.
    return [this, &pieces, row](platform::Node&) { HoldTopping(pieces, row); };
  };
  return {
      {.name = Named("Coin_Gold"),
       .during = During({roundPizzacollectMoneyMsg}),
       .action = [this](platform::Node& pile) { CollectCoinPile(pile); },
       .lesson = [](platform::Node&) { pizza_lessons::CoinTapped(); },
       .anyInput = true},
      {.name = Containing("Plate"),
       .during = During({roundPizzaReadyForBakingMsg, pizzaInAdvancePlaceInOvenMsg, pizzaInAdvanceAnotherCustomerMsg,
                         tomatoSaucePizzaPizzaInOvenMsg}),
       .action =
           [this](platform::Node& slab) {
             // A slab with no dish, a hidden dish or a dish without ingredients leaves the hand
             // empty; the lesson step after it therefore asks Holding() before it moves on.
             if (slab.ChildCount() == 0) return;
             platform::Node& dish = *slab.Child(0);
             auto* made = dish.GetComponent<ProductManager>();
             if (!made || !dish.ActiveSelf() || made->ingredientIDs.empty()) return;
             SelectItemFromSlab(dish);
             SizeHeldLikeItsDish(dish);
           },
       // Only a pizza in the hand moves the guide on to the drag: a touch on a free plate picks nothing up.
       .lesson =
           [this](platform::Node&) {
             if (Holding()) pizza_lessons::PickedFromSlab();
           }},
      {.name = Named(Tray(kRound)),
       .during = During({roundPizzatapOnTheBaseMsg, pizzaInAdvanceBakeMsg, tomatoSaucePizzaBaseSelectMsg}),
       .action = base,
       .lesson = [](platform::Node&) { pizza_lessons::BaseLaid(); }},
      {.name = Named(Tray(kSquare)), .during = NoLesson(), .action = base},
      {.name = Named(Tray(kTriangle)), .during = NoLesson(), .action = base},
      {.name = Named(Tray(kCheese)),
       .during = During({roundPizzaAddSomeCheeseMsg, pizzaInAdvanceAddCheeseMsg, tomatoSaucePizzaAddCheeseMsg}),
       .action = topping(cheesePiece, cheeseRow)},
      {.name = Named(Tray(kOlive)),
       .during = During({tomatoSaucePizzaAddTomatoSauceToPizzaMsg}),
       .action = topping(olivePiece, oliveRow),
       .lesson = [](platform::Node&) { pizza_lessons::OliveTrayTouched(); }},
      {.name = Named(Tray(kPepperoni)), .during = NoLesson(), .action = topping(pepperoniPiece, pepperoniRow)},
      {.name = Named(Tray(kJalapeno)), .during = NoLesson(), .action = topping(jalapenoPiece, jalapenoRow)},
      {.name = Containing("DustBin"), .during = AnyLesson(), .action = [this](platform::Node&) { HandleDustBin(); }},
      {.name = Named("Main Beverage"),
       .during = NoLesson(),
       .when = [this] { return !Holding(); },
       .action =
           [this](platform::Node& glass) {
             // HeldPicture and PutDownSounds recognise the tea by exactly this name, so a change
             // here must be made there too.
             HoldCopy(glass, "Main Beverage", true, true);
             Play(SoundState::SFX_SIDE_BEVERAGE_SELECT);
           }},
      CustomerTap(),
      {.name = Containing("Appetizer", "Raw"),
       .during = NoLesson(),
       .when = [this] { return !Holding(); },
       .action = [this](platform::Node& wings) { HoldWings(wings); }},
      {.name = Named("Appetizer_Raw"),
       .during = During({chickenWingsCookingMsg}),
       .action =
           [](platform::Node&) {
             if (PotatoWedgesManager* fryer = PotatoWedgesManager::instance()) fryer->StartNow();
             Play(SoundState::SFX_FRYER_ON);
           },
       .lesson = [](platform::Node&) { pizza_lessons::FryerStarted(); }},
      {.name = Named("SpecialItem2"),
       .during = NoLesson(),
       .when = [this] { return !Holding(); },
       .action = [this](platform::Node&) { HoldTruffle(); }},
      {.name = Containing("Item"),
       .during = During({roundPizzaIsDoneBakingMsg, pizzaInAdvanceReadyMsg, tomatoSaucePizzaPizzaReadyMsg}),
       .action = [this](platform::Node& pizza) { SelectItemFromOven(pizza); },
       .lesson = [](platform::Node&) { pizza_lessons::TakenFromOven(); }},
  };
}

// Lays the base on the first slab in use that is visible, unlocked and empty, then stops. With no
// such slab the touch does nothing.
void PizzaKitchenManager::PutBase(platform::Node& tray) {
  auto* tag = tray.GetComponent<IngredientDetails>();
  if (!tag) return;
  const auto [begin, end] = InUse(StationList{slab, ApplianceRow(slabsRow)});
  for (int i = begin; i < end; ++i) {
    platform::Node* plate = slab[static_cast<std::size_t>(i)].Get();
    // SlabTakes also proves that the plate has a PlateDetails and a first child, which the next
    // lines use without checking.
    if (!plate || !plate->ActiveInHierarchy() || !SlabTakes(*plate)) continue;
    platform::Node& dish = *plate->Child(0);
    dish.SetActive(true);
    plate->GetComponent<PlateDetails>()->isEmpty = false;
    dish.GetComponent<ProductManager>()->SetPlateItems(tag->ID);
    // Comes after SetPlateItems because DressPizza pictures only parts that carry an id and are
    // active by then.
    DressPizza(dish, PizzaLook::raw);
    Play(SoundState::SFX_PLATE_ON_WOOD);
    OnPlateChanged(i);
    return;
  }
}

// The list holds one piece per upgrade level, so the level picks the node to copy. A full hand, or
// a level with no piece, changes nothing.
void PizzaKitchenManager::HoldTopping(const NodeList& pieces, int row) {
  if (Holding()) return;
  if (platform::Node* piece = Entry(pieces, EffectiveLevel(IngredientRow(row)))) {
    HoldCopy(*piece, "", false, false).SetActive(true);
    Play(SoundState::SFX_PICK2);
  }
}

// Where a pizza stands is read from its parent: a result means it sits in that oven, null means it
// sits elsewhere, such as on a slab. The drop methods rely on this to tell the two sources apart.
PizzaOven* PizzaKitchenManager::OvenOf(const platform::Node& pizza) {
  platform::Node* parent = pizza.Parent();
  return parent ? parent->GetComponent<PizzaOven>() : nullptr;
}

// Picks up only a visible pizza from an oven that has one and has finished baking it, and only
// with a free hand.
void PizzaKitchenManager::SelectItemFromOven(platform::Node& pizza) {
  PizzaOven* oven = OvenOf(pizza);
  if (Holding() || !pizza.ActiveSelf() || !oven || oven->isEmpty() || oven->isBaking()) return;
  SelectItemFromSlab(pizza);
  SizeHeldLikeItsDish(pizza);
  // This tells the oven that its pizza is in the hand. Taken is called separately, once the pizza
  // has landed on a slab in DropOnSlab, since the drag may still end with the pizza going back.
  oven->PickUp();
  Play(SoundState::SFX_ITEM_PICK_FROM_OVEN);
}

// --- drops ---

DropTargets PizzaKitchenManager::Drops() { return {SlabTarget(), OvenTarget(), CustomerTarget(), DustBinTarget()}; }

bool PizzaKitchenManager::SlabTakes(const platform::Node& plate) const {
  auto* details = plate.GetComponent<PlateDetails>();
  // IDs count from zero against the capacity: with a capacity of 2, plates 0 and 1 can take a
  // pizza and plate 2 cannot.
  return details && plate.ChildCount() > 0 && details->isEmpty && details->isUnlocked &&
         details->ID < Capacity(ApplianceRow(slabsRow));
}

DropTarget PizzaKitchenManager::SlabTarget() {
  return {
      .name = Containing("Plate"),
      .drop = [this](platform::Node& plate, platform::Node& held) { return DropOnSlab(plate, held); },
      .arrive =
          [this](platform::Node& plate, platform::Node&) {
            // A flag still set on arrival means a picked-up dish is coming back, so its source is
            // told and shown again and the held copy is destroyed. A topping never sets a source,
            // so it falls through and is laid on the pizza.
            if (isItemSelected) {
              if (platform::Node* source = itemSelected.Get()) OnSourceReturned(*source);
              EnableItem();
              DestroySelected();
              return;
            }
            PutSelectedToTarget1(plate);
            DressSlab(plate);
          },
  };
}

// Handles two kinds of drop. With no selected item the held node is a topping and goes on this
// plate's pizza; otherwise it is a whole pizza moving here from an oven or another slab. All the
// refusals come before MovePizza, so a pizza that is sent back has changed neither its source nor
// the target.
DropResult PizzaKitchenManager::DropOnSlab(platform::Node& plate, platform::Node& held) {
  if (!isItemSelected) {
    PutSelectedToTarget(plate);  // a topping from its tray
    DressSlab(plate);
    if (auto* pizza = plate.ChildCount() > 0 ? plate.Child(0)->GetComponent<ProductManager>() : nullptr) {
      pizza_lessons::ToppingsChanged(*pizza);
    }
    return DropResult::stays;
  }
  platform::Node* source = itemSelected.Get();
  if (!source || held.name.find("Item") == std::string::npos || !SlabTakes(plate)) return DropResult::back;
  if (!pizza_lessons::CounterTakesPizza()) return DropResult::back;
  auto* made = source->GetComponent<ProductManager>();
  if (!made || made->ingredientIDs.empty()) return DropResult::back;
  PizzaOven* oven = OvenOf(*source);
  if (oven && !made->isItemPrepared) return DropResult::back;  // only a baked pizza waits on a slab
  platform::Node& target = *plate.Child(0);
  // A pizza keeps its state when it changes slabs: a raw one moved from slab 0 to slab 1 is still
  // raw. One from an oven has already passed the isItemPrepared test above.
  MovePizza(*source, target, oven ? PizzaLook::baked : (made->isItemPrepared ? PizzaLook::baked : PizzaLook::raw));
  plate.GetComponent<PlateDetails>()->isEmpty = false;
  if (oven) {
    oven->Taken();
    // Once true, the flag is not worked out again here, so this method checks the missions only on
    // the drop that turns it true.
    if (!Global::isdifferentPizzaOnTableTop) {
      Global::isdifferentPizzaOnTableTop = EveryBakedPizzaDiffers();
      if (Global::isdifferentPizzaOnTableTop) MissionSystemManager::CheckMissions();
    }
    pizza_lessons::KeptOnCounter();
  } else if (auto* from = source->Parent() ? source->Parent()->GetComponent<PlateDetails>() : nullptr) {
    // The old slab is emptied only now, after MovePizza has copied everything out of it.
    from->ResetPlate();
    made->Reset();
  }
  Play(SoundState::SFX_PLATE_ON_WOOD);
  canMatchWithCustomers = false;
  itemSelected = {};
  // With the flag cleared, the arrive step in SlabTarget no longer takes this pizza for one on its
  // way back.
  isItemSelected = false;
  DestroySelected();
  return DropResult::stays;
}

void PizzaKitchenManager::DressSlab(platform::Node& plate) const {
  if (plate.ChildCount() == 0) return;
  platform::Node& dish = *plate.Child(0);
  auto* made = dish.GetComponent<ProductManager>();
  DressPizza(dish, made && made->isItemPrepared ? PizzaLook::baked : PizzaLook::raw);
}

DropTarget PizzaKitchenManager::OvenTarget() {
  return {.name = Containing("Slot"),
          .drop = [this](platform::Node& slot, platform::Node& held) { return DropInOven(slot, held); }};
}

DropResult PizzaKitchenManager::DropInOven(platform::Node& slot, platform::Node& held) {
  auto* oven = slot.GetComponent<PizzaOven>();
  platform::Node* source = itemSelected.Get();
  // made is null whenever source is, so testing made in the condition below also protects the
  // dereference in OvenOf(*source), which must stay after it.
  auto* made = source ? source->GetComponent<ProductManager>() : nullptr;
  // Only a raw pizza with cheese, from a slab, goes into a free, open oven.
  if (!oven || !oven->Takes() || !isItemSelected || !made || OvenOf(*source) ||
      held.name.find("Item") == std::string::npos || made->isItemPrepared || !made->Holds(kCheese)) {
    return DropResult::back;
  }
  platform::Node& inside = oven->Item();
  MovePizza(*source, inside, PizzaLook::raw);
  // Reads the sprite name from the source, so it has to run before made->Reset() below.
  oven->StartNow(nullptr, made->spriteName);
  if (auto* from = source->Parent() ? source->Parent()->GetComponent<PlateDetails>() : nullptr) from->ResetPlate();
  made->Reset();
  itemSelected = {};
  isItemSelected = false;
  canMatchWithCustomers = false;
  DestroySelected();
  pizza_lessons::PutInOven();
  return DropResult::taken;
}

// Copies the pizza's data and the visibility of its parts, but leaves the source as it was;
// clearing that is the caller's job. If either dish has no ProductManager, nothing is copied.
void PizzaKitchenManager::MovePizza(platform::Node& from, platform::Node& to, PizzaLook lookNow) const {
  auto* a = from.GetComponent<ProductManager>();
  auto* b = to.GetComponent<ProductManager>();
  if (!a || !b) return;
  b->isItemPrepared = a->isItemPrepared;
  b->pizzaBaseIndex = a->pizzaBaseIndex;
  b->productID = a->productID;
  b->productPrice = a->productPrice;
  b->XP = a->XP;
  b->spriteName = a->spriteName;
  b->ingredientContains = a->ingredientContains;
  b->ingredientIDs = a->ingredientIDs;
  to.SetActive(true);
  // Groups and layers are paired by position, so both dishes must list them in the same order.
  // Where the counts differ, the surplus parts of the target keep their state.
  for (int g = 0; g < to.ChildCount() && g < from.ChildCount(); ++g) {
    platform::Node& target = *to.Child(g);
    platform::Node& shown = *from.Child(g);
    target.SetActive(shown.ActiveSelf());
    for (int l = 0; l < target.ChildCount() && l < shown.ChildCount(); ++l) {
      target.Child(l)->SetActive(shown.Child(l)->ActiveSelf());
    }
  }
  // Dressing comes last, since it skips parts that are not yet active.
  DressPizza(to, lookNow);
}

bool PizzaKitchenManager::PlateGlows(const ProductManager& dish) const { return dish.isItemPrepared; }

// True only when every slab in the list holds a baked pizza and no product appears twice. Products
// 4, 7 and 9 on three slabs pass; 4, 7 and 4 fail, and so does one raw or empty slab among them.
bool PizzaKitchenManager::EveryBakedPizzaDiffers() const {
  std::vector<int> seen;
  for (const auto& plate : slab) {
    platform::Node* p = plate.Get();
    auto* made = p && p->ChildCount() > 0 ? p->Child(0)->GetComponent<ProductManager>() : nullptr;
    if (!made || !made->isItemPrepared || made->productID == -1) return false;
    if (std::find(seen.begin(), seen.end(), made->productID) != seen.end()) return false;
    seen.push_back(made->productID);
  }
  // An empty slab list never enters the loop, and this makes it count as false.
  return !seen.empty();
}

// --- the ovens ---

void PizzaKitchenManager::SetLight(PizzaOven& oven, const std::shared_ptr<platform::Sprite>& sprite) {
  platform::Node* lamp = oven.light.Get();
  if (!lamp) return;
  // A null sprite means a dark lamp, so one call covers both switching the light off and changing
  // its colour.
  lamp->SetActive(sprite != nullptr);
  if (auto* r = lamp->GetComponent<platform::SpriteRenderer>()) r->sprite = sprite;
}

void PizzaKitchenManager::BakingStarted(PizzaOven& oven) { SetLight(oven, redlightSprite); }

// An empty oven is dark, as at the level's start: green says a pizza is ready in it.
void PizzaKitchenManager::Emptied(PizzaOven& oven) { SetLight(oven, nullptr); }

void PizzaKitchenManager::Baked(PizzaOven& oven) {
  SetLight(oven, greenlightSprite);
  DressPizza(oven.Item(), PizzaLook::baked);
  pizza_lessons::Baked();
}

// Burning leaves the light as the bake left it (green): red means still baking,
// so a burnt pizza never shows the baking light; its char and smoke say burnt.
void PizzaKitchenManager::Burnt(PizzaOven& oven) {
  DressPizza(oven.Item(), PizzaLook::burnt);
  pizza_lessons::Burnt();
}

// --- hooks ---

void PizzaKitchenManager::OnLevelStart() { pizza_lessons::LevelStart(); }

void PizzaKitchenManager::PickUpScale(platform::Node& held) {
  // A topping is carried at the size it lies on the pizza.
  if (held.GetComponent<IngredientDetails>()) return;
  Kitchen::PickUpScale(held);
}

void PizzaKitchenManager::HeldSortingOrder(platform::Node& held) {
  SetOrder(held, look.heldOrder);
  if (!held.GetComponent<ProductManager>()) return;
  // The base under its toppings; the toppings in the order they stack.
  EachPart(held, [&](platform::Node& group, platform::Node& part) {
    const int id = IdOf(part);
    // With a heldOrder of 100 the base is drawn at 101, cheese at 102 and the topping with the
    // next id at 103. Stacking thus follows the ids.
    SetOrder(part, &group == &part ? look.heldOrder + 1 : look.heldOrder + 2 + (id - kCheese));
  });
}

std::vector<SoundState> PizzaKitchenManager::PutDownSounds(const platform::Node& held) const {
  // A pizza or a topping only lands with a sound after a drag, and a pizza
  // going back into its oven lands in silence.
  if (held.GetComponent<ProductManager>()) {
    const platform::Node* source = itemSelected.Get();
    // The source is still selected while a pizza is on its way back, so a parent named "Slot"
    // shows that it returns to an oven.
    const platform::Node* parent = source ? source->Parent() : nullptr;
    if (parent && parent->name.find("Slot") != std::string::npos) return {};
    if (shouldPlaySFX) return {SoundState::SFX_PLATE_ON_WOOD};
    return {};
  }
  if (held.name == "Main Beverage") return {SoundState::SFX_MAIN_BEVERAGE_DELIVERY, SoundState::SFX_GLASS_RETURN};
  if (held.name == "Appetizer") return {SoundState::SFX_PLATE_PUT_DOWN};
  if (held.name == "SpecialItem2") return {SoundState::SFX_SELECT_APPETIZER};
  if (held.GetComponent<IngredientDetails>() && shouldPlaySFX) return {SoundState::SFX_SELECT_APPETIZER};
  return {};
}

// The held copy gets the delivery picture for the product's current level. Anything other than tea
// or truffle keeps the picture it was copied with.
void PizzaKitchenManager::HeldPicture(platform::Node& held) {
  auto* r = held.GetComponent<platform::SpriteRenderer>();
  if (!r || !pictures) return;
  if (held.name == "Main Beverage") {
    r->sprite = pictures("teaDeliverySprite_" + std::to_string(EffectiveLevel(ProductRow(teaRow))));
  } else if (held.name == "SpecialItem2") {
    // Truffle pictures are used only up to number 2, so level 3 also shows "truffle_2".
    r->sprite = pictures("truffle_" + std::to_string(std::min(EffectiveLevel(ProductRow(truffleRow)), 2)));
  }
}

// Starts a pour at each spout whose glass stands on an active stand. PrepareStations switches on
// the stands of the taps in use, so it has to run first for those taps to pour.
void PizzaKitchenManager::StartPreparingMainBeverage() {
  BeverageManager* urn = BeverageManager::instance();
  if (!urn) return;
  for (int i = 0; i < urn->SpoutCount(); ++i) {
    platform::Node& glass = urn->colaDispencer[static_cast<std::size_t>(i)]->node();
    if (!glass.Parent() || !glass.Parent()->ActiveSelf()) continue;
    // A spout may have no pour node; it still starts.
    if (auto& pour = urn->colaDrop[static_cast<std::size_t>(i)]) pour->node().SetActive(true);
    urn->StartNow(i);
  }
}

// --- level set-up ---

void PizzaKitchenManager::ShowUnlocked(int levelNo) {
  (void)levelNo;
  // Each list holds one tray per upgrade level, and only the current level's tray is switched on.
  // The round base and cheese are shown without an unlock test; the others need their own.
  Show(roundPizzaBase, EffectiveLevel(IngredientRow(roundRow)));
  Show(pizzaCheese, EffectiveLevel(IngredientRow(cheeseRow)));
  if (ItemUnlocked(Global::PizzaBaseTriangleUnlocked))
    Show(trianglePizzaBase, EffectiveLevel(IngredientRow(triangleRow)));
  if (ItemUnlocked(Global::PizzaBaseSquareUnlocked)) Show(suqarePizzaBase, EffectiveLevel(IngredientRow(squareRow)));
  if (ItemUnlocked(Global::PizzaOliveUnlocked)) Show(pizzaOlive, EffectiveLevel(IngredientRow(oliveRow)));
  if (ItemUnlocked(Global::PizzaPepperoniUnlocked)) Show(pizzaPepperoni, EffectiveLevel(IngredientRow(pepperoniRow)));
  if (ItemUnlocked(Global::PizzaJalapenoUnlocked)) Show(pizzaJalapeno, EffectiveLevel(IngredientRow(jalapenoRow)));
  ShowSides();
  // The oven row's level plus one ovens are open.
  const int open = EffectiveLevel(ApplianceRow(ovensRow)) + 1;
  // At level 0 only oven 0 is open; at level 2 ovens 0, 1 and 2 are. ovenLock runs parallel to
  // pizzaOven, so index i must mean the same oven in both.
  for (int i = 0; i < static_cast<int>(pizzaOven.size()); ++i) {
    PizzaOven* oven = pizzaOven[static_cast<std::size_t>(i)].Get();
    if (!oven) continue;
    oven->isUnlocked = i < open;
    Show(ovenLock, i, i >= open);
  }
}

void PizzaKitchenManager::PrepareStations() {
  const int slabs = Capacity(ApplianceRow(slabsRow));
  for (int i = 0; i < static_cast<int>(slab.size()); ++i) {
    platform::Node* plate = slab[static_cast<std::size_t>(i)].Get();
    if (!plate) continue;
    if (auto* r = plate->GetComponent<platform::SpriteRenderer>()) {
      r->color = platform::Color::White();
      // Slabs beyond the capacity are faded and locked by their place in the list, while SlabTakes
      // compares the plate's ID. The two agree only if IDs follow the list order.
      r->color.a = i < slabs ? 1.f : 0.45f;
    }
    Show(slabLock, i, i >= slabs);
  }
  if (BeverageManager* urn = BeverageManager::instance()) {
    // The smaller of the two counts keeps the loop within the spouts that exist, even when the
    // capacity is higher.
    const int taps = std::min(Capacity(ApplianceRow(dispensersRow)), urn->SpoutCount());
    for (int i = 0; i < taps; ++i) {
      platform::Node& glass = urn->colaDispencer[static_cast<std::size_t>(i)]->node();
      if (platform::Node* stand = glass.Parent()) stand->SetActive(true);
      glass.SetActive(true);  // an empty glass waits under each tap in use
      urn->SetMainBeverageDispenser(i);
    }
  }
  // All ovens share one baking time, taken from the level of the oven row.
  const int seconds =
      street_rows::PreparationAt(street().City(), ApplianceRow(ovensRow), EffectiveLevel(ApplianceRow(ovensRow)));
  for (auto& ref : pizzaOven) {
    if (PizzaOven* oven = ref.Get()) {
      oven->preparationSeconds = seconds;
      oven->watcher = platform::Ref<platform::Component>(static_cast<platform::Component*>(this));
    }
  }
}

// Brings drinks, ovens, fryer and slabs back to an empty state, whatever was in progress. It goes
// through whole lists rather than just the stations in use.
void PizzaKitchenManager::ResetStations() {
  if (BeverageManager* urn = BeverageManager::instance()) {
    for (int i = 0; i < urn->SpoutCount(); ++i) {
      // Hides the glass but not its stand; PrepareStations shows the glasses of the taps in use
      // again.
      urn->colaDispencer[static_cast<std::size_t>(i)]->node().SetActive(false);
      if (auto& pour = urn->colaDrop[static_cast<std::size_t>(i)]) pour->node().SetActive(false);
    }
  }
  for (auto& ref : pizzaOven) {
    PizzaOven* oven = ref.Get();
    if (!oven) continue;
    oven->ResetAfterPuttingInRightPlace();
    SetLight(*oven, nullptr);
  }
  // Wings left on their dishes go with the level.
  if (PotatoWedgesManager* fryer = PotatoWedgesManager::instance()) {
    // Routines stop before anything is hidden, so that a batch still frying cannot alter the wings
    // or lamps afterwards.
    fryer->StopAllRoutines();
    for (auto& wings : fryer->potatoWedges) {
      if (platform::Node* w = wings.Get()) w->SetActive(false);
    }
    for (auto& inside : fryer->rawAppetizer) {
      if (platform::Node* w = inside.Get()) w->SetActive(false);
    }
    // A batch cut short leaves the basket ready for the next level's first tap.
    for (auto& basket : appetizerRaw) {
      auto* box = basket ? basket->GetComponent<platform::BoxCollider>() : nullptr;
      if (box) box->SetEnabled(true);
    }
    for (auto* lamp : {fryer->redLight.Get(), fryer->greenLight.Get()}) {
      if (lamp) lamp->SetActive(false);
    }
  }
  for (const auto& plate : slab) {
    platform::Node* p = plate.Get();
    if (!p || p->ChildCount() == 0) continue;
    if (auto* details = p->GetComponent<PlateDetails>()) details->ResetPlate();
    // Hides the groups and layers but leaves the dish node itself alone; the next pizza must
    // switch on the parts it needs.
    EachPart(*p->Child(0), [](platform::Node&, platform::Node& part) { part.SetActive(false); });
  }
}

}  // namespace kalvette
