#pragma once
// When the dessert stand's plus button shows: its stock is used up, and for a
// few streets the dessert must be unlocked first. The waffle street's stand
// never offers a refill.

namespace kalvette {

bool ShowsDessertRefill(int city);

}  // namespace kalvette
