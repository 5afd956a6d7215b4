// How the ramen street's orders show in a customer's bubble: bowls large,
// trays small, the appliances' plates and the drink between; the mochi is
// a dessert order of its own.

#include <algorithm>

#include "customers/order_icon_layout.h"
#include "kitchens/ramen/ramen_art_names.h"
#include "kitchens/ramen/ramen_rows.h"
#include "kitchens/ramen/ramen_step_ids.h"
#include "kitchens/ramen/ramen_street.h"
#include "level/play_mode.h"
#include "startup/upgrade_manager.h"
#include "state/run_context.h"
#include "state/stored_guides.h"

namespace kalvette {

using namespace ramen;

namespace {

OrderIconRule Icon(int first, int last, float scale) {
  return {.firstId = first, .lastId = last, .scale = scale, .dx = -0.2f};
}

// The plushies' first look is a small toy, drawn larger to read as one;
// outside the chef challenge the bubble keeps it at that size.
float PlushiesScale() {
  return PlainLevel(UpgradeTable::kProduct, kKawaiiRow) == 0 && !PlayMode::Current().ChefKitchen() ? 0.65f : 0.45f;
}

}  // namespace

const OrderIconLayout* RamenStreet::OrderIcons() const {
  static OrderIconLayout layout = [] {
    OrderIconLayout l;
    l.firstProduct = kFirstProduct;
    l.y = {0.764f, -0.025f, -0.775f};
    constexpr float kBowl = 0.7f, kTray = 0.35f, kTakoyaki = 0.45f, kGyozaOrTea = 0.6f;
    l.rules = {
        Icon(675, 675, kBowl), Icon(676, 677, kTray), Icon(678, 678, kTakoyaki), Icon(679, 680, kGyozaOrTea),
        Icon(681, 683, kBowl), Icon(684, 689, kTray), Icon(690, 690, kTakoyaki), Icon(691, 691, kGyozaOrTea),
        Icon(692, 693, kBowl), Icon(694, 698, kTray), Icon(700, 700, 0.6f),      Icon(701, 701, 0.55f),
        Icon(703, 703, 0.6f),
    };
    l.rules.push_back(Icon(702, 702, 0.45f));
    for (OrderIconRule& r : l.rules) r.sortingOrder = 9;
    l.desserts = {{.productId = kMochi,
                   .templateIndex = kMochi - kFirstProduct,
                   .name = "SpecialItem2",
                   .shrink = 0.1f,
                   .dress = [](platform::Node& icon, const OrderPictures& pictures) {
                     const int level = std::min(PlainLevel(UpgradeTable::kProduct, kMochiRow), 2);
                     Paint(icon, pictures, std::string(ramen_art::kMochiDelivery) + std::to_string(level));
                   }}};
    // The first onigiri and the first ramen are one lesson with one flag.
    l.lessons = {
        {.productId = kOg, .done = &Global::isRamenStreetLevel1OnBoardingDone, .stepIndex = ramenStreetFirstCusmtomer},
        {.productId = kNo, .done = &Global::isRamenStreetLevel1OnBoardingDone, .stepIndex = ramenIntro},
        {.productId = kKtGy, .done = &Global::isRamenStreetLevel11OnBoardingDone, .stepIndex = gyozaPanIntro},
        {.productId = kTyNr, .done = &Global::isRamenStreetLevel27OnBoardingDone, .stepIndex = takoyakiIntro},
    };
    return l;
  }();
  // Its size follows the plushies' stored level, which a level cannot change.
  for (OrderIconRule& r : layout.rules)
    if (r.firstId == kKawaiiPlushies) r.scale = PlushiesScale();
  return &layout;
}

}  // namespace kalvette
