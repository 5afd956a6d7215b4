#pragma once
// When the dessert stand's plus button shows: its stock is used up, and where
// the street's levels say so the dessert must be unlocked first, or the stand
// never offers a refill.

namespace kalvette {

bool ShowsDessertRefill(int city);

}  // namespace kalvette
