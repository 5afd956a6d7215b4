// How the save document's records of the street are read.

#include "kitchens/tapas/tapas_street.h"

namespace kalvette {

// Its exterior's coin prices were changed after release; an older document's
// prices are not kept.
bool TapasStreet::ExteriorPricesFromTables() const { return true; }

}  // namespace kalvette
