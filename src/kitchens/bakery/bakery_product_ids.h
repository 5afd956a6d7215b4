/*
 * Gives the bakery's products compile-time names, so that code such as the event lesson on SBcGSt
 * can pick one cake without counting through the recipe table.
 */
#pragma once
// The bakery street's block of product ids, 66 to 132. Orders, plates, missions
// and stored records carry these numbers, so every value stays as it is.

namespace kalvette {

// An id less 66 is the product's row in BakeryPlateRules::CakeRecipes. That table is built from
// its own constants and nothing checks the two against each other, so reordering the topping sets
// would leave these names on different cakes.
struct BakeryProductIds {
  static constexpr int bakersStreetFirstProduct = 66;
  static constexpr int SBc = 66;
  static constexpr int SBcG = 67;
  static constexpr int SBcSt = 68;
  static constexpr int SBcP = 69;
  static constexpr int SBcCh = 70;
  static constexpr int SBcK = 71;
  // Row 72 - 66 = 6 of the recipes: ids 20, 22, 23 and 24.
  static constexpr int SBcGSt = 72;
  static constexpr int SBcGK = 73;
  static constexpr int SBcGP = 74;
  static constexpr int SBcGCh = 75;
  static constexpr int SBcStK = 76;
  static constexpr int SBcStP = 77;
  static constexpr int SBcStCh = 78;
  static constexpr int SBcPK = 79;
  static constexpr int SBcChK = 80;
  static constexpr int SBcPCh = 81;
  static constexpr int SBcGStK = 82;
  static constexpr int SBcGStP = 83;
  static constexpr int SBcGStCh = 84;
  static constexpr int SBcGPK = 85;
  static constexpr int SBcGChK = 86;
  static constexpr int SBcGPCh = 87;
  static constexpr int SBcStPK = 88;
  static constexpr int SBcStChK = 89;
  static constexpr int SBcStPCh = 90;
  static constexpr int SBcPChK = 91;
  static constexpr int SBcGStChK = 92;
  static constexpr int SBcGStPK = 93;
  static constexpr int SBcGStPCh = 94;
  static constexpr int SBcGPChK = 95;
  static constexpr int SBcStPChK = 96;
  static constexpr int SBcGStPChK = 97;
  // The round cakes repeat the square ones' topping order 32 ids later. HasCherry relies on this:
  // 102 gives (102 - 66) % 32 = 4, the same set as 70.
  static constexpr int RBc = 98;
  static constexpr int RBcG = 99;
  static constexpr int RBcSt = 100;
  static constexpr int RBcP = 101;
  static constexpr int RBcCh = 102;
  static constexpr int RBcK = 103;
  static constexpr int RBcGSt = 104;
  static constexpr int RBcGK = 105;
  static constexpr int RBcGP = 106;
  static constexpr int RBcGCh = 107;
  static constexpr int RBcStK = 108;
  static constexpr int RBcStP = 109;
  static constexpr int RBcStCh = 110;
  static constexpr int RBcPK = 111;
  static constexpr int RBcChK = 112;
  static constexpr int RBcPCh = 113;
  static constexpr int RBcGStK = 114;
  static constexpr int RBcGStP = 115;
  static constexpr int RBcGStCh = 116;
  static constexpr int RBcGPK = 117;
  static constexpr int RBcGChK = 118;
  static constexpr int RBcGPCh = 119;
  static constexpr int RBcStPK = 120;
  static constexpr int RBcStChK = 121;
  static constexpr int RBcStPCh = 122;
  static constexpr int RBcPChK = 123;
  static constexpr int RBcGStChK = 124;
  static constexpr int RBcGStPK = 125;
  static constexpr int RBcGStPCh = 126;
  static constexpr int RBcGPChK = 127;
  static constexpr int RBcStPChK = 128;
  static constexpr int RBcGStPChK = 129;
  // From here on IsCake is false, since 66 + 2 * 32 = 130. The counter picks these three products'
  // pictures by id less 130, so their order matters too.
  static constexpr int HotChocolate = 130;
  static constexpr int Waffle = 131;
  static constexpr int Donut = 132;
};

}  // namespace kalvette
