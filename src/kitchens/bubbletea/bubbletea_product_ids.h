#pragma once
// The bubble tea street's ingredient and product ids. Orders, cups, missions
// and stored records carry these numbers, so every value stays as it is.
//
// Teas 476 to 523 come in runs of eight, one run a flavour: the plain tea,
// then each set of toppings. The lime and matcha run lists whipped cream
// before boba; every other run lists boba first. Then the merchandise, the
// pretzel, a boba id no order names, and the fortune cookies.

#include <array>

namespace kalvette {

// An ingredient's upgrade row is its id less 76.
enum BubbleTeaIngredient : int {
  kWhippedCream = 76,
  kLimeMatcha = 77,
  kTaroLavender = 78,
  kCoconutVanilla = 79,
  kMangoPassionFruit = 80,
  kFruitGarnish = 81,
  kBlueberryBlackberry = 82,
  kStrawberryRaspberry = 83,
  kBoba = 84,
};
inline constexpr int kFirstBubbleTeaIngredient = kWhippedCream;

namespace bubbletea_ids {

inline constexpr int kFirstProduct = 476;
inline constexpr int kProductCount = 55;  // 476 to 530
inline constexpr int kTeasPerFlavour = 8;
inline constexpr int kLastTea = 523;
inline constexpr int kBalloon = 524, kCups = 525, kLollipop = 526, kPopcorn = 527, kPretzel = 528, kBobaItem = 529,
                     kFortuneCookies = 530;
inline constexpr int kLimeBobaCream = 480;  // the first tea of the first level

// The flavours in the order their runs come.
inline constexpr std::array<int, 6> kFlavourRuns = {kLimeMatcha,        kTaroLavender,        kCoconutVanilla,
                                                    kMangoPassionFruit, kBlueberryBlackberry, kStrawberryRaspberry};

inline bool IsTea(int id) { return id >= kFirstProduct && id <= kLastTea; }
inline bool IsMerchandise(int id) { return id >= kBalloon && id <= kPopcorn; }
inline bool IsFlavour(int id) {
  return id == kLimeMatcha || id == kTaroLavender || id == kCoconutVanilla || id == kMangoPassionFruit ||
         id == kBlueberryBlackberry || id == kStrawberryRaspberry;
}
inline bool IsTopping(int id) { return id == kWhippedCream || id == kFruitGarnish || id == kBoba; }

}  // namespace bubbletea_ids
}  // namespace kalvette
