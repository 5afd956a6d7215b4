// The fish-and-chips street's descriptor: its kitchen, products, unlocks,
// bubbles, people and levels.

#include "kitchens/fishandchips/fishandchips_street.h"

#include <algorithm>

#include "analytics/analytics_event_name.h"
#include "customers/customer_street.h"
#include "customers/order_icon_layout.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/kitchen.h"
#include "kitchens/fishandchips/fishandchips_kitchen_manager.h"
#include "kitchens/fishandchips/fishandchips_plate_rules.h"
#include "kitchens/fishandchips/fishandchips_rows.h"
#include "kitchens/fishandchips/fishandchips_scene.h"
#include "kitchens/fishandchips/fishandchips_serve_profile.h"
#include "kitchens/fishandchips/fishandchips_step_ids.h"
#include "platform/node.h"
#include "state/stored_desserts.h"
#include "state/stored_guides.h"
#include "state/stored_unlocks.h"

namespace kalvette {

using namespace fishandchips;
namespace Rows = FishAndChipsRows;

int FishAndChipsStreet::City() const { return kCity; }
// The order icons and the tart's template index count from this same constant, so the three have
// to move together.
int FishAndChipsStreet::FirstProduct() const { return kFirstProduct; }
int FishAndChipsStreet::ProductCount() const { return kProductCount; }

Kitchen& FishAndChipsStreet::AddKitchen(platform::Node& node) const {
  return node.AddComponent<FishAndChipsKitchenManager>(*this);
}

void FishAndChipsStreet::BuildKitchen(platform::Scene& scene, platform::Node& kitchen) const {
  BuildFishAndChipsKitchen(scene, kitchen);
}

// An id without a case of its own counts as a dish, even one outside the street's range. A new
// drink, appetizer or dessert therefore needs a case here.
ProductKind FishAndChipsStreet::KindOf(int productId) const {
  switch (productId) {
    case kCider:
      return ProductKind::mainBeverage;
    case kCrumpet:
      return ProductKind::appetizer;
    case kTart:
      return ProductKind::dessert;
    default:
      return ProductKind::dish;
  }
}

const ServeProfile& FishAndChipsStreet::Serves() const { return FishAndChipsServeProfile(); }

// Both names are qualified because the type and the function are each called PlateRules, and the
// using directive above makes the two visible at once.
std::shared_ptr<const kalvette::PlateRules> FishAndChipsStreet::Plates() const { return fishandchips::PlateRules(); }

// The last number of a flag is its share of the count: with all six unlocked they add 2 + 1 + 1 +
// 1 + 2 + 2 = 9.
const UnlockTable& FishAndChipsStreet::Unlocks() const {
  // In the kitchen's order; each adds what it always added to the count of
  // items unlocked (an appliance two, the rest one).
  static const UnlockTable table{
      UnlockPolicy::storeByLevel,
      {
          UnlockFlag(ProductRow(Rows::kCrumpet), Global::FishAndChipsCrumpetUnlock, 2),
          UnlockFlag(ProductRow(Rows::kCherryTart), Global::FishAndChipsCherryTratUnlock, 1),
          UnlockFlag(IngredientRow(Rows::kMustard), Global::FishAndChipsMustardUnlock, 1),
          UnlockFlag(IngredientRow(Rows::kMushyBeans), Global::FishAndChipsMushyBeansUnlock, 1),
          UnlockFlag(IngredientRow(Rows::kHandCutChips), Global::FishAndChipsHandCutChipsUnlock, 2),
          UnlockFlag(ApplianceRow(Rows::kFoodWarmer), Global::FishAndChipsFoodWarmerUnlock, 2),
      }};
  return table;
}

namespace {

// The plate's parts that have a picture for each level of their ingredient
// row; the sauces have one picture for every level.
struct PartLook {
  // Compared with the ID in the part's IngredientDetails, and also turned into the upgrade row by
  // RowOf.
  int ingredient;
  // The picture's base name; LevelPicture combines it with the level.
  const char* picture;
};
// A part whose id is not listed here keeps the picture it already has.
constexpr PartLook kPartLooks[] = {
    {kCod, "CODFish_Cooked"},
    {kChips, "ChipsOnPlate"},
    {kMushyBeans, "MushyPeasOnPlate"},
};

// A plated order on the stack's plate, each part at its own row's level.
void RepaintPlate(platform::Node& icon, const OrderPictures& pictures) {
  // An icon without children has no parts to dress, so even its plate is left as it is.
  if (icon.ChildCount() == 0) return;
  Paint(icon, pictures, LevelPicture("Plate", ChallengeLevel(UpgradeTable::kAppliance, Rows::kPlateStack)));
  for (const auto& part : icon.Children()) {
    const auto* details = part->GetComponent<IngredientDetails>();
    // A child without an ingredient record is not matched to a look and stays untouched.
    if (!details) continue;
    for (const PartLook& look : kPartLooks) {
      if (look.ingredient != details->ID) continue;
      // A part with ID kChips, for example, gets "ChipsOnPlate" at the challenge level of the row
      // RowOf(kChips).
      Paint(*part, pictures,
            LevelPicture(look.picture, ChallengeLevel(UpgradeTable::kIngredient, RowOf(look.ingredient))));
    }
  }
}

// A single product in the picture of its own product row's level.
auto ByProductRow(int row, const char* picture) {
  // The level is read each time the icon is painted, not when the layout is built. The lambda
  // keeps only the pointer to the name, so the text must outlive it, as the string literals passed
  // below do.
  return [row, picture](platform::Node& icon, const OrderPictures& pictures) {
    Paint(icon, pictures, LevelPicture(picture, ChallengeLevel(UpgradeTable::kProduct, row)));
  };
}

}  // namespace

const OrderIconLayout& FishAndChipsOrderIcons() {
  // The lambda runs once, on the first call, and the layout is then shared. Whatever can change
  // during play, such as a level, has to be read inside the stored functions and not here.
  static const OrderIconLayout layout = [] {
    OrderIconLayout l;
    l.firstProduct = kFirstProduct;
    l.y = {0.764f, -0.025f, -0.775f};
    // The first rule spans the whole id range from kCodAlone to kCodLast, while the crumpet and
    // the cider have one id each. The cod plates set the repaint flag where the other two bring a
    // dress function.
    l.rules = {
        {.firstId = kCodAlone, .lastId = kCodLast, .scale = 0.55f, .dx = -0.2f, .repaint = true},
        {.firstId = kCrumpet,
         .lastId = kCrumpet,
         .scale = 0.6f,
         .dx = -0.2f,
         .dress = ByProductRow(Rows::kCrumpet, "Crumpet")},
        {.firstId = kCider,
         .lastId = kCider,
         .scale = 0.7f,
         .dx = -0.2f,
         .sortingOrder = 9,
         .dress = ByProductRow(Rows::kCider, "CiderGlass")},
    };
    // Cod plates need this one function for every combination, since it looks at the parts
    // actually on the icon.
    l.repaint = RepaintPlate;
    // The template index is the tart's distance from the first product, so the first product
    // itself would be 0.
    l.desserts = {{.productId = kTart,
                   .templateIndex = kTart - kFirstProduct,
                   .name = "SpecialItem2",
                   .shrink = 0.1f,
                   .dress = [](platform::Node& icon, const OrderPictures& pictures) {
                     // The picture level stops at 2: a level of 1 stays 1, while a level of 3
                     // would still show picture 2. Unlike the other icons, the tart uses
                     // PlainLevel and not ChallengeLevel.
                     const int level = std::min(PlainLevel(UpgradeTable::kProduct, Rows::kCherryTart), 2);
                     Paint(icon, pictures, LevelPicture("CherryTart", level));
                   }}};
    // The first level's first cod is the street's lesson.
    l.lessons = {{.productId = kCodAlone,
                  .done = &Global::Islevel_1_FishAndOnboardingDone,
                  .stepIndex = FirstCustomerFishAndChips,
                  .onlyOnLevel = 1}};
    return l;
  }();
  return layout;
}

// Points at the shared static layout, so the result is not null and the caller must not delete it.
const OrderIconLayout* FishAndChipsStreet::OrderIcons() const { return &FishAndChipsOrderIcons(); }

const CustomerStreet& FishAndChipsStreet::Customers() const {
  // The cast is filled in once; the three functions stored below read or return their values anew
  // on each call.
  static const CustomerStreet customers = [] {
    CustomerStreet street;
    // A seafront crowd at a chip shop. Six names keep the kinds the daily
    // quests count (officer, grandmother, builder, office worker, skater,
    // artist), in the street's own order.
    street.cast = {{"Flat_Cap_Pensioner_", true, false, false, Age::old},
                   {"Surfer_", false, false, false, Age::young},
                   {"Office_Bowler_Hat_", true, false, false, Age::middle},
                   {"Bucket_Spade_Kid_", false, true, true, Age::child},
                   {"Artist_Seascape_", false, false, true, Age::young},
                   {"Grand_Mother_Headscarf_", false, false, true, Age::old},
                   {"Trawlerman_", false, false, false, Age::old},
                   {"Police_Coastguard_", false, false, false, Age::young},
                   {"Skating_Pier_Kid_", false, true, false, Age::child},
                   {"Construction_Pier_Painter_", false, false, false, Age::young}};
    // Both tests must hold: a tart that is unlocked but has a stock of 0 gives false, and so does
    // a stock of 5 while it is still locked.
    street.dessertUnlocked = [] {
      return Global::FishAndChipsCherryTratUnlock.Get() != 0 && Global::FishAndChipsCherryTratCount.Get() > 0;
    };
    // The tart is the one dessert here, so the pick is fixed. It does not look at the stock;
    // dessertUnlocked does that.
    street.pickDessert = [] { return static_cast<int>(kTart); };
    // The same flag marks the first cod's icon lesson as done, so the two agree on when the lesson
    // is over.
    street.lessonsDone = [] { return Global::Islevel_1_FishAndOnboardingDone.Get(); };
    street.lessonPlace = 1;
    return street;
  }();
  return customers;
}

namespace {

// At namespace scope the array lasts as long as the program, so kLevels may refer to it without a
// copy.
constexpr AnalyticsEventName kCompleted[] = {street_completed_fish_n_chips_street};

}  // namespace

const StreetLevels& FishAndChipsStreet::Levels() const {
  // Fields not named here keep the defaults of StreetLevels.
  static const StreetLevels kLevels{.dessertRefill = DessertRefillGate::kUnlockedNotZero,
                                    .completedReports = kCompleted};
  return kLevels;
}

}  // namespace kalvette
