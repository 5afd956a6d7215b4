// Who comes to the bakery counter: a pastel morning street of a florist, a
// postwoman, a cyclist and a grandmother with her shopping basket.

#include "customers/customer_street.h"
#include "kitchens/bakery/bakery_street.h"

namespace kalvette {

CustomerStreet BakeryCustomerStreet() {
  CustomerStreet street;
  // The first six names keep the kinds the daily quests count (officer,
  // grandmother, builder, office worker, skater, artist).
  street.cast = {{"Police_Gendarme_"},
                 {"Grand_Mother_Basket_", true, false, true},
                 {"Construction_Roofer_"},
                 {"Office_Banker_", true},
                 {"Skating_Roller_", false, true, true},
                 {"Artist_Painter_"},
                 {"Schoolboy_", false, true},
                 {"Florist_", false, false, true},
                 {"Postwoman_", true, false, true},
                 {"Cyclist_"}};
  return street;
}

}  // namespace kalvette
