#pragma once
// The space street's block of product ids, 648 to 674, and the ingredients
// its kitchen cooks. Orders, plates, missions and stored records carry these
// numbers, so every value stays as it is.

#include "kitchen/product_ids.h"

namespace kalvette {

struct SpaceProductIds {
  static constexpr int kFirstProduct = 648;
  static constexpr int spaceKabab = 648;
  static constexpr int neutronZing = 649;
  // Eight dishes per main: alone, with rance sauce, with salad, with rice,
  // then the pairs and all three.
  static constexpr int Ss = 650;
  static constexpr int SsRs = 651;
  static constexpr int SsSal = 652;
  static constexpr int SsWr = 653;
  static constexpr int SsRsSal = 654;
  static constexpr int SsRsWr = 655;
  static constexpr int SsSalWr = 656;
  static constexpr int SsRsSalWr = 657;
  static constexpr int Gsc = 658;
  static constexpr int GscRs = 659;
  static constexpr int GscSal = 660;
  static constexpr int GscWr = 661;
  static constexpr int GscRsSal = 662;
  static constexpr int GscRsWr = 663;
  static constexpr int GscWrSal = 664;
  static constexpr int GscRsSalWr = 665;
  static constexpr int Ab = 666;
  static constexpr int AbRs = 667;
  static constexpr int AbSal = 668;
  static constexpr int AbWr = 669;
  static constexpr int AbRsSal = 670;
  static constexpr int AbRsWr = 671;
  static constexpr int AbWrSal = 672;
  static constexpr int AbRsSalWr = 673;
  static constexpr int tessaractChurros = 674;
  static constexpr int kCount = 27;

  // The ingredients, in the one numbering all streets share.
  static constexpr int starSteak = IngredientIds::Ingredient_StarSteak;
  static constexpr int grilledSpaceCrab = IngredientIds::Ingredient_GrilledSpaceCrab;
  static constexpr int astroBurrito = IngredientIds::Ingredient_AstroBurrito;
  static constexpr int ranceSauce = IngredientIds::Ingredient_RanceSauce;
  static constexpr int spaceSalad = IngredientIds::Ingredient_SpaceSalad;
  static constexpr int whiteRice = IngredientIds::Ingredient_WhiteRiceWithChopStick;
};

}  // namespace kalvette
