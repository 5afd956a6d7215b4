// What each object of the bakery does when touched, and where a held item may
// land. Rules are tried in order and the first whose name fits wins.

#include "appliances/dessert_stand.h"
#include "appliances/potato_wedges_manager.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/plate_details.h"
#include "kitchen/product_manager.h"
#include "kitchens/bakery/bakery_kitchen_manager.h"
#include "kitchens/bakery/bakery_lessons.h"
#include "kitchens/bakery/bakery_plate_rules.h"
#include "kitchens/bakery/bakery_sounds.h"
#include "kitchens/bakery/bakery_step_ids.h"
#include "platform/sprite_renderer.h"
#include "shell/sound_state.h"
#include "state/run_context.h"
#include "state/stored_desserts.h"
#include "tutorial/step_ids.h"

namespace kalvette {

namespace {

// True only when the node is active along with its parents and an enabled renderer has a sprite to
// draw; a missing renderer counts as no picture.
bool ShowsPicture(platform::Node& node) {
  auto* r = node.GetComponent<platform::SpriteRenderer>();
  return node.ActiveInHierarchy() && r && r->Enabled() && r->sprite;
}

// The cake has to be the plate's first child. The result is null for a plate without children or
// when that child has no ProductManager, so callers test it before use.
ProductManager* CakeOn(platform::Node& plate) {
  return plate.ChildCount() > 0 ? plate.Child(0)->GetComponent<ProductManager>() : nullptr;
}

}  // namespace

TapRules BakeryKitchenManager::Taps() {
  // After the celebrity-chef event's first cake the kitchen waits for the
  // next customer's lesson on hearts.
  if (Global::disableTapForQuillo) return {};
  // Builds the rule for a tray that needs an available row and an empty hand. The tray list is
  // captured by reference, so it must outlive the returned rules; a temporary list would dangle.
  // Its lesson call passes true for glaze and false for any other row.
  auto topping = [this](int row, const NodeList& trays, LessonGate during = NoLesson()) {
    return TapRule{.name = Named(Tray(row)),
                   .during = std::move(during),
                   .when = [this, row] { return Available(row) && !Holding(); },
                   .action = [this, row, &trays](platform::Node&) { HoldTopping(row, trays); },
                   .lesson = [row](platform::Node&) { bakery_lessons::CreamTaken(row == glazeRow); }};
  };
  // The tray lists don't share their rows' names: raspberryRow takes from strawberry, gemsRow from
  // kiwi and orangeRow from pineapple. Raspberries have a rule of their own because topping()
  // would report CreamTaken instead of RaspberryTaken.
  TapRules rules = {
      // Coins wait while a lesson step shows.
      {.name = Named("Coin_Gold"),
       .during = NoLesson(),
       .action = [this](platform::Node& pile) { CollectCoins(pile); },
       .anyInput = true},
      {.name = Containing("Plate"),
       .during =
           During({SelectTheButterCreamCake, DragOnBakersOven, SelectTheGlazedButterCreamCake, DragOnBakersOvenAgain}),
       .action =
           [this](platform::Node& plate) {
             ProductManager* cake = CakeOn(plate);
             // With no sprite name and product -1 there is nothing on the plate to pick up; either
             // one being set is enough to go on.
             if (!cake || (cake->spriteName.empty() && cake->productID == -1)) return;
             if (ShowsPicture(cake->node())) SetPicture(plate, false);
             SelectItemFromSlab(cake->node());
           },
       .lesson =
           [this](platform::Node&) {
             // The action can return without picking anything up, so the lesson moves on only if
             // something is held.
             if (Holding()) bakery_lessons::CakePicked();
           }},
      {.name = Named(Tray(roundBaseRow)),
       .during = NoLesson(),
       .when = [this] { return Available(roundBaseRow); },
       .action = [this](platform::Node& tray) { PutBase(tray, true); }},
      {.name = Named(Tray(squareBaseRow)),
       .during = During({TapOnSquareBaseCake, TapOnSquareBaseCakeAgain}),
       .action =
           [this](platform::Node& tray) {
             // The lesson step is reported here because only PutBase's result tells whether the
             // base found a plate; a tap with all plates taken leaves the step waiting.
             if (PutBase(tray, false)) bakery_lessons::BaseSet();
           }},
      topping(butterCreamRow, butterCream,
              During({TapOnButterCream, DragOnButterCream, TapOnButterCreamAgain, DragOnButterCreamAgain})),
      topping(glazeRow, glaze, During({TapOnGlaze, DragGlazeOnCake})),
      {.name = Named(Tray(raspberryRow)),
       .during = During({WeCanAddMeringue, kEventRaspberries}),
       .when = [this] { return Available(raspberryRow) && !Holding(); },
       .action = [this](platform::Node&) { HoldTopping(raspberryRow, strawberry); },
       .lesson = [](platform::Node&) { bakery_lessons::RaspberryTaken(); }},
      topping(cherryRow, cherry),
      topping(gemsRow, kiwi),
      topping(orangeRow, pineapple),
      {.name = Containing("DustBin"), .during = AnyLesson(), .action = [this](platform::Node&) { HandleDustBin(); }},
      {.name = Named("Main Beverage"),
       .during = NoLesson(),
       .when = [this] { return !Holding(); },
       .action =
           [this](platform::Node& cup) {
             HoldCopy(cup, "Main Beverage", true, true);
             // Child 2 is hidden by position, so the order of the parent's children matters. With
             // two children or fewer, neither it nor the shadow is touched.
             if (platform::Node* parent = cup.Parent(); parent && parent->ChildCount() > 2) {
               parent->Child(2)->SetActive(false);
               if (platform::Node* shadow = parent->Find("Shadow")) shadow->SetActive(false);
             }
             Play(SoundState::SFX_MAIN_BEVERAGE_SELECT);
           }},
      {.name = Containing("Appetizer", "Raw"),
       .during = NoLesson(),
       .when = [this] { return !Holding(); },
       .action =
           [this](platform::Node& waffle) {
             platform::Node& copy = HoldCopy(waffle, "Appetizer", true, true);
             copy.SetLocalScale({0.8f, 0.8f, copy.LocalScale().z});
             // The kitchen's own scale fields must match the 0.8 just given to the copy; z keeps
             // its value.
             scaleX = scaleY = 0.8f;
             if (platform::Node* plate = waffle.Parent()) SetPicture(*plate, false);
             Play(SoundState::SFX_PLATE_PICK_UP);
           }},
      {.name = Containing("Customer"),
       .during = AnyLesson(),
       .when = [this] { return isItemSelected; },
       .action =
           [this](platform::Node& customer) {
             if (canMatchWithCustomers && itemSelected) CheckProduct(customer, *itemSelected);
             // Cleared after the first try, so the same held item is not checked again until
             // something sets the flag anew.
             canMatchWithCustomers = false;
             // Without a match the source item is enabled again before the held one is destroyed.
             // The flag is then lowered so that the next customer starts unmatched.
             if (!matched) {
               EnableItem();
               DestroySelected();
             }
             matched = false;
           }},
      {.name = Named("Appetizer_Raw"),
       .during = During({TapHereToMakeWaffels}),
       .action =
           [](platform::Node&) {
             if (PotatoWedgesManager* iron = PotatoWedgesManager::instance()) iron->StartNow();
           },
       .lesson = [](platform::Node&) { bakery_lessons::WafflesStarted(); },
       .anyInput = true},
      {.name = Named("Item"),
       .during = During({SelectCakeFromOven, DragCakeToCustomer, SelectCakeFromOvenAgain, DragCakeToCustomerAgain}),
       .action = [this](platform::Node& cake) { SelectItemFromOven(cake); },
       .lesson =
           [this](platform::Node&) {
             if (Holding()) bakery_lessons::CakeTakenOut();
           }},
      {.name = Named("Donut Parent"),
       .during = NoLesson(),
       .when = [this] { return !Holding() && Global::DonutCount.Get() != 0; },
       .action = [this](platform::Node& stand) { HoldDonut(stand); }},
  };
  return rules;
}

// Gives a half-open range of slab indexes. Both shapes share the slab list: square plates start at
// 0, round ones at kFirstRoundPlate.
std::pair<int, int> BakeryKitchenManager::PlatesInPlay(bool round) {
  const StationList plates =
      round ? StationList{slab, ApplianceRow(roundPlates), kFirstRoundPlate, StationList::Capacity::endIndex}
            : StationList{slab, ApplianceRow(squarePlates), 0};
  auto [begin, end] = InUse(plates);
  // The square list names no end of its own, so without this cap a square base could land on a
  // round plate.
  if (!round) end = std::min(end, static_cast<int>(kFirstRoundPlate));
  return {begin, end};
}

// Puts the tray's base on the first active, unlocked and empty plate of its shape. If the range is
// 0 to 3 and plate 0 is taken, the base goes to plate 1. Returns false, changing nothing, when the
// tray has no IngredientDetails or no plate fits.
bool BakeryKitchenManager::PutBase(platform::Node& tray, bool round) {
  auto* tag = tray.GetComponent<IngredientDetails>();
  if (!tag) return false;
  const auto [begin, end] = PlatesInPlay(round);
  for (int i = begin; i < end; ++i) {
    platform::Node* plate = slab[static_cast<std::size_t>(i)].Get();
    if (!plate || !plate->ActiveInHierarchy()) continue;
    auto* details = plate->GetComponent<PlateDetails>();
    ProductManager* cake = CakeOn(*plate);
    if (!details || !cake || !details->isEmpty || !details->isUnlocked) continue;
    // Marks the plate as taken, so the next tap on a tray passes over it.
    details->isEmpty = false;
    cake->node().SetActive(true);
    cake->canPutIngredients = true;
    cake->SetPlateItems(tag->ID);
    TintSponge(cake->node(), false);
    Play(SoundState::SFX_PLATE_ON_WOOD);
    // Expects the index in the whole slab list, not the position within the round or square range.
    OnPlateChanged(i);
    return true;
  }
  return false;
}

// A scoop or a piece of fruit: a copy of the tray's hidden portion, which
// the tray keeps for the next one.
void BakeryKitchenManager::HoldTopping(int row, const NodeList& trays) {
  const auto level = static_cast<std::size_t>(EffectiveLevel(IngredientRow(row)));
  // A negative level turns into a huge unsigned number and fails this test like one past the end,
  // so both end in no tray and nothing held.
  platform::Node* tray = level < trays.size() ? trays[level].Get() : nullptr;
  platform::Node* portion = tray ? tray->Find("Portion") : nullptr;
  if (!portion) return;
  platform::Node& copy = HoldCopy(*portion, Tray(row), false, false);
  copy.SetActive(true);
  const bool cream = row == butterCreamRow || row == glazeRow;
  Play(cream ? BakerySound::SFX_CREAM_PICK : SoundState::SFX_PICK2);
}

void BakeryKitchenManager::HoldDonut(platform::Node& stand) {
  // The stand's children are its places; the pieces left are the last ones.
  platform::Node* pieces = &stand;
  // Without children the upper bound below would be -1, under the lower bound of 0, which
  // std::clamp does not allow.
  if (pieces->ChildCount() == 0) return;
  // With 6 places and 2 donuts left the index is 4, the first of the last two. A count of 8 gives
  // -2, which is raised to 0.
  const int index = std::clamp(pieces->ChildCount() - Global::DonutCount.Get(), 0, pieces->ChildCount() - 1);
  SpecialItem2* donuts = SpecialItem2::instance();
  HoldStandPiece(*pieces->Child(index), donuts, donuts ? donuts->NextPlace() : -1);
  Play(SoundState::SFX_PICK2);
}

// --- drop targets ---

DropTargets BakeryKitchenManager::Drops() { return {PlateTarget(), OvenTarget(), CustomerTarget(), DustBinTarget()}; }

DropTarget BakeryKitchenManager::PlateTarget() {
  return {
      .name = Containing("Plate"),
      .hover = [this](platform::Node& plate, platform::Node& held, bool) { HoverPlate(plate, held); },
      .drop =
          [this](platform::Node& plate, platform::Node& held) {
            if (isItemSelected) return OntoPlate(plate);  // only a baked cake from an oven stays
            // A scoop or a piece of fruit lands with a plop, whether the cake takes it or not.
            if (held.GetComponent<IngredientDetails>()) Play(SoundState::SFX_ON_PLATE);
            PutSelectedToTarget(plate);
            // Runs after the topping has been put down, so the lesson looks at the cake as it now
            // is.
            if (ProductManager* cake = CakeOn(plate)) bakery_lessons::LayerLanded(*cake);
            CheckCakeDisplay();
            return DropResult::stays;
          },
      .arrive =
          [this](platform::Node& plate, platform::Node&) {
            // A cake from an oven is not laid on the plate here: its source is enabled again and
            // the held one destroyed. Anything else goes on to PutSelectedToTarget1.
            if (isItemSelected) {
              EnableItem();
              DestroySelected();
              return;
            }
            PutSelectedToTarget1(plate);
          },
  };
}

DropTarget BakeryKitchenManager::OvenTarget() {
  return {.name = Containing("Oven"), .drop = [this](platform::Node& oven, platform::Node&) { return IntoOven(oven); }};
}

// A plate with a cake on it grows while a scoop of cream or glaze is held
// over it; fruit, cakes, drinks, waffles and donuts light no plate.
void BakeryKitchenManager::HoverPlate(platform::Node& plate, platform::Node& held) {
  auto* tag = held.GetComponent<IngredientDetails>();
  if (!tag || isItemSelected || (tag->ID != kButterCream && tag->ID != kGlaze)) return;
  ProductManager* cake = CakeOn(plate);
  // Comes before the cake is checked, so plates are put to rest even when the one now under the
  // scoop is bare and will not grow.
  RestPlates();
  if (!cake || cake->IsBare()) return;
  // Starts from the stored resting scale, not the current one, so repeated hovering does not make
  // the plate ever larger.
  const float grown = platesOrignalScale + look.plateGrowth;
  plate.SetLocalScale({grown, grown, plate.LocalScale().z});
  scaledPlatformPlate = platform::Ref<platform::Node>(&plate);
}

}  // namespace kalvette
