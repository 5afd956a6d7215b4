// The icecream street's levels and their result, as the level and result screens ask.

#include "kitchens/icecream/icecream_street.h"
#include "analytics/analytics_event_name.h"
#include "kitchens/icecream/icecream_menu.h"
#include "kitchens/icecream/icecream_serve_profile.h"

namespace kalvette {

namespace {

constexpr AnalyticsEventName kCompleted[] = {street_completed_icecream_street};

}  // namespace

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

}  // namespace kalvette
