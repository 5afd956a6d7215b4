#include "kitchens/bakery/bakery_order_icons.h"
#include "kitchens/bakery/bakery_step_ids.h"

#include "kitchen/ingredient_details.h"
#include "kitchens/bakery/bakery_plate_rules.h"
#include "kitchens/bakery/bakery_product_ids.h"
#include "state/stored_guides.h"
#include "tutorial/step_ids.h"

namespace kalvette {

namespace {

constexpr int kHotChocolateRow = 0, kWaffleRow = 1, kDonutRow = 2;

// The cake in the bubble keeps its layers; a round sponge shows round layers.
void DressCake(platform::Node& icon, const OrderPictures&) { icon.SetLocalEulerZ(0); }

// The celebrity chef's kitchen serves the top cup and waffle, whatever the player bought.
void DressCocoa(platform::Node& icon, const OrderPictures& pictures) {
  Paint(icon, pictures, LevelPicture("cocoaCupFull", EventLevel(UpgradeTable::kProduct, kHotChocolateRow)));
}

void DressWaffle(platform::Node& icon, const OrderPictures& pictures) {
  Paint(icon, pictures, LevelPicture("waffle", EventLevel(UpgradeTable::kProduct, kWaffleRow)));
}

void DressDonut(platform::Node& icon, const OrderPictures& pictures) {
  Paint(icon, pictures, LevelPicture("donut", PlainLevel(UpgradeTable::kProduct, kDonutRow)));
}

OrderIconLayout Make() {
  OrderIconLayout layout;
  layout.firstProduct = kFirstCake;
  layout.y = {0.81f, -0.01f, -0.83f};
  layout.rules = {
      {.firstId = kFirstCake, .lastId = kHotChocolate - 1, .scale = 0.85f, .dx = -0.2f, .dress = DressCake},
      {.firstId = kHotChocolate,
       .lastId = kHotChocolate,
       .scale = 0.95f,
       .dx = -0.2f,
       .sortingOrder = 9,
       .dress = DressCocoa},
      {.firstId = kWaffle, .lastId = kWaffle, .scale = 0.9f, .dx = -0.22f, .sortingOrder = 9, .dress = DressWaffle},
  };
  layout.desserts = {
      {.productId = kDonut,
       .templateIndex = kDonut - kFirstCake,
       .name = "SpecialItem2",
       .shrink = 0.1f,
       .dress = DressDonut},
  };
  // The first plain square cake and the first glazed one start their lessons.
  layout.lessons = {
      {.productId = kFirstCake, .done = &Global::isBakerFirstOrderOnBoardingDone, .stepIndex = TapOnSquareBaseCake},
      {.productId = kFirstCake + 1,
       .done = &Global::isBakerGlazeButterCakeOnBoardingDone,
       .stepIndex = CanAddGlazeOnCake},
  };
  // The celebrity-chef event teaches the same cakes on its own flags: the
  // first square cake, then the glazed cake with raspberries, which the
  // meringue step ends.
  layout.eventLessons = {
      {.productId = kFirstCake, .done = &Global::isQuilloFirstOrderOnBoardingDone, .stepIndex = TapOnSquareBaseCake},
      {.productId = BakeryProductIds::SBcGSt,
       .done = &Global::isQuilloSecondOrderOnBoardingDone,
       .stepIndex = CanAddGlazeOnCake},
  };
  return layout;
}

}  // namespace

const OrderIconLayout& BakeryOrderIcons() {
  static const OrderIconLayout layout = Make();
  return layout;
}

}  // namespace kalvette
