#pragma once
// The celebrity-chef event's recipe book: a version closed with every
// milestone reached unlocks the recipe of the current four-week period, one of
// three; the book then opens on that recipe. Later periods unlock nothing and
// the book opens on the last recipe.

#include <optional>

namespace kalvette {

inline constexpr int kRecipeBookRecipes = 3;

struct RecipeUnlock {
  bool unlockedNow = false;   // this period's recipe was locked until now
  std::optional<int> openOn;  // the recipe the book opens on, from 0; nothing before the first period
};

// Settles the recipe of `period` (from 1) in the stored unlock string.
RecipeUnlock UnlockRecipeOfPeriod(int period);
// Whether recipe `recipe` (from 0) is unlocked.
bool RecipeUnlocked(int recipe);

}  // namespace kalvette
