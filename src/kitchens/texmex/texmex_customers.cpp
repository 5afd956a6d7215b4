// Who comes to the Tex-Mex counter: a sun-baked market street of ranch hands,
// a brass-band trumpeter, a sheriff's deputy and a grandmother in her shawl.

#include "customers/customer_street.h"
#include "kitchens/texmex/texmex_product_ids.h"
#include "kitchens/texmex/texmex_street.h"
#include "state/stored_desserts.h"

namespace kalvette {

CustomerStreet TexMexCustomerStreet() {
  CustomerStreet street;
  // Six names keep the kinds the daily quests count (officer, grandmother,
  // builder, office worker, skater, artist); the street mixes them in its own order.
  street.cast = {{"Trader_", true, false, true, Age::middle},
                 {"Police_Deputy_", false, false, false, Age::middle},
                 {"Dancer_Girl_", false, true, true, Age::child},
                 {"Grand_Mother_Shawl_", false, false, true, Age::old},
                 {"Construction_Adobe_", false, false, false, Age::middle},
                 {"Office_Clerk_", true, false, false, Age::young},
                 {"Trumpeter_", false, false, false, Age::old},
                 {"Skating_Bmx_", false, true, false, Age::child},
                 {"Vaquera_", false, false, true, Age::young},
                 {"Artist_Mural_", false, false, false, Age::young}};
  // Asked for only while the dish has churros to give.
  street.dessertUnlocked = [] { return Global::ChurrosUnlocked.Get() != 0 && Global::ChurrosCount.Get() > 0; };
  street.pickDessert = [] { return static_cast<int>(TexMexProductIds::churros); };
  return street;
}

}  // namespace kalvette
