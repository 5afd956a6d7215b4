// The ice cream street's kitchen, products, bubbles and levels, as shared code asks.

#include "kitchens/icecream/icecream_street.h"

#include "analytics/analytics_event_name.h"
#include "customers/order_icon_layout.h"
#include "kitchen/street_levels.h"
#include "kitchens/icecream/icecream_kitchen_manager.h"
#include "kitchens/icecream/icecream_menu.h"
#include "kitchens/icecream/icecream_plate_rules.h"
#include "kitchens/icecream/icecream_scene.h"
#include "kitchens/icecream/icecream_serve_profile.h"
#include "kitchens/icecream/icecream_step_ids.h"
#include "platform/node.h"
#include "state/stored_progress.h"

namespace kalvette {

namespace {

constexpr AnalyticsEventName kCompleted[] = {street_completed_icecream_street};

}  // namespace

Kitchen& IcecreamStreet::AddKitchen(platform::Node& node) const {
  return node.AddComponent<IcecreamKitchenManager>(*this);
}

void IcecreamStreet::BuildKitchen(platform::Scene& scene, platform::Node& kitchen) const {
  BuildIcecreamKitchen(scene, kitchen);
}

std::shared_ptr<const PlateRules> IcecreamStreet::Plates() const {
  static const auto rules = std::make_shared<const IcecreamConeRules>();
  return rules;
}

const StreetLevels& IcecreamStreet::Levels() const {
  static const StreetLevels kLevels{.dessertRefill = DessertRefillGate::kUnlockedNotZero,
                                    .completedReports = kCompleted};
  return kLevels;
}

const ServeProfile& IcecreamStreet::Serves() const { return IcecreamServeProfile(); }

ProductKind IcecreamStreet::KindOf(int productId) const {
  if (icecream::IsSmoothie(productId)) return ProductKind::mainBeverage;
  if (productId == icecream::kCakePop) return ProductKind::dessert;
  return ProductKind::dish;
}

namespace {

// A cone of the player's cone level; its scoop and toppings have one picture
// for every level.
void RepaintCone(platform::Node& icon, const OrderPictures& pictures) {
  Paint(icon, pictures, LevelPicture("WaffleCones", ChallengeLevel(UpgradeTable::kIngredient, icecream::coneRow)));
}

// A smoothie in the glass of its own product row's level.
OrderIconRule Smoothie(int id, int productRow, const char* glass) {
  return {.firstId = id,
          .lastId = id,
          .scale = 0.7f,
          .dx = -0.2f,
          .sortingOrder = 9,
          .dress = [productRow, glass](platform::Node& icon, const OrderPictures& pictures) {
            Paint(icon, pictures, LevelPicture(glass, ChallengeLevel(UpgradeTable::kProduct, productRow)));
          }};
}

}  // namespace

// A cone stands tall in the bubble; the glasses and the cake pop a little smaller.
// The first rule that fits wins, so the glasses come before the cones around them.
const OrderIconLayout* IcecreamStreet::OrderIcons() const {
  static const OrderIconLayout layout = [] {
    using namespace icecream;
    OrderIconLayout l;
    l.firstProduct = kFirstProduct;
    l.y = {0.78f, -0.02f, -0.8f};
    l.rules = {
        Smoothie(kSpearmintSmoothie, spearmintRow, "SpearmintGlass"),
        Smoothie(kRoseSmoothie, roseRow, "RaspberryRoseGlass"),
        Smoothie(kForestBerrySmoothie, forestBerryRow, "ForestBerryGlass"),
        {.firstId = kFirstProduct, .lastId = kCakePop - 1, .scale = 0.6f, .dx = -0.2f, .dy = -0.12f, .repaint = true},
    };
    l.repaint = RepaintCone;
    l.lessons = {{.productId = kFirstProduct,
                  .done = &Global::IsLevel1_IceCreamStreetOnboardinDone,
                  .stepIndex = WelcomeToTheFloatingIslands,
                  .onlyOnLevel = 1}};
    l.desserts = {
        {.productId = kCakePop, .templateIndex = kCakePop - kFirstProduct, .name = "SpecialItem2", .shrink = 0.1f}};
    return l;
  }();
  return &layout;
}

}  // namespace kalvette
