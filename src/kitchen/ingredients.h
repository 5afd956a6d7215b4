#pragma once
// The ingredients of every kitchen, by id, and what serving each one is worth
// in experience.

#include <array>

namespace kalvette {

class Ingredients {
 public:
  // Ingredient ids run from 0 to 133.
  static constexpr int kCount = 134;
  // Experience earned by serving each ingredient, by ingredient id. The
  // balance document overwrites the entries of the ingredients it lists.
  // TODO(kitchen): the built-in values; until then every entry is 0.
  static inline std::array<int, kCount> IngredientXP = {};
};

}  // namespace kalvette
