#pragma once
// What the taco street's flan stand holds.

#include "appliances/dessert_stand.h"

namespace kalvette {

// The flan, the street's dessert, from its stored stock.
const DessertRules& TacoFlan();

}  // namespace kalvette
