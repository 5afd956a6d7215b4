// What each street's descriptor tells the level, result and download code:
// the folder its art is baked from and the name its kitchen asks for it by,
// and when its dessert stand offers a refill.

#include <gtest/gtest.h>

#include <vector>

#include "kitchen/street.h"
#include "kitchen/street_list_scope.h"
#include "startup/game_bundles.h"

namespace kalvette::testing {
namespace {

using Gate = DessertRefillGate;

TEST(StreetLevels, EachStreetKeepsItsArtNamesAndRefillRule) {
  const StreetListScope streets;
  struct Case {
    int city;
    const char* folder;
    const char* kitchenArt;
    Gate refill;
  };
  const Case cases[] = {
      {0, "", "", Gate::kStocked},
      {1, "", "", Gate::kStocked},
      {2, "tex_mex", "texmex", Gate::kStocked},
      {3, "bakery", "bakery", Gate::kStocked},
      {4, "sandwich", "sandwich", Gate::kStocked},
      {5, "asian", "asian", Gate::kStocked},
      {6, "", "", Gate::kStocked},
      {7, "breakfast", "breakfast", Gate::kUnlockedIsOne},
      {8, "waffle", "waffle", Gate::kNever},
      {9, "ice_cream", "ice_cream", Gate::kUnlockedNotZero},
      {10, "bubble_tea", "bubble_tea", Gate::kUnlockedNotZero},
      {11, "fish_and_chips", "fish_and_chips", Gate::kUnlockedNotZero},
      {12, "alpine", "alpine", Gate::kUnlockedNotZero},
      {13, "tapas", "tapas", Gate::kUnlockedNotZero},
      {14, "space", "space", Gate::kUnlockedNotZero},
      {15, "ramen", "ramen", Gate::kUnlockedNotZero},
      {16, "taco", "taco", Gate::kStocked},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "city " << c.city);
    EXPECT_EQ(Game::StreetArtName(c.city), c.folder);
    EXPECT_EQ(Game::HasBundle(c.city), *c.folder != '\0');
    EXPECT_EQ(Game::KitchenArtName(c.city), c.kitchenArt);
    const StreetLevels& levels = Street::At(c.city).Levels();
    EXPECT_EQ(levels.dessertRefill, c.refill);
  }
  // A slot past the streets has no art to download.
  EXPECT_FALSE(Game::HasBundle(17));
  EXPECT_EQ(Game::KitchenArtName(17), "");
}

}  // namespace
}  // namespace kalvette::testing
