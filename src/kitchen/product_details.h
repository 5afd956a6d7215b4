#pragma once
// The records a kitchen object carries: what a deliverable item is (product)
// and what a cooked or raw ingredient is worth (ingredient). Plates, customers
// and the bin read them; the appliances write them as the food changes.
// TODO(kitchen): only the fields the appliances write so far.

#include "platform/component.h"

namespace kalvette {

class ProductDetails : public platform::Component {
 public:
  int ID = -1;  // product id, -1 for none
  int price = 0;
  int XP = 0;
  bool isPreparedItem = false;
};

class IngredientDetails : public platform::Component {
 public:
  int ID = -1;  // ingredient id, -1 for none (a burnt item)
  int price = 0;
  int XP = 0;
};

}  // namespace kalvette
