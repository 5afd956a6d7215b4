// What a touch-down does in the sandwich kitchen, and where a held item may
// be dropped: a sandwich goes from its plate to a grill, and once toasted to
// a customer or a free plate.

#include <algorithm>

#include "appliances/dessert_stand.h"
#include "appliances/frying_pan_details.h"
#include "appliances/potato_wedges_manager.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/kitchen_scene_kit.h"
#include "kitchen/plate_details.h"
#include "kitchen/product_manager.h"
#include "kitchens/sandwich/sandwich_kitchen_manager.h"
#include "kitchens/sandwich/sandwich_plate_rules.h"
#include "kitchens/sandwich/sandwich_rows.h"
#include "kitchens/sandwich/sandwich_sounds.h"
#include "missions/mission_system_manager.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"
#include "shell/sound_state.h"
#include "state/level_counters.h"
#include "state/run_context.h"
#include "state/stored_desserts.h"
#include "tutorial/on_boarding.h"

namespace kalvette {

using namespace sandwich;

namespace {

// Gives null for a missing list and for a level outside it: with three trays, levels 0 to 2 find
// one and level 3 does not. The topping tap relies on this to do nothing.
platform::Node* Source(const NodeList* list, int level) {
  if (!list || level < 0 || level >= static_cast<int>(list->size())) return nullptr;
  return (*list)[static_cast<std::size_t>(level)].Get();
}

// Looks at the first child only, so a place's dish must be its child 0.
ProductManager* DishOf(platform::Node& place) {
  return place.ChildCount() > 0 ? place.Child(0)->GetComponent<ProductManager>() : nullptr;
}

// Accepts the grill itself or a direct child of it, so a drop on the pan and a drop on the
// sandwich lying in it find the same grill. Anything deeper gives null.
FryingPanDetails* GrillOf(platform::Node& node) {
  if (auto* pan = node.GetComponent<FryingPanDetails>()) return pan;
  return node.Parent() ? node.Parent()->GetComponent<FryingPanDetails>() : nullptr;
}

// A cookie's name, SpecialItem2, also contains "Item", so it has to be ruled out by name.
bool IsSandwichCopy(const platform::Node& held) {
  return held.GetComponent<ProductManager>() && held.name.find("Item") != std::string::npos &&
         held.name.find("SpecialItem2") == std::string::npos;
}

// Every sandwich of the menu holds cheese, tomato or ham; a grill takes no other.
bool GrillTakes(const std::string& key) {
  return key.find("29") != std::string::npos || key.find("31") != std::string::npos ||
         key.find("33") != std::string::npos;
}

void SetOrder(platform::Node& node, int order) {
  if (auto* r = node.GetComponent<platform::SpriteRenderer>()) r->sortingOrder = order;
}

struct LayerOrder {
  std::string_view layer;
  int order;
};
// Cheese, avocado and tomato leave their trays a size smaller than the leafy
// toppings and the ham, before the hand enlarges what it holds.
constexpr float kSlicedToppingShrink = 0.4f;
bool Sliced(int ingredient) { return ingredient == kCheese || ingredient == kAvocado || ingredient == kTomato; }

// A bowl of soup and a cookie lean in the hand as they are carried.
constexpr float kCarriedTilt = -23.23f;

// Draw orders from the plate at the bottom to the top bread. Names must match the child nodes
// exactly; 21 is left free as the starting order in HeldSortingOrder.
constexpr LayerOrder kHeldLayers[] = {{"BasePlate", 20}, {"DownBread", 22}, {"Lettuce", 23},
                                      {"Cheese", 24},    {"Onion", 25},     {"Tomato", 26},
                                      {"Ham", 27},       {"Avocado", 28},   {"Bread", 29}};

}  // namespace

// Puts bread on the first plate that can take it and returns true, or returns false when none can.
// Only plates within both the bought capacity and the list are tried: a capacity of 4 with 3
// plates in the list tries 3.
bool SandwichKitchenManager::PutBread() {
  const int usable = std::min(Capacity(ApplianceRow(kPlates)), static_cast<int>(plates.size()));
  for (int i = 0; i < usable; ++i) {
    platform::Node* plate = plates[static_cast<std::size_t>(i)].Get();
    auto* details = plate ? plate->GetComponent<PlateDetails>() : nullptr;
    ProductManager* dish = plate ? DishOf(*plate) : nullptr;
    // A dish that is in the player's hand is passed over, so no new sandwich is started on a plate
    // whose own may still come back.
    if (!plate || !plate->ActiveInHierarchy() || !details || !details->isUnlocked || !dish || !dish->IsBare() ||
        &dish->node() == itemSelected.Get())
      continue;
    dish->canPutIngredients = true;
    dish->SetPlateItems(kBread);
    // A dish still bare after SetPlateItems did not take the bread, so the plate is not marked as
    // used and the next one is tried.
    if (dish->IsBare()) continue;
    details->isEmpty = false;
    ProductManager::added = false;
    Play(SandwichSound::SFX_BREAD_ON_PLATE);
    return true;
  }
  return false;
}

// Lifts a sandwich off its grill as a held copy. The original is only hidden and stays under its
// grill, which is how OntoPlate later finds the grill to reset.
void SandwichKitchenManager::SelectItemFromGrill(platform::Node& item) {
  if (Holding() || !item.ActiveSelf()) return;
  FryingPanDetails* pan = GrillOf(item);
  platform::Node& copy = HoldCopy(item, "", false, true);
  // The toasted sandwich rides on a plate of its own until it lands.
  platform::Node& base = scene_kit::Child(copy, "BasePlate", {0, 0, 0.01f});
  base.SetLocalScale(glm::vec3(1));
  scene_kit::Picture(base, basePlateSprite, 20);
  item.SetActive(false);
  if (pan) pan->PickUp();
  Play(SoundState::SFX_ITEM_PICK_FROM_OVEN);
  SetPicture(copy, false);
}

void SandwichKitchenManager::HoldCookie(platform::Node& stand) {
  HoldNextStandPiece(stand);
  // The stand may have handed over nothing, so the copy is checked before it is tilted.
  if (platform::Node* copy = selectedObject.Get()) copy->SetLocalEulerZ(kCarriedTilt);
  Play(SoundState::SFX_SELECT_APPETIZER);
}

// The table of touch-down rules: which node names react, during which lessons, and what they do.
// Apart from the coin pile, and the customer rule that CustomerTap supplies, the rules here work
// only when no lesson is running. The actions capture this, so the manager must outlive the table.
TapRules SandwichKitchenManager::Taps() {
  auto topping = [this](int ingredient) {
    // The ingredient is captured by value because the action runs long after this call has
    // returned.
    return [this, ingredient](platform::Node&) {
      platform::Node* s = Source(TrayList(ingredient), EffectiveLevel(IngredientRow(RowOf(ingredient))));
      if (!s) return;
      HoldSide(*s, SoundState::SFX_PICK2);
      if (platform::Node* held = selectedObject.Get(); held && Sliced(ingredient)) {
        const glm::vec3 was = held->LocalScale();
        // The shrink is subtracted, not multiplied, so a topping at 1 becomes 0.6. The new size is
        // also kept in scaleX and scaleY, so that they agree with the node.
        held->SetLocalScale({was.x - kSlicedToppingShrink, was.y - kSlicedToppingShrink, was.z});
        scaleX = held->LocalScale().x;
        scaleY = held->LocalScale().y;
      }
    };
  };
  // Static, because the coin action uses the array after Taps has returned and without capturing
  // it.
  static constexpr const char* kFlyingPlaces[] = {"C1", "C2", "C3", "C4"};
  return {
      {.name = Named("Coin_Gold"),
       .during = AnyLesson(),
       .action =
           [this](platform::Node& pile) {
             CollectCoins(pile, kFlyingPlaces);
             CountCoinPile();
           },
       .anyInput = true},
      {.name = Named(Tray("Ingredient_Bread_", kBread)),
       .during = NoLesson(),
       .action = [this](platform::Node&) { PutBread(); }},
      {.name = Named(Tray("Ingredient_Cheese_", kCheese)), .during = NoLesson(), .action = topping(kCheese)},
      {.name = Named(Tray("Ingredient_Avocado_", kAvocado)), .during = NoLesson(), .action = topping(kAvocado)},
      {.name = Named(Tray("Ingredient_Tomato_", kTomato)), .during = NoLesson(), .action = topping(kTomato)},
      {.name = Named(Tray("Ingredient_Lettuce_", kLettuce)), .during = NoLesson(), .action = topping(kLettuce)},
      {.name = Named(Tray("Ingredient_Ham_", kHam)), .during = NoLesson(), .action = topping(kHam)},
      {.name = Named(Tray("Ingredient_Onion_", kOnion)), .during = NoLesson(), .action = topping(kOnion)},
      {.name = Containing("DustBin"), .during = NoLesson(), .action = [this](platform::Node&) { HandleDustBin(); }},
      {.name = Named("Main Beverage"),
       .during = NoLesson(),
       .action =
           [this](platform::Node& cup) {
             HoldCopy(cup, "Main Beverage", true, true);
             Play(SoundState::SFX_MAIN_BEVERAGE_SELECT);
           }},
      {.name = Named("Appetizer_Raw"),
       .during = NoLesson(),
       .action =
           [this](platform::Node&) {
             if (PotatoWedgesManager* pot = soupManager.Get()) pot->StartNow();
           },
       .anyInput = true},
      {.name = Containing("Appetizer", "Raw"),
       .during = NoLesson(),
       .action =
           [this](platform::Node& bowl) {
             platform::Node& copy = HoldCopy(bowl, "Appetizer", true, true);
             // The bowl is held at a scale of 1 whatever its size on the counter; only its depth
             // is kept, and scaleX and scaleY are set to match.
             copy.SetLocalScale({1, 1, copy.LocalScale().z});
             scaleX = scaleY = 1;
             copy.SetLocalEulerZ(kCarriedTilt);
             Play(SoundState::SFX_PLATE_PICK_UP);
           }},
      CustomerTap(),
      {.name = Named("SpecialItem Parent"),
       .during = NoLesson(),
       .when = [] { return Global::CookiesCount.Get() != 0; },
       .action = [this](platform::Node& stand) { HoldCookie(stand); }},
      // A grill's sandwich, once toasted or burnt; one still grilling does nothing.
      {.name = Named("Item"),
       .during = NoLesson(),
       .action =
           [this](platform::Node& item) {
             const auto* sandwich = item.GetComponent<ProductManager>();
             // An Item that is not on a grill is ignored, even when toasted.
             if (sandwich && (sandwich->isItemPrepared || sandwich->isSandwichBurned) && GrillOf(item))
               SelectItemFromGrill(item);
           }},
      // A toasted sandwich lifts off its plate with the plate's sound; a raw one is bread and toppings only.
      {.name = Containing("Plate"),
       .during = NoLesson(),
       .action =
           [this](platform::Node& p) {
             const ProductManager* dish = DishOf(p);
             PickDish(p, dish && dish->isItemPrepared ? std::optional(SoundState::SFX_PLATE_PICK_UP) : std::nullopt);
           }},
  };
}

// --- drops ---

DropResult SandwichKitchenManager::OntoGrill(platform::Node& hit, platform::Node& held) {
  // Moves a raw sandwich from its plate to an empty grill. The grill has a sandwich node of its
  // own, so the held one's identity, price, XP and ingredients are copied into it, cooking starts,
  // and the plate is cleared. When any condition fails, nothing has been changed yet and the
  // sandwich goes back.
  FryingPanDetails* pan = GrillOf(hit);
  platform::Node* source = itemSelected.Get();
  auto* sandwich = held.GetComponent<ProductManager>();
  auto* grilled = pan ? pan->Item().GetComponent<ProductManager>() : nullptr;
  // The null tests come first because the later ones read through those pointers. A grill whose
  // sandwich is already prepared is refused as well as one that is not empty.
  if (!pan || !source || !sandwich || !grilled || !IsSandwichCopy(held) || grilled->isItemPrepared ||
      !GrillTakes(sandwich->spriteName) || !pan->isEmpty || !pan->isUnlocked || !pan->node().ActiveInHierarchy())
    return DropResult::back;
  grilled->productID = sandwich->productID;
  grilled->productPrice = sandwich->productPrice;
  grilled->XP = sandwich->XP;
  grilled->ingredientIDs = sandwich->ingredientIDs;
  // The cooking rules are put on the pan before the grilling starts.
  pan->cooking = GrillRules();
  StartSandwichGrill(*pan, sandwich->spriteName, *this);
  // The plate is free for the next sandwich.
  if (auto* plate = source->Parent() ? source->Parent()->GetComponent<PlateDetails>() : nullptr) plate->ResetPlate();
  // The plate's own dish is emptied and shown again, ready for new bread. The held copy is
  // destroyed last, since the values above are read from it.
  if (auto* dish = source->GetComponent<ProductManager>()) dish->Reset();
  source->SetActive(true);
  itemSelected = {};
  isItemSelected = false;
  canMatchWithCustomers = false;
  DestroySelected();
  return DropResult::stays;
}

// Serves two kinds of drop. A held node without a ProductManager is a topping and goes to PutOn;
// otherwise a toasted sandwich is moved from its grill to a free plate. fromGlide tells an arrival
// after a glide from a direct drop, which matters when the plate refuses.
DropResult SandwichKitchenManager::OntoPlate(platform::Node& plate, platform::Node& held, bool fromGlide) {
  if (!held.GetComponent<ProductManager>()) return PutOn(plate, held, fromGlide);
  platform::Node* source = itemSelected.Get();
  auto* details = plate.GetComponent<PlateDetails>();
  ProductManager* dish = DishOf(plate);
  const auto* sandwich = held.GetComponent<ProductManager>();
  FryingPanDetails* pan = source ? GrillOf(*source) : nullptr;
  // In the chef challenge every plate it shows is in use: the capacity is the mode's.
  const bool inUse = details && details->ID < Capacity(ApplianceRow(kPlates));
  // The source must be on a grill, so a sandwich lifted from one plate cannot be set down on
  // another through here. The target dish must be bare and must not be the source itself.
  if (!IsSandwichCopy(held) || TutorialStepRunning() || !source || !pan || !dish || !details || !details->isUnlocked ||
      !dish->IsBare() || !sandwich->isItemPrepared || sandwich->productID == -1 || !inUse || &dish->node() == source) {
    // A direct drop reports the refusal to its caller. The arrive callback in Drops discards the
    // result, so after a glide the item is restored and the selection cleared right here.
    if (!fromGlide) return DropResult::back;
    EnableItem();
    resetSelected1();
    return DropResult::stays;
  }
  platform::Node& item = dish->node();
  details->isEmpty = false;
  item.SetActive(true);
  dish->productID = sandwich->productID;
  dish->isItemPrepared = sandwich->isItemPrepared;
  dish->productPrice = sandwich->productPrice;
  dish->XP = sandwich->XP;
  dish->ingredientIDs = sandwich->ingredientIDs;
  // A toasted sandwich takes no more toppings.
  dish->canPutIngredients = false;
  // Rebuilds the look of the sandwich on the plate. Each visible layer is matched by ingredient
  // ID, not by name, and hands over its position and picture; layers without a counterpart are
  // skipped. The BasePlate belongs to the carried copy alone and is left out.
  for (const auto& child : held.Children()) {
    if (!child->ActiveSelf() || child->name == "BasePlate") continue;
    const auto* tag = child->GetComponent<IngredientDetails>();
    platform::Node* layer = tag ? LayerOf(item, tag->ID) : nullptr;
    if (!layer) continue;
    layer->SetActive(true);
    layer->SetLocalPosition(child->LocalPosition());
    auto* from = child->GetComponent<platform::SpriteRenderer>();
    auto* to = layer->GetComponent<platform::SpriteRenderer>();
    if (from && to) to->sprite = from->sprite;
  }
  Play(SoundState::SFX_PLATE_ON_WOOD);
  canMatchWithCustomers = false;
  // Once the flag is true the table top is not checked again. Until then each sandwich that lands
  // triggers a new check and a look at the missions.
  if (!Global::isdifferentDishesOnTableTop) {
    Global::isdifferentDishesOnTableTop = CheckTableTopForDifferentDishes();
    MissionSystemManager::CheckMissions();
  }
  // The grill is reset only now that the sandwich has landed; a refused drop returns earlier and
  // leaves it alone.
  pan->ResetAfterPuttingInRightPlace();
  itemSelected = {};
  isItemSelected = false;
  DestroySelected();
  return DropResult::stays;
}

// The places a held item can be dropped. Plates also react to hovering and to the end of a glide,
// while the two grill targets share OntoGrill. The callbacks capture this, so the manager must
// outlive them.
DropTargets SandwichKitchenManager::Drops() {
  DropTarget grill{.name = Containing("Pan_0"),
                   .drop = [this](platform::Node& hit, platform::Node& held) { return OntoGrill(hit, held); }};
  DropTarget plate{.name = Containing("Plate"),
                   .hover =
                       [this](platform::Node& hit, platform::Node& held, bool) {
                         // Only items without a ProductManager get the hover effect; a carried
                         // sandwich does not.
                         if (!held.GetComponent<ProductManager>()) HoverPlace(hit, held);
                       },
                   .drop = [this](platform::Node& hit, platform::Node& held) { return OntoPlate(hit, held, false); },
                   .arrive = [this](platform::Node& hit, platform::Node& held) { OntoPlate(hit, held, true); }};
  // The grill's toasted sandwich lies over its grill: a drop on it is a drop on the grill.
  DropTarget onGrill{.name = Named("Item"),
                     .drop = [this](platform::Node& hit, platform::Node& held) { return OntoGrill(hit, held); }};
  return {plate, grill, onGrill, CustomerTarget(), DustBinTarget()};
}

// --- the held item ---

// A held sandwich grows by a third, a cup by a fifth, a bowl and a cookie a
// little, a topping to three quarters more.
void SandwichKitchenManager::PickUpScale(platform::Node& held) {
  // Sandwiches and cups are set to a fixed size, while the rest grow from the size they have. A
  // sliced topping that the tap brought from 1 to 0.6 ends at 1.05, and a bowl set to 1 ends at
  // 1.15.
  const glm::vec3 s = held.LocalScale();
  if (held.name == "Item" || held.name == "Item(Clone)") {
    held.SetLocalScale({1.3f, 1.3f, 1});
  } else if (held.name.find("Main Beverage") != std::string::npos) {
    held.SetLocalScale({1.2f, 1.2f, s.z});
  } else if (held.name.find("Appetizer") != std::string::npos || held.name.find("SpecialItem2") != std::string::npos) {
    held.SetLocalScale({s.x * 1.15f, s.y * 1.15f, s.z});
  } else {
    held.SetLocalScale({s.x * 1.75f, s.y * 1.75f, s.z});
  }
}

// Gives the held node the hand's draw order, then orders a sandwich's visible layers one by one so
// that they stack properly. Items without a ProductManager have no layers to sort.
void SandwichKitchenManager::HeldSortingOrder(platform::Node& held) {
  SetOrder(held, look.heldOrder);
  if (!held.GetComponent<ProductManager>()) return;
  int order = 21;  // a layer of another name draws as the one before it
  for (const auto& child : held.Children()) {
    if (!child->ActiveSelf()) continue;
    // The order carries over between children: an unknown layer right after Cheese draws at 24,
    // and one that comes before any known layer draws at 21.
    for (const LayerOrder& l : kHeldLayers)
      if (child->name == l.layer) order = l.order;
    SetOrder(*child, order);
  }
}

// Swaps the picture of a held cup or cookie for its delivery picture. Sandwiches are left alone
// because they are drawn from their layers, and other names keep the picture they have.
void SandwichKitchenManager::HeldPicture(platform::Node& held) {
  if (held.GetComponent<ProductManager>()) return;
  auto* picture = held.GetComponent<platform::SpriteRenderer>();
  if (!picture) return;
  // Levels outside the list use its nearest end: with three pictures, level 5 gives the last and
  // level -1 the first. An empty list gives no picture at all.
  auto pick = [](const SpriteList& list, int level) -> std::shared_ptr<platform::Sprite> {
    if (list.empty()) return nullptr;
    return list[static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(list.size()) - 1))];
  };
  if (held.name == "Main Beverage") {
    picture->sprite = pick(colaDeliverySprite, EffectiveLevel(ProductRow(kColaRow)));
  } else if (held.name == "SpecialItem2") {
    // The cookies show at the level bought, also in the chef challenge.
    picture->sprite = pick(cookiesDeliverySprite, StoredLevel(ProductRow(kCookiesRow)));
  }
}

}  // namespace kalvette
