/*
 * Holds the experience table as one shared mutable array and overwrites it in place from a JSON
 * document. Entries a document leaves out keep whatever they held before, be it the built-in
 * number or one from an earlier parse.
 */
#include "kitchen/ingredients.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace kalvette {

// clang-format off: ten ingredients a line, the first id of each line after it.
std::array<int, Ingredients::kCount> Ingredients::IngredientXP = {
      1, 2, 1, 1, 1, 2, 1, 2, 2, 2,  // 0
      3, 1, 1, 1, 5, 5, 5, 2, 2, 2,  // 10
      8, 8, 1, 1, 1, 1, 1, 1, 0, 12,  // 20
      2, 12, 2, 12, 2, 16, 16, 16, 4, 4,  // 30
      4, 6, 2, 2, 1, 4, 1, 3, 1, 2,  // 40
      3, 11, 2, 2, 9, 13, 7, 10, 10, 2,  // 50
      2, 3, 12, 10, 10, 9, 0, 16, 18, 20,  // 60
      16, 5, 6, 5, 5, 5, 0, 6, 15, 16,  // 70
      16, 15, 7, 18, 17, 4, 16, 7, 5, 5,  // 80
      0, 20, 14, 7, 11, 5, 20, 0, 15, 12,  // 90
      3, 6, 6, 12, 3, 6, 3, 10, 5, 5,  // 100
      5, 2, 2, 2, 6, 2, 2, 1, 4, 1,  // 110
      3, 1, 2, 3, 4, 4, 4, 4, 4, 4,  // 120
      4, 4,  // 130
};
// clang-format on

void Ingredients::ParseIngredientDetails(const std::string& jsonString) {
  const auto document = nlohmann::json::parse(jsonString);
  if (!document.is_object()) throw std::runtime_error("ingredient document is not an object");
  const auto list = document.find("Ingredients");
  if (list == document.end()) return;
  if (!list->is_array()) throw std::runtime_error("\"Ingredients\" is not a list");
  for (std::size_t k = 0; k < list->size(); ++k) {
    const auto& element = (*list)[k];
    if (!element.is_object()) throw std::runtime_error("an ingredient entry is not an object");
    const auto xp = element.find("Ingredient_XP");
    // A skipped element still uses up its index: if only elements 0 and 2 carry a value, entry 1
    // stays as it was.
    if (xp == element.end()) continue;
    // Tested after the skip above, so elements from 132 on may be listed as long as they carry no
    // value.
    if (k >= static_cast<std::size_t>(kWithExperience)) throw std::runtime_error("ingredient entry past the table");
    // The value may come as text or as a number; either must be a whole number.
    const std::string text = xp->is_string() ? xp->get<std::string>() : xp->dump();
    std::size_t used = 0;
    // stoi stops at the first character that doesn't fit: "2.5" gives 2 with used at 1 against a
    // size of 3, which the next check rejects. Text with no leading number, or one too large for
    // int, throws here.
    const int value = std::stoi(text, &used);
    if (used != text.size()) throw std::runtime_error("ingredient experience is not a whole number: " + text);
    IngredientXP[k] = value;
  }
}

}  // namespace kalvette
