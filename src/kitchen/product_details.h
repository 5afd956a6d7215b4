#pragma once
// What a deliverable thing is: the product templates that orders copy and
// plates are matched against, and the ready items appliances fill (drinks,
// garlic bread, desserts). Plain data set by the scene or by the producer.

#include <string>
#include <vector>

#include "platform/component.h"

namespace kalvette {

class ProductDetails : public platform::Component {
 public:
  int ID = 0;
  int price = 0;                // coins the item pays when served
  int XP = 0;                   // experience it gives when served
  bool isPreparedItem = false;  // filled by a batch appliance
  // For a template: the ingredient ids that make this product, ascending.
  std::vector<int> ingredientsContains;
  std::vector<std::string> ingredientsSprite;  // sprite names of those ingredients
};

}  // namespace kalvette
