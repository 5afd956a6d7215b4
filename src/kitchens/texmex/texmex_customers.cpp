// Who comes to the Tex-Mex counter: a sun-baked market street of ranch hands,
// a brass-band trumpeter, a sheriff's deputy and a grandmother in her shawl.

#include "customers/customer_street.h"
#include "kitchens/texmex/texmex_product_ids.h"
#include "kitchens/texmex/texmex_street.h"
#include "state/stored_desserts.h"

namespace kalvette {

CustomerStreet TexMexCustomerStreet() {
  CustomerStreet street;
  // The first six names keep the kinds the daily quests count (officer,
  // grandmother, builder, office worker, skater, artist).
  street.cast = {{"Police_Deputy_"},
                 {"Grand_Mother_Shawl_", true, false, true},
                 {"Construction_Adobe_"},
                 {"Office_Clerk_", true},
                 {"Skating_Bmx_", false, true},
                 {"Artist_Mural_"},
                 {"Dancer_Girl_", false, true, true},
                 {"Vaquera_", false, false, true},
                 {"Trader_", true, false, true},
                 {"Trumpeter_"}};
  // Asked for only while the dish has churros to give.
  street.dessertUnlocked = [] { return Global::ChurrosUnlocked.Get() != 0 && Global::ChurrosCount.Get() > 0; };
  street.pickDessert = [] { return static_cast<int>(TexMexProductIds::churros); };
  return street;
}

}  // namespace kalvette
