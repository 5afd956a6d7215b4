// What a touch-down does in the ramen kitchen, and where a held item may be
// dropped.

#include "appliances/dessert_stand.h"
#include "appliances/drink_dispenser.h"
#include "appliances/frying_pan_details.h"
#include "appliances/plate_batch_cooker.h"
#include "customers/customer_spawn_handler.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/plate_details.h"
#include "kitchen/product_manager.h"
#include "kitchens/ramen/ramen_kitchen_manager.h"
#include "kitchens/ramen/ramen_lessons.h"
#include "kitchens/ramen/ramen_plate_rules.h"
#include "kitchens/ramen/ramen_rows.h"
#include "kitchens/ramen/ramen_sounds.h"
#include "kitchens/ramen/ramen_stations.h"
#include "kitchens/ramen/ramen_step_ids.h"
#include "level/generate_collectable_coins.h"
#include "platform/scene.h"
#include "shell/sound_state.h"
#include "state/stored_desserts.h"
#include "tutorial/on_boarding.h"
#include "tutorial/step_ids.h"

namespace kalvette {

using namespace ramen;

namespace {

// By-level lists hold one node per upgrade level, so the level is the index. A list of three
// answers levels 0 to 2; -1 and 3 give nullptr, as does an entry whose reference is empty. The
// negative test has to come before the cast, which would turn -1 into a huge index.
platform::Node* Source(const NodeList& list, int level) {
  if (level < 0 || level >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<std::size_t>(level)].Get();
}

// The dish is looked for only in the place's first child, so the order of children under a bowl or
// tray matters. A place with no children, or whose first child carries no ProductManager, gives
// nullptr, and callers test for it.
ProductManager* DishOf(platform::Node& place) {
  return place.ChildCount() > 0 ? place.Child(0)->GetComponent<ProductManager>() : nullptr;
}

constexpr float kGyozaGrowth = 0.15f;

}  // namespace

// The rules are built on the first call and shared by later ones. The kitchen keeps ownership
// through panRules_, so the raw pointer handed out must not be used after the kitchen is gone.
const PanCooking* RamenStreetKitchenManager::PanRules() {
  if (!panRules_) panRules_ = std::make_shared<NoodlePanCooking>(*this);
  return panRules_.get();
}

void RamenStreetKitchenManager::StartNoodles() {
  // The wrong-delivery flag is cleared by the tap itself, even when no pan takes the noodles.
  wrongDelivery = false;
  // The tap is heard whether a pan is free or not.
  Play(RamenSound::SFX_NOODLES_TAP);
  const Row noodles = IngredientRow(RowOf(kNoodles));
  // The lesson moves on only when StartPan returns true, so a tap that starts no pan leaves the
  // guide at its step.
  if (StartPan(fryingPan, ApplianceRow(kNoodlePans), "Noodles_Cooking", noodlesSpritesRaw, noodles, PanRules()))
    ramen_lessons::NoodlesStarted();
}

// The broth is priced, and poured, at the level the pot was bought to.
void RamenStreetKitchenManager::PourBroth() {
  // The smaller of the bought capacity and the places present bounds the loop: a capacity of 4
  // with 3 bowls in the scene gives 3, so the index stays inside the list.
  const int usable = std::min(Capacity(ApplianceRow(kBowls)), static_cast<int>(bowls.size()));
  for (int i = 0; i < usable; ++i) {
    platform::Node* station = bowls[static_cast<std::size_t>(i)].Get();
    auto* details = station ? station->GetComponent<PlateDetails>() : nullptr;
    ProductManager* dish = station ? DishOf(*station) : nullptr;
    // The pointer tests stand first because the later ones read through them. A bowl that is
    // hidden, locked or already filled is passed over, and the next one in list order is tried.
    if (!station || !station->ActiveInHierarchy() || !details || !dish || !details->isEmpty || !details->isUnlocked)
      continue;
    // Taking the place here is what sends the next tap on to another bowl.
    details->isEmpty = false;
    // Reset runs before the picture, the ingredient flag and the price are written, so the values
    // set below are the ones that stand.
    dish->Reset();
    dish->node().SetActive(true);
    SetPicture(dish->node(), true);
    // An emptied dish hides its layers; the bowl itself stands under the broth again.
    if (platform::Node* bowl = dish->node().Find("BowlImage")) bowl->SetActive(true);
    // The level is a zero-based index into the soup pictures. With three pictures, level 2 wears
    // the last one, while level 3 fails the range test and leaves the picture as it was; the bowl
    // is still filled and priced.
    const int level = StoredLevel(ApplianceRow(kBrothPot));
    if (auto* r = dish->node().GetComponent<platform::SpriteRenderer>();
        r && level >= 0 && level < static_cast<int>(ramenBowlSoupSprites.size()))
      r->sprite = ramenBowlSoupSprites[static_cast<std::size_t>(level)];
    dish->canPutIngredients = true;
    dish->productPrice = PlaceRules().BasePrice(details->ID);
    Play(RamenSound::SFX_BROTHPOT_TAP);
    ramen_lessons::BrothPoured();
    // One tap fills one bowl. When no bowl is ready the loop runs out instead, with no sound and
    // no step of the lesson.
    return;
  }
}

// The stock is not checked here: the "SpecialItem Parent" row in Taps does that, through its
// condition on RamenMochiCount.
void RamenStreetKitchenManager::HoldMochi(platform::Node& stand) {
  HoldNextStandPiece(stand);
  Play(SoundState::SFX_SELECT_APPETIZER);
}

// Touching a gyoza or takoyaki plate clatters, whether or not it is lifted,
// unless the guide is showing a step.
void RamenStreetKitchenManager::OnTouchDown(const platform::Node& hit) {
  // The names are compared whole, while the rows in Taps and Drops look for them inside a longer
  // name. A plate renamed with a suffix would still be lifted but would no longer clatter.
  if (hit.name != "Gyoza_Plate" && hit.name != "Takoyaki_Plate") return;
  // A scene without a guide counts as one showing no step, so the plate clatters there too.
  const OnBoarding* guide = OnBoarding::Instance();
  if (!guide || !guide->onBoardingPlaying) Play(RamenSound::SFX_GYOZA_PICK_DROP);
}

// Each row ties a name to the lessons it is allowed in, its action and, where there is one, the
// lesson step it completes. The actions capture this kitchen by pointer, so the table must not
// outlive it.
TapRules RamenStreetKitchenManager::Taps() {
  // The level is read when the touch comes, not when the table is built, so the handler follows a
  // changed level. It ignores the node that was touched and holds the list's entry for that level;
  // with no such entry, nothing happens. The list is captured by reference and must therefore be a
  // member, not a temporary.
  auto side = [this](const NodeList& list, int ingredient) {
    return [this, &list, ingredient](platform::Node&) {
      if (platform::Node* s = Source(list, EffectiveLevel(IngredientRow(RowOf(ingredient)))))
        HoldSide(*s, SoundState::SFX_PICK1);
    };
  };
  auto merch = [this](platform::Node& display) { HoldMerch(display, SoundState::SFX_ASIAN_ADD_ON); };
  // Only the pointer to the name is captured. The callers pass string literals, which last for the
  // whole run; a temporary string's text would be gone by the time of the touch.
  auto appliancePlate = [this](const char* name) {
    return [this, name](platform::Node& dish) { HoldAppliancePlate(dish, name, std::nullopt); };
  };
  // A bowl's pick-up rattles unless its bowl already left; a tray's is quiet.
  auto pickBowl = [this](platform::Node& station) {
    // The second child, when active, marks a bowl that has left; the count is tested first because
    // a station may have one child. The rattle is decided before the dish is looked at, so an
    // empty station rattles too, though nothing is lifted from it.
    const bool left = station.ChildCount() > 1 && station.Child(1)->ActiveSelf();
    if (!left) Play(SoundState::SFX_ASIAN_PLATE_PICK);
    if (ProductManager* dish = DishOf(station); dish && dish->node().ActiveSelf() && !dish->IsBare())
      SelectItemFromSlab(dish->node());
  };
  // Being static, the array can be used in the coin row's lambda without a capture and is still
  // there when that lambda runs later.
  static constexpr const char* kFlyingPlaces[] = {"C1", "C2", "C3"};
  return {
      {.name = Named("Gyoza_Oven"),
       .during = During({gyozaPanIntro}),
       .action =
           [this](platform::Node&) {
             // An automatic oven ignores the tap's start; only a manual one is started by hand.
             if (PlateBatchCooker* oven = gyozaManager.Get(); oven && !oven->automatic) oven->StartNow();
           },
       .lesson = [](platform::Node&) { ramen_lessons::GyozaOvenStarted(); },
       .anyInput = true},
      {.name = Named("Takoyaki_Maker"),
       .during = During({takoyakiIntro}),
       .action =
           [this](platform::Node&) {
             if (PlateBatchCooker* maker = takoyakiManager.Get()) maker->StartNow();
           },
       .lesson = [](platform::Node&) { ramen_lessons::TakoyakiStarted(); },
       .anyInput = true},
      {.name = Named(RawNoodles()),
       .during = During({tapOnNoodles}),
       .action = [this](platform::Node&) { StartNoodles(); },
       .anyInput = true},
      {.name = Named("Coin_Gold"),
       .during = AnyLesson(),
       .action = [this](platform::Node& pile) { CollectCoins(pile, kFlyingPlaces); },
       .anyInput = true},
      {.name = Named("Broth Pot"),
       .during = During({tapOnBrothPot}),
       .action = [this](platform::Node&) { PourBroth(); }},
      {.name = Named("Noodles_Cooked"),
       .during = During({dragNoodles}),
       .action =
           [this](platform::Node& noodles) {
             HoldItself(noodles, true);
             Play(SoundState::SFX_ASIAN_ADD_ON);
           },
       .lesson = [](platform::Node&) { ramen_lessons::NoodlesTaken(); }},
      {.name = Named("Noodles_Burnt"),
       .during = NoLesson(),
       .action =
           [this](platform::Node& noodles) {
             HoldItself(noodles, false);
             Play(SoundState::SFX_ASIAN_ADD_ON);
           }},
      {.name = Named(Side("Onigiri_", kOnigiri)),
       .during = During({dragOnigiri}),
       .action = side(onigiri, kOnigiri),
       .lesson = [](platform::Node&) { ramen_lessons::OnigiriTaken(); }},
      {.name = Named(Side("EggRolls_", kEggRolls)), .during = NoLesson(), .action = side(eggRolls, kEggRolls)},
      {.name = Named(Side("SoySauce_", kSoySauce)), .during = NoLesson(), .action = side(soySauce, kSoySauce)},
      {.name = Named(Side("Katsu_", kKatsu)), .during = NoLesson(), .action = side(katsu, kKatsu)},
      {.name = Named(Side("BoiledEgg_", kBoiledEgg)), .during = NoLesson(), .action = side(boiledEgg, kBoiledEgg)},
      {.name = Named(Side("Nori_", kNori)),
       .during = During({grabNori}),
       .action = side(nori, kNori),
       .lesson = [](platform::Node&) { ramen_lessons::NoriTaken(); }},
      {.name = Named(Merch("KawaiiPlushies_", kKawaiiRow)), .during = NoLesson(), .action = merch},
      {.name = Named(Merch("ChocolateSticks_", kChocolateSticksRow)), .during = NoLesson(), .action = merch},
      {.name = Named(Merch("KitsuneMask_", kKitsuneMaskRow)), .during = NoLesson(), .action = merch},
      {.name = Named(Merch("JapaneseFan_", kFanRow)), .during = NoLesson(), .action = merch},
      {.name = Containing("DustBin"), .during = NoLesson(), .action = [this](platform::Node&) { HandleDustBin(); }},
      {.name = Named("Main Beverage"),
       .during = During({grabKombuchaTea}),
       .action =
           [this](platform::Node& cup) {
             HoldCopy(cup, "Main Beverage", true, true);
             Play(RamenSound::SFX_BEVERAGE_PICK_DROP);
           },
       .lesson = [](platform::Node&) { ramen_lessons::TeaTaken(); }},
      // The appliances' plates hold "Plate" too: they are told apart before the trays.
      {.name = Containing("Takoyaki_Plate"),
       .during = During({serveTakoyakiNoriToCustomer}),
       .action = appliancePlate("Takoyaki_Plate")},
      {.name = Containing("Gyoza_Plate"),
       .during = During({serveGyozaKombuchaTeaToCustomer}),
       .action = appliancePlate("Gyoza_Plate")},
      CustomerTap(),
      {.name = Named("SpecialItem Parent"),
       .during = NoLesson(),
       .when = [] { return Global::RamenMochiCount.Get() != 0; },
       .action = [this](platform::Node& stand) { HoldMochi(stand); }},
      {.name = Containing("Bowl"), .during = During({serveRamenToCustomer}), .action = pickBowl},
      {.name = Containing("Plate"),
       .during = During({serveOnigiri}),
       .action =
           [this](platform::Node& p) {
             // A tray with no dish, a hidden dish or a bare one leaves the hand empty.
             if (ProductManager* dish = DishOf(p); dish && dish->node().ActiveSelf() && !dish->IsBare())
               SelectItemFromSlab(dish->node());
           }},
  };
}

// --- drops ---

// An appliance's plate and a bowl's or tray's dish are reached through their
// place; a cup or a dish in the hand is taken by no place but a gyoza plate's
// tea, so it glides home.
DropTargets RamenStreetKitchenManager::Drops() {
  // The appliance plates are listed ahead of the general "Plate" entry because their names contain
  // that word as well.
  return {PlaceTarget(Containing("Takoyaki_Plate"), true),
          PlaceTarget(Containing("Gyoza_Plate"), true),
          PlaceTarget(Containing("Bowl"), false),
          PlaceTarget(Containing("Plate"), false),
          PlaceTarget(Containing("Item", "SpecialItem"), true),
          CustomerTarget(),
          DustBinTarget()};
}

// A gyoza plate swells a little more under the tea than bowls and trays do;
// a takoyaki plate keeps its size.
float RamenStreetKitchenManager::HoverGrowth(int plateId) const {
  // An id that belongs to no group grows by the kitchen's common amount, the same as bowls and
  // trays.
  const PlateGroup* group = GroupOf(kPlaces, plateId);
  if (!group) return look.plateGrowth;
  // The group stores its kind as a plain value, so the cast holds only while kPlaces is filled
  // from ramen::Place. A new kind of place falls to the default until it gets a case of its own.
  switch (static_cast<ramen::Place>(group->kind)) {
    case ramen::Place::gyozaPlate:
      return kGyozaGrowth;
    case ramen::Place::takoyakiPlate:
      return 0;
    default:
      return look.plateGrowth;
  }
}

}  // namespace kalvette
