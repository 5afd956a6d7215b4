#pragma once
// Marks a kitchen object as an ingredient: its id in the ingredient
// numbering, or -1 for a part that is no ingredient (a plate, a tray).
// TODO(kitchen): the record in full; only the id that order icons read is here.

#include "platform/component.h"

namespace kalvette {

class IngredientDetails : public platform::Component {
 public:
  int ID = -1;
};

}  // namespace kalvette
