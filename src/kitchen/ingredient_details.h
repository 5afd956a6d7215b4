#pragma once
// The ingredient tag on every ingredient object: tray pieces, pan contents,
// plate layers and warmer contents.
// It holds what the plates and the bin read of an ingredient.

#include "platform/component.h"

namespace kalvette {

class IngredientDetails : public platform::Component {
 public:
  int ID = 0;     // -1 once the content has been used up
  int price = 0;  // coins it adds to a dish
  int XP = 0;     // experience it adds
};

}  // namespace kalvette
