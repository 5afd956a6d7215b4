#pragma once
// The ingredients of every kitchen, by id, and what serving each one is worth
// in experience.

#include <array>
#include <string>

#include "kitchen/product_ids.h"

namespace kalvette {

class Ingredients : public IngredientIds {
 public:
  // Ingredient ids run from 0 to 133.
  static constexpr int kCount = 134;
  // The last two ids (the taco stand's shells) carry no experience of their
  // own; the table is kept full length so that any id indexes it.
  static constexpr int kWithExperience = 132;
  // Experience earned by serving each ingredient, by ingredient id. The
  // balance document overwrites the entries of the ingredients it lists.
  static std::array<int, kCount> IngredientXP;

  // Reads per-ingredient experience from a document with an "Ingredients"
  // list: element k's "Ingredient_XP" goes to entry k. Without the list
  // nothing changes. Throws on a malformed document or list, a value that is
  // not a whole number, or an entry past the ingredients with experience;
  // entries read before the fault keep their new values.
  static void ParseIngredientDetails(const std::string& jsonString);
};

}  // namespace kalvette
