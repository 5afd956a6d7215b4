#pragma once
// How the waffle street's dishes come together. A waffle or a scoop of ice
// cream is laid on the work board with one syrup; the board's stack goes onto
// a plate, where banana, strawberries and blackberries are added. A plate's
// sorted ids name the dish.

#include <vector>

#include "kitchen/plate_rules.h"

namespace kalvette {

class ProductManager;

class WafflePlateRules : public PlateRules {
 public:
  // A plate takes fruit only, each once, and only on a stack.
  bool Place(ProductManager& dish, int ingredientId) const override;
  // A plate's own price, before what lies on it.
  int BasePrice(const ProductManager&) const override { return kPlatePrice; }
  std::optional<int> PriceRow(int ingredientId) const override;
  int TemplateCount() const override;
  int FirstProduct() const override;
  const std::vector<std::vector<int>>& Recipes() const override { return DishRecipes(); }

  static constexpr int kPlatePrice = 7;
  static const std::vector<std::vector<int>>& DishRecipes();

  // The work board: on an empty board only a waffle or ice cream, then each
  // of the others at most once. False when the board refused the id.
  static bool OntoBoard(ProductManager& board, int ingredientId);
  // A stack lifted from the board onto a plate: it must hold a syrup and the
  // plate must not hold one already. False when the plate refused it.
  static bool StackOntoPlate(ProductManager& plate, const ProductManager& stack);
  // A finished stack (one with a syrup) kept under an empty dome. False
  // when the dome refused it.
  static bool StackUnderDome(ProductManager& kept, const ProductManager& stack);
  // The stack's price and experience, from its ids.
  static void PriceStack(ProductManager& stack);
};

}  // namespace kalvette
